// Hooks: the characters that, put before or after a word, make another dictionary word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "word_index.h"

namespace quorvel {

struct Hooks {
    // Each character c for which c followed by the word is a dictionary word, byte for byte; in
    // the word order of the words they make, each character once.
    std::string before;
    // The same for the word followed by c.
    std::string after;
    // The ranks of the words they make, one for one with the characters.
    std::vector<std::uint32_t> beforeRanks;
    std::vector<std::uint32_t> afterRanks;
};

// The hooks of `word` (single-byte, upper-cased as the dictionary is), which need not be a
// dictionary word itself.
Hooks FindHooks(const WordIndex& index, std::string_view word);

}  // namespace quorvel
