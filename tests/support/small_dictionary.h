// A dictionary written out in a test, one word a line, sorted as the program keeps a dictionary
// (duplicates and all).
#pragma once

#include <string_view>
#include <utility>

#include "lines.h"
#include "wordlist.h"

namespace quorvel::fakes {

inline WordList SmallDictionary(std::string_view lines) {
    WordList::ItemVector items;
    ForEachLine(lines, [&items](std::string_view line) { items.emplace_back(line); });
    WordList dictionary;
    dictionary.Assign(std::move(items), false);
    dictionary.SetSorted(true);
    return dictionary;
}

}  // namespace quorvel::fakes
