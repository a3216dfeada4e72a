// The word order's first pass in numbers: a text's first primary weights packed into one key, so
// that a sort compares most texts as plain numbers and only texts of equal keys by CompareWords.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvel {

// A key holds the first seven primary weights of a text, nine bits each, 0 past its end.
inline constexpr int kKeyWeights = 7;
inline constexpr int kWeightBits = 9;

// Texts whose keys differ stand in the order of their keys: the first pass of the comparison
// decides at the first weight that differs, and a text whose weights run out first comes first.
// `whole` tells whether the key says all there is to say of the text: it is at most seven
// characters of one weight each and no accent, nothing passed over. Two such texts with the same
// key are equal.
std::uint64_t PrimaryKey(std::string_view text, bool& whole);
std::uint64_t PrimaryKey(std::string_view text);

// CompareWords without its skip over the bytes two texts begin with alike, eight at a time: the
// same order, for load_tricks_bench to weigh the skip against.
int CompareWordsByteByByte(std::string_view a, std::string_view b);

}  // namespace quorvel
