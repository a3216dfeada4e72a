// The anagram finder, in three steps: a summary of the dictionary, made once for every dictionary
// loaded; the letter pool matched against it into the eleven length groups; and the texts written
// from the groups.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "big_blocks.h"
#include "dictionary.h"
#include "wordlist.h"

namespace quorvel {

// The finder's three texts.
struct AnagramLists {
    // Each length group 2 to 12 in turn: its items (the header line "2) " ... among them), then an
    // empty line; every line ended by CR LF.
    std::string grouped;
    // "Total= " and the number of lines of `grouped`.
    std::string total;
    // The lines of `grouped`, each followed by two blanks, with CR LF CR LF before every line that
    // holds ")", so that each group is one paragraph.
    std::string flowed;
};

// Step 1: the summary of a dictionary that every run of the finder walks. Every run walks the
// whole dictionary, on every keystroke; to keep that walk cheap the dictionary's items of 2 to 12
// characters are copied into one block, by length and in dictionary order, each with the set of
// its letters and the set of letters it holds more than once, which settle most words with two
// AND operations. The summary holds copies: it does not follow later changes of the dictionary,
// so whoever loads a dictionary makes its summary anew.
class AnagramSummary {
  public:
    // The words of one length, in dictionary order, as three arrays in the summary's block.
    struct SameLength {
        std::size_t length = 0;
        std::size_t count = 0;
        std::uint32_t* letters = nullptr;   // the letter set of each word
        std::uint32_t* repeated = nullptr;  // the letters each word holds more than once
        char* texts = nullptr;              // the words back to back, `length` characters each

        std::string_view Text(std::size_t i) const { return {texts + i * length, length}; }
    };

    // The summary of an empty dictionary.
    AnagramSummary() = default;
    explicit AnagramSummary(const WordList& dictionary);
    // The arrays point into the block, which a move takes along and a copy would not.
    AnagramSummary(AnagramSummary&&) noexcept = default;
    AnagramSummary& operator=(AnagramSummary&&) noexcept = default;

    // The words of `length` characters, 2 to 12.
    const SameLength& OfLength(std::size_t length) const { return byLength_[length]; }
    // Whether words taken in dictionary order are in the order of a length group: the dictionary
    // is sorted, and no two items of it are equal in word order but different in their bytes
    // (which a group would put in the reverse of their dictionary order).
    bool Ordered() const { return ordered_; }

  private:
    void Allocate(const std::array<std::size_t, WordListSet::kLastGroup + 1>& counts);
    void Add(std::string_view word);

    std::array<SameLength, WordListSet::kLastGroup + 1> byLength_;
    // Every array of every length in one block: one allocation, and for a big dictionary one that
    // gets huge pages (the block is written whole right after a load).
    std::vector<std::uint32_t, BigBlockAllocator<std::uint32_t>> block_;
    bool ordered_ = false;
};

// What step 2 works in apart from the groups, kept by its caller from run to run so that a
// keystroke allocates little: over a big dictionary fresh arrays of this size cost a run more than
// its work.
struct AnagramScratch {
    // A word filed under a key (its last and first characters, then itself), or as itself.
    struct Filed {
        std::string text;
        bool keyed = false;
    };
    std::vector<std::uint32_t> passed;    // the words of one length that pass the letter sets
    std::vector<std::string_view> words;  // those of them that the pool spells
    std::vector<std::string_view> items;  // a group's items as filed
    std::vector<Filed> filed;             // what the items point into when they need keys
};

// Step 2: files every word of `summary` that can be spelled from `pool` (cut at 25 characters;
// each character used at most as often as it occurs there, compared by code) into the length
// groups of `lists` (slots 2 to 12, as CreateWordLists makes them), each after its header line
// "2) " to "12) ". The groups are left as a run of the finder leaves them: sorted, in word order,
// or, with `byLastLetter`, unsorted, each group's words by last letter, then first letter, then the
// word (a word that begins with "9" or a lower character is filed as itself).
void FileAnagrams(std::string_view pool, bool byLastLetter, const AnagramSummary& summary,
                  WordListSet& lists, AnagramScratch& scratch);

// Step 3: the three texts of the length groups 2 to 12 of `lists`, written into `into` in place
// of what it held. Its storage is reused: a caller that keeps one AnagramLists from run to run (a
// run per keystroke) spares the run fresh memory for texts of some 100,000 characters, which costs
// more than the search itself when the allocator hands it back to the system in between.
void WriteAnagramLists(const WordListSet& lists, AnagramLists& into);

// Steps 2 and 3: one run of the finder, for a caller that keeps no scratch.
void FindAnagrams(std::string_view pool, bool byLastLetter, const AnagramSummary& summary,
                  WordListSet& lists, AnagramLists& into);
AnagramLists FindAnagrams(std::string_view pool, bool byLastLetter, const AnagramSummary& summary,
                          WordListSet& lists);

}  // namespace quorvel
