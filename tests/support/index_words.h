// A word index's words in the order of their ranks, for tests to compare whole.
#pragma once

#include <string>
#include <vector>

#include "word_index.h"

namespace quorvel::fakes {

inline std::vector<std::string> IndexWords(const WordIndex& index) {
    std::vector<std::string> words;
    for (std::size_t rank = 0; rank < index.Count(); ++rank)
        words.emplace_back(index.Word(rank));
    return words;
}

}  // namespace quorvel::fakes
