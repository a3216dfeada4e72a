// The anagram finder, in two steps over the dictionary's word index: the letter pool matched
// against it into the eleven length groups, and the texts written from the groups. Every run walks
// the index's words of 2 to 12 characters, on every keystroke; their letter sets settle most words
// with one AND, before any text is looked at.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"
#include "rank_scratch.h"
#include "word_index.h"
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

// What step 1 works in apart from the groups, kept by its caller from run to run so that a
// keystroke allocates little: over a big dictionary fresh arrays of this size cost a run more than
// its work.
struct AnagramScratch {
    // A word filed under a key (its last and first characters, then itself), or as itself.
    struct Filed {
        std::string text;
        bool keyed = false;
    };
    RankScratch passed;                   // the words of one length that pass the letter sets
    std::vector<std::string_view> words;  // those of them that the pool spells
    std::vector<std::string_view> items;  // a group's items as filed
    std::vector<Filed> filed;             // what the items point into when they need keys
};

// Step 1: files every word of `index` that can be spelled from `pool` (cut at 25 characters;
// each character used at most as often as it occurs there, compared by code) into the length
// groups of `lists` (slots 2 to 12, as CreateWordLists makes them), each after its header line
// "2) " to "12) ". The groups are left as a run of the finder leaves them: sorted, in word order,
// or, with `byLastLetter`, unsorted, each group's words by last letter, then first letter, then the
// word (a word that begins with "9" or a lower character is filed as itself). A word the
// dictionary lists more than once is filed as often.
void FileAnagrams(std::string_view pool, bool byLastLetter, const WordIndex& index,
                  WordListSet& lists, AnagramScratch& scratch);

// Step 2: the three texts of the length groups 2 to 12 of `lists`, written into `into` in place
// of what it held. Its storage is reused: a caller that keeps one AnagramLists from run to run (a
// run per keystroke) spares the run fresh memory for texts of some 100,000 characters, which costs
// more than the search itself when the allocator hands it back to the system in between.
void WriteAnagramLists(const WordListSet& lists, AnagramLists& into);

// Steps 1 and 2: one run of the finder, for a caller that keeps no scratch.
void FindAnagrams(std::string_view pool, bool byLastLetter, const WordIndex& index,
                  WordListSet& lists, AnagramLists& into);
AnagramLists FindAnagrams(std::string_view pool, bool byLastLetter, const WordIndex& index,
                          WordListSet& lists);

}  // namespace quorvel
