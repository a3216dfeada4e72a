// The built-in word list as the build prepared it: its words upper case and in word order, one a
// line (CR LF after each), and their index, read-only data that a process only points at.
#pragma once

#include <string_view>

#include "word_index.h"

namespace quorvel {

struct PreparedWords {
    // What the dictionary's Text gives once the list is loaded.
    std::string_view text;
    WordIndex::Prepared index;
};

// Made by tools/make_builtin_words.cpp from resources/engwords.txt and engwords-levels.txt.
const PreparedWords& PreparedBuiltInWords();

}  // namespace quorvel
