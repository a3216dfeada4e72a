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

// Big arrays of one use, on huge pages (see BigBlockAllocator).
template <typename T>
using BigVector = std::vector<T, BigBlockAllocator<T>>;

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

// A walk over the distinct words of a dictionary's items in word order, without gathering them:
// it tells each word from a repeat of one before it. Items that CompareWords finds equal stand
// together in word order, a run, so a repeat is looked for only among the words of its run.
class ItemWalk {
  public:
    explicit ItemWalk(const WordList& dictionary)
        : items_(dictionary.Items()), order_(WordOrder(dictionary)) {}

    std::size_t Size() const { return items_.size(); }

    // A place near the middle where a run begins, so that the walk can be split there.
    std::size_t Split() const {
        std::size_t k = Size() / 2;
        while (k > 0 && k < Size() && !BeginsRun(k))
            ++k;
        return k;
    }

    // Calls word(text, beginsRun) for each distinct word of the items from place `from` (where a
    // run begins) to `to`, and again(j) for an item that repeats the j-th word of its run; gives
    // whether no two words were equal in word order.
    template <typename Word, typename Again>
    bool Walk(std::size_t from, std::size_t to, Word word, Again again) const {
        bool ordered = true;
        std::vector<std::string_view> run;
        for (std::size_t k = from; k < to; ++k) {
            const std::string_view item = Item(k);
            if (!run.empty() && item == run.back()) {
                again(run.size() - 1);
                continue;
            }
            if (run.empty() || !EqualInOrder(run.back(), item)) {
                run.clear();
            } else if (const auto same = std::find(run.begin(), run.end(), item);
                       same != run.end()) {
                again(static_cast<std::size_t>(same - run.begin()));
                continue;
            } else {
                ordered = false;
            }
            run.push_back(item);
            word(item, run.size() == 1);
        }
        return ordered;
    }

  private:
    std::string_view Item(std::size_t k) const { return items_[order_.empty() ? k : order_[k]]; }
    static bool EqualInOrder(std::string_view a, std::string_view b) {
        return MayFoldToEqual(a, b) && CompareWords(a, b) == 0;
    }
    bool BeginsRun(std::size_t k) const {
        return Item(k) != Item(k - 1) && !EqualInOrder(Item(k - 1), Item(k));
    }

    std::span<const std::string> items_;
    BigVector<std::uint32_t> order_;
};

// The same walk over distinct words already gathered, each with its copies.
class WordsWalk {
  public:
    WordsWalk(std::span<const std::string_view> words, std::span<const std::uint32_t> copies)
        : words_(words), copies_(copies) {}

    std::size_t Size() const { return words_.size(); }
    std::size_t Split() const { return Size() / 2; }

    template <typename Word, typename Again>
    bool Walk(std::size_t from, std::size_t to, Word word, Again again) const {
        for (std::size_t k = from; k < to; ++k) {
            word(words_[k], true);
            for (std::uint32_t copy = 1; copy < copies_[k]; ++copy)
                again(0);
        }
        return true;
    }

  private:
    std::span<const std::string_view> words_;
    std::span<const std::uint32_t> copies_;
};

// Copies the `n` characters at `from` (sizeof(Block) to twice that many) to `to` in two
// overlapping moves of a Block each, head and tail, without a call.
template <typename Block>
void CopyHeadAndTail(const char* from, std::size_t n, char* to) {
    constexpr std::size_t kSize = sizeof(Block);
    Block head = 0;
    Block tail = 0;
    std::memcpy(&head, from, kSize);
    std::memcpy(&tail, from + n - kSize, kSize);
    std::memcpy(to, &head, kSize);
    std::memcpy(to + n - kSize, &tail, kSize);
}

// Copies `word` to `to`; a word of 4 to 16 characters, as most are, without a call.
void CopyWord(std::string_view word, char* to) {
    const std::size_t n = word.size();
    if (n >= 8 && n <= 16) {
        CopyHeadAndTail<std::uint64_t>(word.data(), n, to);
    } else if (n >= 4 && n < 8) {
        CopyHeadAndTail<std::uint32_t>(word.data(), n, to);
    } else if (n != 0) {  // an empty word's view may hold no pointer at all
        std::memcpy(to, word.data(), n);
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

WordIndex::WordIndex(const WordList& dictionary) : later_(std::make_unique<Later>()) {
    Fill(ItemWalk(dictionary));
}

WordIndex::WordIndex(std::span<const std::string_view> words, std::span<const std::uint32_t> copies,
                     std::vector<std::uint8_t> levels)
    : later_(std::make_unique<Later>()) {
    Fill(WordsWalk(words, copies));
    std::call_once(later_->levelsMade, [&] { later_->levels = std::move(levels); });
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
    return WordIndex(words, copies, std::move(levels));
}

std::vector<float> WordIndex::KeptUpToLevel(std::span<const float> byRank,
                                            std::uint8_t highest) const {
    std::vector<float> kept;
    for (std::size_t rank = 0; rank < Count() && rank < byRank.size(); ++rank) {
        if (WithinLevel(Level(rank), highest)) kept.push_back(byRank[rank]);
    }
    return kept;
}

// How many words there are of each length: short ones in a table, the rare long ones in a map.
struct WordIndex::LengthCounts {
    std::array<std::size_t, 256> shortCounts{};
    std::map<std::size_t, std::size_t> longCounts;
    std::size_t words = 0;

    void Add(std::size_t length) {
        ++words;
        if (length < shortCounts.size()) {
            ++shortCounts[length];
        } else {
            ++longCounts[length];
        }
    }
    std::size_t Of(std::size_t length) const {
        if (length < shortCounts.size()) return shortCounts[length];
        const auto found = longCounts.find(length);
        return found == longCounts.end() ? 0 : found->second;
    }
};

// The group of each length, found at once for a length under 256.
class WordIndex::GroupFinder {
  public:
    explicit GroupFinder(const WordIndex& index) : index_(index) {
        const auto lengths = index.Lengths();
        for (std::size_t g = 0; g < lengths.size() && lengths[g].length < shortGroups_.size(); ++g)
            shortGroups_[lengths[g].length] = static_cast<std::uint32_t>(g);
    }
    std::size_t operator()(std::size_t length) const {
        return length < shortGroups_.size()
                   ? shortGroups_[length]
                   : static_cast<std::size_t>(index_.WordsOfLength(length) -
                                              index_.Lengths().data());
    }

  private:
    const WordIndex& index_;
    std::array<std::uint32_t, 256> shortGroups_{};
};

// Two walks over the words: one counts them by length, the other puts each in its place. A big
// index is walked in two halves at once, where a second thread can be had: a group's words of the
// second half come after those of the first.
template <typename Walk>
void WordIndex::Fill(const Walk& walk) {
    const std::size_t split = walk.Split();
    constexpr std::size_t kBigIndex = 100'000;
    const bool big = walk.Size() >= kBigIndex;
    std::array<LengthCounts, 2> counts;
    std::array<bool, 2> repeats{};
    std::array<bool, 2> ordered{};
    OnTwoThreads(big, [&](int half) {
        ordered[half] = walk.Walk(
            half == 0 ? 0 : split, half == 0 ? split : walk.Size(),
            [&](std::string_view word, bool) { counts[half].Add(word.size()); },
            [&](std::size_t) { repeats[half] = true; });
    });
    ordered_ = ordered[0] && ordered[1];
    count_ = counts[0].words + counts[1].words;
    MakeGroups(counts, repeats[0] || repeats[1]);
    const GroupFinder groupOf(*this);
    OnTwoThreads(big, [&](int second) {
        std::vector<std::size_t> at(lengths_.size(), 0);  // the next place in each group
        if (second) {
            for (std::size_t g = 0; g < lengths_.size(); ++g)
                at[g] = counts[0].Of(lengths_[g].length);
        }
        std::size_t rank = second ? counts[0].words : 0;
        std::vector<std::size_t> run;  // where the words of the current run went
        walk.Walk(
            second ? split : 0, second ? walk.Size() : split,
            [&](std::string_view word, bool beginsRun) {
                const std::size_t group = groupOf(word.size());
                if (beginsRun) run.clear();
                run.push_back(Put(word, rank++, group, at[group]++));
            },
            [&](std::size_t j) { ++copies_[run[j]]; });
    });
}

// Sizes every array once for the words both halves count and points each group into them.
void WordIndex::MakeGroups(const std::array<LengthCounts, 2>& halves, bool repeats) {
    std::vector<std::pair<std::size_t, std::size_t>> counts;  // length, words
    const auto add = [&](std::size_t length) {
        const std::size_t words = halves[0].Of(length) + halves[1].Of(length);
        if (words > 0) counts.emplace_back(length, words);
    };
    for (std::size_t length = 0; length < halves[0].shortCounts.size(); ++length)
        add(length);
    std::map<std::size_t, std::size_t> longLengths = halves[0].longCounts;
    longLengths.insert(halves[1].longCounts.begin(), halves[1].longCounts.end());
    for (const auto& [length, words] : longLengths)
        add(length);
    std::size_t characters = 0;
    for (const auto& [length, count] : counts)
        characters += length * count;
    texts_.resize(characters);
    ranks_.resize(count_);
    letterSets_.resize(count_);
    if (repeats) copies_.resize(count_);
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

std::size_t WordIndex::Put(std::string_view word, std::size_t rank, std::size_t group,
                           std::size_t i) {
    const SameLength& same = lengths_[group];
    const auto at = static_cast<std::size_t>(same.ranks - ranks_.data()) + i;
    CopyWord(word, texts_.data() + (same.texts - texts_.data()) + i * same.length);
    ranks_[at] = static_cast<std::uint32_t>(rank);
    letterSets_[at] = LetterSetOf(word);
    if (!copies_.empty()) copies_[at] = 1;
    return at;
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
