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

// The two tricks of a load of lines in no order, each of which can be left out to weigh what it
// buys (load_tricks_bench); the items come out the same either way.
struct SortedLoadTricks {
    bool secondThread = true;  // a big text counted, dealt and sorted in two halves at once
    bool prefetch = true;      // each line asked for well before it is made into an item
};
WordList::ItemVector UpperCaseSortedLines(std::string_view text, SortedLoadTricks tricks);

}  // namespace quorvel
