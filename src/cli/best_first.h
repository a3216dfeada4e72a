// What --best ranks with in quorvel-find: the language model (the default one, or --model's file)
// and WordNet, each read at first use; and the words of a search ordered most common first.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "definitions.h"
#include "language_model.h"
#include "ranking.h"
#include "word_index.h"

namespace quorvel {

// The sources of a ranking over one word list. An English list is ranked with the default model
// (missing: told once on standard error, and ranked without it) and WordNet; a list of another
// language without them, unless a model is named, which is used whatever the list.
class RankingSources {
  public:
    RankingSources(std::optional<std::string> modelFile, const WordIndex& index);

    // The model, read at the first call; nullptr when there is none to use. Throws
    // LanguageModelError for a file that is no model, and std::runtime_error for a named model
    // that is not there.
    const LanguageModel* Model();
    // WordNet for an English list, else nullptr.
    Definitions* WordNet() { return english_ ? &wordnet_ : nullptr; }

  private:
    std::optional<std::string> named_;
    bool english_;
    LanguageModel model_;
    Definitions wordnet_;
    bool told_ = false;
};

// Sorts `items` most common first by the word of each, `rankOf(item)` its rank in `index`
// (CommonnessLog10); equally common ones keep their order.
template <typename Item, typename RankOf>
void SortMostCommonFirst(std::vector<Item>& items, RankOf rankOf, const WordIndex& index,
                         const LanguageModel* model) {
    std::vector<std::pair<double, std::size_t>> keyed;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t rank = rankOf(items[i]);
        keyed.emplace_back(-CommonnessLog10(model, index.Word(rank), index.Level(rank)), i);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Item> sorted;
    for (const auto& [key, i] : keyed)
        sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

// The occurrences per million of a word that --show-score prints: three significant digits
// (0.0521, 12.3, 4520), empty where the model lacks the word or there is none.
std::string OccurrencesText(const LanguageModel* model, std::string_view word);

}  // namespace quorvel
