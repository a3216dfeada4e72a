// The inputs the benchmarks time, which the tests check at the same figures: the window's start-up
// pool, the longest lists the letter field can ask for, and the word searches' start-up inputs.
// scripts/bench reads them from here too, for the whole-process runs.
#pragma once

namespace quorvel::pools {

// The letter field's text at start-up.
inline constexpr char kThursday[] = "THURSDAY";
// Twenty letters, as many as the letter field takes: 11,880 lines of results over the built-in
// list.
inline constexpr char kTwentyLetters[] = "ABCDEFGHILMNOPRSTUWY";
// The pattern and the fragment fields' texts at start-up.
inline constexpr char kPattern[] = "???????MENT";
inline constexpr char kFragment[] = "MENTS";

// The crossword solver's bench: fifteen letters and a light of two words they fill (82 answers
// over the built-in list), a clue text of 60 characters and a light of ten squares.
inline constexpr char kFifteenLetters[] = "PAINTERSSTORMED";
inline constexpr char kTwoWordLight[] = "(7,8)";
inline constexpr char kClueText[] = "TIRED PAINTERS STORMED OUT, LEAVING NOTES ON SOGGY RED ROOFS";
inline constexpr char kTenSquareLight[] = "(4,6)";

}  // namespace quorvel::pools
