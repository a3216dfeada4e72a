// The word order: how every sorted list of the program stands, and what its searches compare by.
#pragma once

#include <string_view>

namespace quorvel {

// Word order: the English word sort with case ignored. Negative, zero or positive as `a` stands
// before, level with or after `b`.
//  - Letters sort A to Z, case ignored; Latin-1 accented letters sort with their base letter
//    (an unaccented letter first when the words differ only in accents), AE and SS ligatures as
//    two letters.
//  - Blanks, punctuation and symbols come before digits, digits before letters.
//  - Hyphens and apostrophes are passed over at first, so CROSS-BUN sorts among the CROSSB...
//    words; two texts that differ only in them are still not equal.
//  - A text that is the beginning of a longer one comes first.
// Two texts are equal exactly when they are the same once letters are upper-cased.
int CompareWords(std::string_view a, std::string_view b);

}  // namespace quorvel
