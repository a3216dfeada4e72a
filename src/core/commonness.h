// How common a word is as the language model tells it: how often it occurs in a million words of
// English, and the text of that figure, as every page, file and command shows it.
#pragma once

#include <string>

namespace quorvel {

// How common a word is when the language model lacks it, or there is none: below every figure.
inline constexpr float kNoCommonness = -1;

// How often a word occurs in a million words, in three significant digits (0.0521, 12.3, 4520);
// empty when it is not known (below 0, as kNoCommonness).
std::string PerMillionText(double perMillion);

}  // namespace quorvel
