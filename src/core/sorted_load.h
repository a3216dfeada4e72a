// The sorted load: the lines of a loaded text made into the items of a dictionary, upper case and
// in word order, each made once, in its place.
#pragma once

#include <string_view>

#include "wordlist.h"

namespace quorvel {

// The lines of `text` as ForEachLine splits them, up to a NUL, which ends the text, each
// upper-cased with UpperCaseLatin1, in word order: what appending them to an unsorted list,
// upper-casing every item in place and switching Sorted on would leave, made with less memory and
// time.
WordList::ItemVector UpperCaseSortedLines(std::string_view text);

}  // namespace quorvel
