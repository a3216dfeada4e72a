// The dictionary's distinct words by length, with their letter sets, copies and levels.
#include "word_index.h"
#include "word_order.h"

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

// The dictionary's distinct words in word order, how often each is listed, and whether no two
// of them are equal in word order.
struct Distinct {
    std::vector<std::string_view> words;
    std::vector<std::uint32_t> copies;
    bool ordered = true;
};

// Items that CompareWords finds equal stand together in word order, so a repeat is looked for
// only among them.
Distinct DistinctWords(const WordList& dictionary) {
    const std::span<const std::string> items = dictionary.Items();
    std::vector<std::uint32_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    if (!dictionary.Sorted()) {
        std::stable_sort(order.begin(), order.end(), [items](std::uint32_t a, std::uint32_t b) {
            return CompareWords(items[a], items[b]) < 0;
        });
    }
    Distinct d;
    d.words.reserve(items.size());
    d.copies.reserve(items.size());
    std::size_t runStart = 0;  // where the words equal to the last one kept begin
    for (const std::uint32_t i : order) {
        const std::string_view item = items[i];
        if (!d.words.empty() && item == d.words.back()) {
            ++d.copies.back();
            continue;
        }
        if (d.words.empty() || !MayFoldToEqual(d.words.back(), item) ||
            CompareWords(d.words.back(), item) != 0) {
            runStart = d.words.size();
        } else {
            const auto run = d.words.begin() + static_cast<std::ptrdiff_t>(runStart);
            const auto same = std::find(run, d.words.end(), item);
            if (same != d.words.end()) {
                ++d.copies[static_cast<std::size_t>(same - d.words.begin())];
                continue;
            }
            d.ordered = false;
        }
        d.words.push_back(item);
        d.copies.push_back(1);
    }
    return d;
}

}  // namespace

std::uint64_t LetterSetOf(std::string_view text) {
    std::uint64_t set = 0;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 'A' && u <= 'Z') {
            const std::uint64_t bit = std::uint64_t{1} << (u - 'A');
            set |= (set & bit) << letter_set::kRepeatedShift | bit;
        } else {
            set |= IsLatin1Letter(c) ? letter_set::kOtherLetter : letter_set::kNotLetter;
        }
    }
    return set;
}

WordIndex::WordIndex(const WordList& dictionary) {
    Distinct d = DistinctWords(dictionary);
    std::vector<std::uint8_t> levels = BuiltInLevelsOf(d.words);
    *this = WordIndex(d.words, d.copies, std::move(levels), d.ordered);
}

WordIndex::WordIndex(std::span<const std::string_view> words, std::span<const std::uint32_t> copies,
                     std::vector<std::uint8_t> levels, bool ordered)
    : ownLevels_(std::move(levels)), levels_(ownLevels_), ordered_(ordered) {
    const bool repeats = std::any_of(copies.begin(), copies.end(), [](auto c) { return c != 1; });
    MakeGroups(words, repeats);
    // The group of each length under 256, found at once; the rare longer words search for theirs.
    std::array<std::uint32_t, 256> shortGroups{};
    for (std::size_t g = 0; g < lengths_.size() && lengths_[g].length < shortGroups.size(); ++g)
        shortGroups[lengths_[g].length] = static_cast<std::uint32_t>(g);
    for (std::size_t rank = 0; rank < words.size(); ++rank) {
        const std::string_view word = words[rank];
        const std::size_t group =
            word.size() < shortGroups.size()
                ? shortGroups[word.size()]
                : static_cast<std::size_t>(WordsOfLength(word.size()) - lengths_.data());
        Put(word, copies[rank], rank, group);
    }
}

WordIndex::WordIndex(const Prepared& prepared)
    : places_(prepared.places), levels_(prepared.levels) {
    lengths_.reserve(prepared.groups.size());
    for (const PreparedGroup& g : prepared.groups) {
        lengths_.push_back({g.length, g.count, prepared.groupTexts.data() + g.firstText,
                            prepared.ranks.data() + g.firstWord,
                            prepared.letterSets.data() + g.firstWord, nullptr});
    }
}

WordIndex WordIndex::UpToLevel(std::uint8_t highest) const {
    std::vector<std::string_view> words;
    std::vector<std::uint32_t> copies;
    std::vector<std::uint8_t> levels;
    for (std::size_t rank = 0; rank < Count(); ++rank) {
        if (!WithinLevel(levels_[rank], highest)) continue;
        const Place place = places_[rank];
        words.push_back(Word(rank));
        copies.push_back(lengths_[place.group].Copies(place.index));
        levels.push_back(levels_[rank]);
    }
    // Words with a level are built-in words, no two of them equal in word order.
    return WordIndex(words, copies, std::move(levels), true);
}

std::vector<float> WordIndex::KeptUpToLevel(std::span<const float> byRank,
                                            std::uint8_t highest) const {
    std::vector<float> kept;
    for (std::size_t rank = 0; rank < Count() && rank < byRank.size(); ++rank) {
        if (WithinLevel(levels_[rank], highest)) kept.push_back(byRank[rank]);
    }
    return kept;
}

// Sizes every array once and points each group into them.
void WordIndex::MakeGroups(std::span<const std::string_view> words, bool repeats) {
    // Short words are counted by length in a table, the rare long ones in a map.
    std::array<std::size_t, 256> shortCounts{};
    std::map<std::size_t, std::size_t> longCounts;
    for (const std::string_view word : words) {
        if (word.size() < shortCounts.size()) {
            ++shortCounts[word.size()];
        } else {
            ++longCounts[word.size()];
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
    ranks_.resize(words.size());
    letterSets_.resize(words.size());
    if (repeats) copies_.resize(words.size());
    ownPlaces_.resize(words.size());
    places_ = ownPlaces_;
    std::size_t first = 0;
    std::size_t text = 0;
    for (const auto& [length, count] : counts) {
        lengths_.push_back({length, 0, texts_.data() + text, ranks_.data() + first,
                            letterSets_.data() + first,
                            repeats ? copies_.data() + first : nullptr});
        first += count;
        text += length * count;
    }
}

void WordIndex::Put(std::string_view word, std::uint32_t copies, std::size_t rank,
                    std::size_t group) {
    SameLength& same = lengths_[group];
    const std::size_t i = same.count++;
    const auto at = static_cast<std::size_t>(same.ranks - ranks_.data()) + i;
    std::copy(word.begin(), word.end(),
              texts_.begin() + (same.texts - texts_.data()) +
                  static_cast<std::ptrdiff_t>(i * same.length));
    ranks_[at] = static_cast<std::uint32_t>(rank);
    letterSets_[at] = LetterSetOf(word);
    if (!copies_.empty()) copies_[at] = copies;
    ownPlaces_[rank] = {static_cast<std::uint32_t>(group), static_cast<std::uint32_t>(i)};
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
