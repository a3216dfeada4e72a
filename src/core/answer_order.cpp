// The answers keyed once by their commonness, then sorted by the keys; an answer's rarest word.
#include "answer_order.h"

#include <algorithm>
#include <utility>

#include "ranking.h"

namespace quorvel {

// Adds up the commonness of each answer's words once, sorts key-and-position pairs in place of the
// answers, then moves the answers out in that order; a second function reduces the words'
// frequencies to their minimum. Both look words up by rank, so the ranks must come from the index
// they are given. Neither keeps state between calls.
void SortAnswersBestFirst(std::vector<CrypticAnswer>& answers, const WordIndex& index,
                          const LanguageModel* model) {
    std::vector<std::pair<double, std::size_t>> keyed;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        double commonness = 0;
        for (const std::uint32_t rank : answers[i].ranks)
            commonness += CommonnessLog10(model, index.Word(rank), index.Level(rank));
        // Negated so that an ascending sort puts the highest sum first: -3 and -5 become 3 and 5.
        keyed.emplace_back(-commonness, i);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CrypticAnswer> sorted;
    for (const auto& [key, i] : keyed)
        sorted.push_back(std::move(answers[i]));
    answers = std::move(sorted);
}

std::optional<double> AnswerOccurrencesPerMillion(const WordIndex& index,
                                                  const LanguageModel& model,
                                                  std::span<const std::uint32_t> ranks) {
    // Still empty after the loop when there are no ranks, so no words give nullopt too.
    std::optional<double> rarest;
    for (const std::uint32_t rank : ranks) {
        const std::optional<double> perMillion = OccurrencesPerMillion(model, index.Word(rank));
        if (!perMillion) return std::nullopt;
        rarest = std::min(rarest.value_or(*perMillion), *perMillion);
    }
    return rarest;
}

}  // namespace quorvel
