// A dictionary written out in a test, one word a line, sorted as the program keeps a dictionary
// (duplicates and all).
#pragma once

#include <string_view>

#include "wordlist.h"

namespace quorvel::fakes {

inline WordList SmallDictionary(std::string_view lines) {
    WordList dictionary;
    dictionary.SetText(lines);
    dictionary.SetSorted(true);
    return dictionary;
}

}  // namespace quorvel::fakes
