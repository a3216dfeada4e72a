// The dictionary's distinct words by length, and the Latin-1 letter rules.
#include "word_index.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <utility>

namespace quorvel {
namespace {

// Whether CompareWords may find two texts with different bytes equal. It does so only when they
// are the same once letters are upper-cased, so only for texts of one length of which one holds a
// to z or a byte from 0x80 on; most neighbours in a list are told apart without it.
bool MayFoldToEqual(std::string_view a, std::string_view b) {
    const auto folds = [](std::string_view text) {
        return std::any_of(text.begin(), text.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u >= 0x80 || (u >= 'a' && u <= 'z');
        });
    };
    return a.size() == b.size() && (folds(a) || folds(b));
}

// The indices of the dictionary's items in word order, each text once. Items that CompareWords
// finds equal stand together in a sorted list, so a repeat is looked for only among them.
std::vector<std::uint32_t> DistinctWords(const WordList& dictionary) {
    const std::span<const std::string> items = dictionary.Items();
    std::vector<std::uint32_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    if (!dictionary.Sorted()) {
        std::stable_sort(order.begin(), order.end(), [items](std::uint32_t a, std::uint32_t b) {
            return CompareWords(items[a], items[b]) < 0;
        });
    }
    std::vector<std::uint32_t> distinct;
    distinct.reserve(items.size());
    std::size_t runStart = 0;  // where the words equal to the last one kept begin
    for (const std::uint32_t i : order) {
        const std::string_view item = items[i];
        if (!distinct.empty() && item == items[distinct.back()]) continue;
        const std::string_view last =
            distinct.empty() ? std::string_view() : items[distinct.back()];
        if (distinct.empty() || !MayFoldToEqual(last, item) || CompareWords(last, item) != 0) {
            runStart = distinct.size();
        } else if (std::any_of(distinct.begin() + static_cast<std::ptrdiff_t>(runStart),
                               distinct.end(), [&](std::uint32_t k) { return items[k] == item; })) {
            continue;
        }
        distinct.push_back(i);
    }
    return distinct;
}

}  // namespace

std::uint64_t LetterSetOf(std::string_view text) {
    std::uint64_t set = 0;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 'A' && u <= 'Z') {
            const std::uint64_t bit = std::uint64_t{1} << (u - 'A');
            set |= (set & bit) << letter_set::kRepeatedShift | bit;
        } else if (IsLatin1Letter(c)) {
            set |= letter_set::kOtherLetter;
        }
    }
    return set;
}

WordIndex::WordIndex(const WordList& dictionary) {
    const std::vector<std::uint32_t> distinct = DistinctWords(dictionary);
    MakeGroups(dictionary.Items(), distinct);
    // The group of each length under 256, found at once; the rare longer words search for theirs.
    std::array<std::uint32_t, 256> shortGroups{};
    for (std::size_t g = 0; g < lengths_.size() && lengths_[g].length < shortGroups.size(); ++g)
        shortGroups[lengths_[g].length] = static_cast<std::uint32_t>(g);
    for (std::size_t rank = 0; rank < distinct.size(); ++rank) {
        const std::string_view word = dictionary.Items()[distinct[rank]];
        const std::size_t group =
            word.size() < shortGroups.size()
                ? shortGroups[word.size()]
                : static_cast<std::size_t>(WordsOfLength(word.size()) - lengths_.data());
        Put(word, rank, group);
    }
}

// Sizes every array once and points each group into them.
void WordIndex::MakeGroups(std::span<const std::string> items,
                           std::span<const std::uint32_t> distinct) {
    // Short words are counted by length in a table, the rare long ones in a map.
    std::array<std::size_t, 256> shortCounts{};
    std::map<std::size_t, std::size_t> longCounts;
    for (const std::uint32_t i : distinct) {
        const std::size_t length = items[i].size();
        if (length < shortCounts.size()) {
            ++shortCounts[length];
        } else {
            ++longCounts[length];
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> counts;  // length, words
    for (std::size_t length = 0; length < shortCounts.size(); ++length)
        if (shortCounts[length] > 0) counts.emplace_back(length, shortCounts[length]);
    counts.insert(counts.end(), longCounts.begin(), longCounts.end());

    std::size_t characters = 0;
    for (const auto& [length, count] : counts)
        characters += length * count;
    texts_.resize(characters);
    ranks_.resize(distinct.size());
    letterSets_.resize(distinct.size());
    places_.resize(distinct.size());
    std::size_t first = 0;
    std::size_t text = 0;
    for (const auto& [length, count] : counts) {
        lengths_.push_back(
            {length, 0, texts_.data() + text, ranks_.data() + first, letterSets_.data() + first});
        first += count;
        text += length * count;
    }
}

void WordIndex::Put(std::string_view word, std::size_t rank, std::size_t group) {
    SameLength& same = lengths_[group];
    const std::size_t i = same.count++;
    const auto at = static_cast<std::size_t>(same.ranks - ranks_.data()) + i;
    std::copy(word.begin(), word.end(),
              texts_.begin() + (same.texts - texts_.data()) +
                  static_cast<std::ptrdiff_t>(i * same.length));
    ranks_[at] = static_cast<std::uint32_t>(rank);
    letterSets_[at] = LetterSetOf(word);
    places_[rank] = {static_cast<std::uint32_t>(group), static_cast<std::uint32_t>(i)};
}

std::optional<std::size_t> WordIndex::Rank(std::string_view word) const {
    std::size_t low = 0;
    std::size_t high = Count();
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (CompareWords(Word(mid), word) < 0) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    for (std::size_t rank = low; rank < Count() && CompareWords(Word(rank), word) == 0; ++rank) {
        if (Word(rank) == word) return rank;
    }
    return std::nullopt;
}

const WordIndex::SameLength* WordIndex::WordsOfLength(std::size_t length) const {
    const auto at = std::lower_bound(
        lengths_.begin(), lengths_.end(), length,
        [](const SameLength& same, std::size_t wanted) { return same.length < wanted; });
    return at != lengths_.end() && at->length == length ? &*at : nullptr;
}

}  // namespace quorvel
