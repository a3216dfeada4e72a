// How common a word is: its SCOWL level, which the built-in list carries for each of its words and
// a loaded list's words take from the same built-in word.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// A word without a level: one the built-in list does not hold.
inline constexpr std::uint8_t kNoLevel = 0;
// The levels, from the commonest words (10) to those of a standard desk dictionary (50).
inline constexpr std::array<std::uint8_t, 5> kLevels = {10, 20, 35, 40, 50};

constexpr bool IsLevel(long long n) {
    for (const std::uint8_t level : kLevels)
        if (n == level) return true;
    return false;
}

// Where `level`, one of kLevels, stands among them: 0 for the commonest.
constexpr std::size_t LevelSlot(std::uint8_t level) {
    std::size_t slot = 0;
    while (slot < kLevels.size() && kLevels[slot] != level)
        ++slot;
    return slot;
}

// The levels as a text says them: "10, 20, 35, 40 and 50".
std::string LevelsNamed();

// A level as the program writes it: its number, or "-" for none.
std::string LevelText(std::uint8_t level);

// A level's place in the order of commonness, for sorting: none comes after every level.
constexpr int LevelOrder(std::uint8_t level) {
    return level == kNoLevel ? 256 : level;
}

// Whether a word of `level` is kept when only those of `highest` or below are asked for: a word
// without a level never is.
constexpr bool WithinLevel(std::uint8_t level, std::uint8_t highest) {
    return level != kNoLevel && level <= highest;
}

// The level of each word of the built-in list, in the order of its text (which is word order).
std::span<const std::uint8_t> BuiltInLevels();

// The level of each of `words`, which are distinct and in word order: that of the built-in word
// with the same bytes (upper case), or kNoLevel.
std::vector<std::uint8_t> BuiltInLevelsOf(std::span<const std::string_view> words);

}  // namespace quorvel
