// The anagram finder written out step by step with the word lists' own operations, as plainly as
// possible: the reference the fast finder is checked against, and the baseline it is timed against.
#pragma once

#include <string_view>

#include "anagram.h"
#include "dictionary.h"

namespace quorvel::reference {

AnagramLists PlainFindAnagrams(std::string_view letters, bool byLastLetter,
                               const WordList& dictionary, WordListSet& lists);

}  // namespace quorvel::reference
