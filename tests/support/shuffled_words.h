// Big clipboard texts for the tests and benchmarks of big inputs: short lower-case words in no
// order, from a fixed pseudo-random sequence so that every run gets the same text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorvel::fakes {

struct ShuffledText {
    std::string text;
    int lines = 0;
};

// At least `bytes` bytes of words of 1 to 14 letters, each line ended by CR LF.
inline ShuffledText ShuffledWords(std::size_t bytes) {
    ShuffledText shuffled;
    shuffled.text.reserve(bytes + 16);
    std::uint32_t seed = 20240601;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;  // a plain LCG; its high bits are random enough
        return seed >> 8;
    };
    while (shuffled.text.size() < bytes) {
        const std::uint32_t length = 1 + next() % 14;
        for (std::uint32_t i = 0; i < length; ++i)
            shuffled.text += static_cast<char>('a' + next() % 26);
        shuffled.text += "\r\n";
        ++shuffled.lines;
    }
    return shuffled;
}

}  // namespace quorvel::fakes
