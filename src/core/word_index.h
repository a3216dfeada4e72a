// WordIndex: the dictionary's distinct words, grouped by length, with their letter sets and levels:
// what the anagram finder, the rack search (spell), the phrase anagrams and the hooks work from.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "big_blocks.h"
#include "levels.h"
#include "query_rules.h"
#include "wordlist.h"

namespace quorvel {

// A word's letter set: what the searches can rule a word out by before they look at its text.
namespace letter_set {
// Bit k: it holds the letter 'A' + k (k from 0 to 25).
constexpr std::uint64_t kPlainLetters = (std::uint64_t{1} << 26) - 1;
// It holds a letter besides A to Z (an accented letter, or a to z in a list not upper-cased).
constexpr std::uint64_t kOtherLetter = std::uint64_t{1} << 26;
// It holds a character that is no letter (a digit, a hyphen, an apostrophe...).
constexpr std::uint64_t kNotLetter = std::uint64_t{1} << 27;
// Bit 32 + k: it holds the letter 'A' + k more than once.
constexpr unsigned kRepeatedShift = 32;
}  // namespace letter_set

// The letter set of a text. A text can be spelled from the characters of another only if its set
// holds no bit that the other's lacks.
std::uint64_t LetterSetOf(std::string_view text);

// The distinct words of a dictionary: a word listed twice (byte for byte) is kept once. Their
// order, the word order, is CompareWords's; words that it finds equal but that differ in their
// bytes (an accented letter in either case) keep the dictionary's order among themselves. Each
// word has a rank, its place in that order from 0, a level (that of the same built-in word, or
// none), and the number of times the dictionary lists it (its copies).
//
// The index copies what it needs: it stays valid when the dictionary changes or goes, and it does
// not follow the dictionary either: build a new one after a load. It can be moved, not copied; a
// move keeps every span it gave out valid, since its arrays are blocks on the heap (or prepared
// data) that move with it, never inside the object itself.
class WordIndex {
  public:
    // The words of one length, in word order, each with its rank and its letter set. Valid as
    // long as the index.
    struct SameLength {
        std::size_t length = 0;
        std::size_t count = 0;
        const char* texts = nullptr;  // the words back to back, `length` characters each
        const std::uint32_t* ranks = nullptr;
        const std::uint64_t* letterSets = nullptr;
        const std::uint32_t* copies = nullptr;  // nullptr when each word is listed once

        std::size_t Count() const { return count; }
        std::string_view Text(std::size_t i) const { return {texts + i * length, length}; }
        std::uint32_t Copies(std::size_t i) const { return copies ? copies[i] : 1; }
    };

    // Where a word of some rank stands: its group and its place there.
    struct Place {
        std::uint32_t group;
        std::uint32_t index;
    };
    // A group of words prepared ahead: its length, its words, and where they start among all.
    struct PreparedGroup {
        std::size_t length;
        std::size_t count;
        std::size_t firstWord;
        std::size_t firstText;
    };
    // An index prepared ahead (the built-in list's, at build time): distinct words, in word order
    // and no two equal in it, each listed once.
    struct Prepared {
        std::span<const PreparedGroup> groups;
        std::span<const char> groupTexts;
        std::span<const std::uint32_t> ranks;  // the groups' words, each group in word order
        std::span<const std::uint64_t> letterSets;
        std::span<const Place> places;  // by rank
        std::span<const std::uint8_t> levels;
    };

    WordIndex() = default;
    // The dictionary may be sorted (as the program keeps it) or in any order.
    explicit WordIndex(const WordList& dictionary);
    // Points at the prepared data, which must outlive the index; nothing is copied.
    explicit WordIndex(const Prepared& prepared);
    WordIndex(const WordIndex&) = delete;
    WordIndex& operator=(const WordIndex&) = delete;
    WordIndex(WordIndex&&) noexcept = default;
    WordIndex& operator=(WordIndex&&) noexcept = default;
    ~WordIndex() = default;

    std::size_t Count() const { return count_; }
    // The word of `rank`; the text lives as long as the index.
    std::string_view Word(std::size_t rank) const {
        const Place& place = Places()[rank];
        return lengths_[place.group].Text(place.index);
    }
    // The rank of `word` when the dictionary holds it byte for byte.
    std::optional<std::size_t> Rank(std::string_view word) const;
    // The level of the word of `rank` (kNoLevel, or one of kLevels).
    std::uint8_t Level(std::size_t rank) const { return Levels()[rank]; }
    // Whether no two words are equal in word order (they differ then only in the case of accented
    // letters, which no load of the dictionary leaves): the words of a group are then in the order
    // of their bytes' weights alone.
    bool Ordered() const { return ordered_; }

    // The index of a dictionary of only the words of `highest` level or below, each as often as
    // this one lists it: the same searches then look at those words alone.
    WordIndex UpToLevel(std::uint8_t highest) const;
    // Values by rank of this index (`byRank`, one a word) as UpToLevel(highest)'s index ranks its
    // words: those of the words it keeps, in their order.
    std::vector<float> KeptUpToLevel(std::span<const float> byRank, std::uint8_t highest) const;

    // The groups of words by length, shortest first; lengths without words have none.
    std::span<const SameLength> Lengths() const { return lengths_; }
    // The group of words of `length`, or nullptr when there is none.
    const SameLength* WordsOfLength(std::size_t length) const;

  private:
    // Each array holds every word, grouped by length, and is allocated once; a group points into
    // them. Big blocks, written whole at once: see BigBlockAllocator.
    template <typename T>
    using Block = std::vector<T, BigBlockAllocator<T>>;
    struct LengthCounts;
    class GroupFinder;
    // The distinct words in word order, no two equal in it, how often each is listed, and their
    // levels.
    WordIndex(std::span<const std::string_view> words, std::span<const std::uint32_t> copies,
              std::vector<std::uint8_t> levels);
    // Fills the index from a walk over its distinct words in word order (see word_index.cpp).
    template <typename Walk>
    void Fill(const Walk& walk);
    void MakeGroups(const std::array<LengthCounts, 2>& halves, bool repeats);
    // Puts the word of `rank` at place `i` of its group; gives where it is in the arrays.
    std::size_t Put(std::string_view word, std::size_t rank, std::size_t group, std::size_t i);
    // Where each rank stands, and the words' levels: made at the first call that needs them, by
    // whichever thread comes first, unless the index was prepared with them.
    std::span<const Place> Places() const;
    std::span<const std::uint8_t> Levels() const;

    // What only some searches need (the anagram finder needs neither), made when first asked for:
    // a load of a big list spares the time (wbritish-insane: 44 ms of CPU for the whole index, 26
    // ms without these).
    struct Later {
        std::once_flag placesMade;
        std::once_flag levelsMade;
        Block<Place> places;
        std::vector<std::uint8_t> levels;
    };

    std::vector<SameLength> lengths_;
    std::size_t count_ = 0;
    // What the index owns when it is not prepared (the copies are empty when each word is listed
    // once).
    Block<char> texts_;
    Block<std::uint32_t> ranks_;
    Block<std::uint64_t> letterSets_;
    Block<std::uint32_t> copies_;
    std::unique_ptr<Later> later_;
    // By rank, pointing into prepared data; empty when the index made them itself (see Later).
    std::span<const Place> places_;
    std::span<const std::uint8_t> levels_;
    bool ordered_ = true;
};

}  // namespace quorvel
