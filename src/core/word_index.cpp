// The dictionary's distinct words by length, with their letter sets, copies and levels.
#include "word_index.h"
#include "two_threads.h"
#include "word_order.h"

#include <algorithm>
#include <array>
#include <cstring>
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
// Big arrays of one use, on huge pages (see BigBlockAllocator).
template <typename T>
using BigVector = std::vector<T, BigBlockAllocator<T>>;

struct Distinct {
    BigVector<std::string_view> words;
    BigVector<std::uint32_t> copies;
    bool ordered = true;
};

// The places of the items in word order: none for a sorted dictionary, whose items are in it.
BigVector<std::uint32_t> WordOrder(const WordList& dictionary) {
    const std::span<const std::string> items = dictionary.Items();
    BigVector<std::uint32_t> order;
    if (dictionary.Sorted()) return order;
    order.resize(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [items](std::uint32_t a, std::uint32_t b) {
        return CompareWords(items[a], items[b]) < 0;
    });
    return order;
}

// Items that CompareWords finds equal stand together in word order, so a repeat is looked for
// only among them.
Distinct DistinctWords(const WordList& dictionary) {
    const std::span<const std::string> items = dictionary.Items();
    const BigVector<std::uint32_t> order = WordOrder(dictionary);
    Distinct d;
    d.words.reserve(items.size());
    d.copies.reserve(items.size());
    std::size_t runStart = 0;  // where the words equal to the last one kept begin
    for (std::size_t k = 0; k < items.size(); ++k) {
        const std::string_view item = items[order.empty() ? k : order[k]];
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

// Copies `word` to `to`; a word of 4 to 16 characters, as most are, in two overlapping moves
// without a call.
void CopyWord(std::string_view word, char* to) {
    const std::size_t n = word.size();
    const char* from = word.data();
    if (n >= 8 && n <= 16) {
        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::memcpy(&head, from, 8);
        std::memcpy(&tail, from + n - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + n - 8, &tail, 8);
    } else if (n >= 4 && n < 8) {
        std::uint32_t head = 0;
        std::uint32_t tail = 0;
        std::memcpy(&head, from, 4);
        std::memcpy(&tail, from + n - 4, 4);
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else {
        std::memcpy(to, from, n);
    }
}

}  // namespace

std::uint64_t LetterSetOf(std::string_view text) {
    // Each character's bit, looked up: no branch a word (a third of the index's time when it
    // branched by character).
    static constexpr std::array<std::uint64_t, 256> kBits = [] {
        std::array<std::uint64_t, 256> bits{};
        for (unsigned c = 0; c < bits.size(); ++c) {
            const auto u = static_cast<unsigned char>(c);
            bits[c] = u >= 'A' && u <= 'Z' ? std::uint64_t{1} << (u - 'A')
                      : IsLatin1Letter(u)  ? letter_set::kOtherLetter
                                           : letter_set::kNotLetter;
        }
        return bits;
    }();
    // What the characters hold and what they hold again, apart: each step then waits for one OR
    // of the step before, not for four operations.
    std::uint64_t held = 0;
    std::uint64_t again = 0;
    for (const char c : text) {
        const std::uint64_t bit = kBits[static_cast<unsigned char>(c)];
        again |= held & bit;
        held |= bit;
    }
    return held | (again & letter_set::kPlainLetters) << letter_set::kRepeatedShift;
}

WordIndex::WordIndex(const WordList& dictionary) {
    const Distinct d = DistinctWords(dictionary);
    *this = WordIndex(d.words, d.copies, std::nullopt, d.ordered);
}

WordIndex::WordIndex(std::span<const std::string_view> words, std::span<const std::uint32_t> copies,
                     std::optional<std::vector<std::uint8_t>> levels, bool ordered)
    : count_(words.size()), later_(std::make_unique<Later>()), ordered_(ordered) {
    const bool repeats = std::any_of(copies.begin(), copies.end(), [](auto c) { return c != 1; });
    MakeGroups(words, repeats);
    PutAll(words, copies);
    if (levels) std::call_once(later_->levelsMade, [&] { later_->levels = std::move(*levels); });
}

WordIndex::WordIndex(const Prepared& prepared)
    : count_(prepared.places.size()), places_(prepared.places), levels_(prepared.levels) {
    lengths_.reserve(prepared.groups.size());
    for (const PreparedGroup& g : prepared.groups) {
        lengths_.push_back({g.length, g.count, prepared.groupTexts.data() + g.firstText,
                            prepared.ranks.data() + g.firstWord,
                            prepared.letterSets.data() + g.firstWord, nullptr});
    }
}

std::span<const WordIndex::Place> WordIndex::Places() const {
    if (!later_) return places_;
    std::call_once(later_->placesMade, [this] {
        later_->places.resize(count_);
        for (std::size_t g = 0; g < lengths_.size(); ++g) {
            const SameLength& same = lengths_[g];
            for (std::size_t i = 0; i < same.count; ++i)
                later_->places[same.ranks[i]] = {static_cast<std::uint32_t>(g),
                                                 static_cast<std::uint32_t>(i)};
        }
    });
    return later_->places;
}

std::span<const std::uint8_t> WordIndex::Levels() const {
    if (!later_) return levels_;
    std::call_once(later_->levelsMade, [this] {
        std::vector<std::string_view> words(count_);
        for (std::size_t rank = 0; rank < count_; ++rank)
            words[rank] = Word(rank);
        later_->levels = BuiltInLevelsOf(words);
    });
    return later_->levels;
}

WordIndex WordIndex::UpToLevel(std::uint8_t highest) const {
    std::vector<std::string_view> words;
    std::vector<std::uint32_t> copies;
    std::vector<std::uint8_t> levels;
    const std::span<const Place> places = Places();
    for (std::size_t rank = 0; rank < Count(); ++rank) {
        if (!WithinLevel(Level(rank), highest)) continue;
        const Place place = places[rank];
        words.push_back(Word(rank));
        copies.push_back(lengths_[place.group].Copies(place.index));
        levels.push_back(Level(rank));
    }
    // Words with a level are built-in words, no two of them equal in word order.
    return WordIndex(words, copies, std::move(levels), true);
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
    std::size_t first = 0;
    std::size_t text = 0;
    for (const auto& [length, count] : counts) {
        lengths_.push_back({length, count, texts_.data() + text, ranks_.data() + first,
                            letterSets_.data() + first,
                            repeats ? copies_.data() + first : nullptr});
        first += count;
        text += length * count;
    }
}

// A big index is filled in two halves at once, where a second thread can be had: a group's words
// of the second half come after those of the first.
void WordIndex::PutAll(std::span<const std::string_view> words,
                       std::span<const std::uint32_t> copies) {
    // The group of each length under 256, found at once; the rare longer words search for theirs.
    std::array<std::uint32_t, 256> shortGroups{};
    for (std::size_t g = 0; g < lengths_.size() && lengths_[g].length < shortGroups.size(); ++g)
        shortGroups[lengths_[g].length] = static_cast<std::uint32_t>(g);
    const auto groupOf = [&](std::size_t length) {
        return length < shortGroups.size()
                   ? shortGroups[length]
                   : static_cast<std::size_t>(WordsOfLength(length) - lengths_.data());
    };
    const std::size_t half = words.size() / 2;
    std::array<std::vector<std::size_t>, 2> next;
    next.fill(std::vector<std::size_t>(lengths_.size(), 0));
    for (std::size_t rank = 0; rank < half; ++rank)
        ++next[1][groupOf(words[rank].size())];
    constexpr std::size_t kBigIndex = 100'000;
    OnTwoThreads(words.size() >= kBigIndex, [&](int second) {
        std::vector<std::size_t>& at = next[static_cast<std::size_t>(second)];
        for (std::size_t rank = second ? half : 0; rank < (second ? words.size() : half); ++rank) {
            const std::size_t group = groupOf(words[rank].size());
            Put(words[rank], copies[rank], rank, group, at[group]++);
        }
    });
}

void WordIndex::Put(std::string_view word, std::uint32_t copies, std::size_t rank,
                    std::size_t group, std::size_t i) {
    const SameLength& same = lengths_[group];
    const auto at = static_cast<std::size_t>(same.ranks - ranks_.data()) + i;
    CopyWord(word, texts_.data() + (same.texts - texts_.data()) + i * same.length);
    ranks_[at] = static_cast<std::uint32_t>(rank);
    letterSets_[at] = LetterSetOf(word);
    if (!copies_.empty()) copies_[at] = copies;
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
