// The searches over the dictionary: the anagram finder and the word searches (pattern and
// fragment). Each takes texts and word lists and gives texts; none needs a window.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"
#include "query_rules.h"
#include "wordlist.h"

namespace quorvel {

// --- Anagram finder ----------------------------------------------------------------------------

struct AnagramLists {
    // Each length group 2 to 12 in turn: its header line ("2) " ...), its words, an empty line;
    // every line ended by CR LF.
    std::string grouped;
    // "Total= " and the number of lines of `grouped`.
    std::string total;
    // The lines of `grouped`, each followed by two blanks, with CR LF CR LF before every line that
    // holds ")", so that each group is one paragraph.
    std::string flowed;
};

// Files every item of `dictionary` of 2 to 12 characters that can be spelled from `letters` (each
// character used at most as often as it occurs there, compared by code) into the length groups of
// `lists` (slots 2 to 12, which must have been made by CreateWordLists), and gives the three texts.
// With `byLastLetter` each group lists its words by last letter, then first letter, then the word.
// The groups are left as a run of the finder leaves them: sorted with a header first, or, by last
// letter, unsorted.
AnagramLists FindAnagrams(std::string_view letters, bool byLastLetter, const WordList& dictionary,
                          WordListSet& lists);
// The same, with the texts written into `into` in place of what it held. Its storage is reused: a
// caller that keeps one AnagramLists from run to run (as the window does, a run per keystroke)
// spares the run fresh memory for texts of some 100,000 characters, which costs more than the
// search itself when the allocator hands it back to the system in between.
void FindAnagrams(std::string_view letters, bool byLastLetter, const WordList& dictionary,
                  WordListSet& lists, AnagramLists& into);

// The finder keeps a summary of the dictionary it last ran over and rebuilds it, before the search,
// when the dictionary has changed since. This builds it now instead: for a caller that has just
// loaded a dictionary, so that the first keystroke after the load costs what every other does.
void PrepareAnagrams(const WordList& dictionary);

// --- Word search -------------------------------------------------------------------------------

// The entries found, each cut at 255 characters, in dictionary order; they point into the
// dictionary and are valid until it changes.
using WordsFound = std::vector<std::string_view>;

// The entries as long as `pattern` that agree with it wherever it does not hold "?".
// Nothing (not run) for a pattern of fewer than two characters.
std::optional<WordsFound> PatternSearch(std::string_view pattern, const WordList& dictionary);

// The kinds of fragment search, by the index of their item in the window's radio group.
enum FragmentOption : int {
    kEndsWith = 0,        // ends with the fragment
    kInsideNotFirst = 1,  // holds it, but does not begin with it
    kBeginsWith = 2,      // begins with it and goes on
};

// The entries that hold `fragment` as `option` says; any other option finds nothing.
// Nothing (not run) for a fragment of fewer than two characters.
std::optional<WordsFound> FragmentSearch(std::string_view fragment, int option,
                                         const WordList& dictionary);

// The entries one a line, each line ended by CR LF.
std::string LinesText(const WordsFound& words);

}  // namespace quorvel
