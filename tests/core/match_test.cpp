// Crossword patterns: each construct and their combinations over a small list, the malformed
// patterns with their places, and the streaming search's order, lengths, ranks and stop.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "match.h"
#include "plain_word_list.h"
#include "word_index.h"

namespace quorvel {
namespace {

using Words = std::vector<std::string>;

// Unsorted on purpose: the index puts them in word order.
const WordIndex& Index() {
    // Built on the first call and shared by the tests, so its words must not depend on which test
    // runs first. A WordIndex is made from a finished list, which is why the list is filled inside
    // the lambda.
    static const WordIndex index = [] {
        WordList dictionary;
        // CAT stands twice to show that a search gives it once. The hyphen, apostrophe, digits and
        // accented letter are there for the rows that tell letters from other characters.
        reference::SetText(
            dictionary,
            "COT\nCAT\nCUT\nA\nAT\nTAN\nCOAT\nCANTON\nCARTON\nACTION\nACTING\nEATING\nICING\n"
            "OPENING\nOUTING\nSING\nBANANA\nR2D2\nDON'T\nCROSS-BUN\n\xC9TUDE\nCAT\n");
        return WordIndex(dictionary);
    }();
    return index;
}

// Collects the matches in the order the search gives them, copying each word into a string of its
// own. The sink returns true each time, so the search runs to its end. With the default lengths no
// word is left out for its length.
Words Found(const CrosswordPattern& pattern, LengthRange lengths = {}) {
    Words found;
    MatchWords(Index(), pattern, lengths, [&found](const MatchedWord& w) {
        found.emplace_back(w.word);
        return true;
    });
    return found;
}

struct MatchCase {
    std::string name;
    std::string pattern;
    Words expected;
};

using support::PrintTo;

class MatchOnSmallList : public ::testing::TestWithParam<MatchCase> {};

// The words are compared as a sequence, so a wrong order or a repeated word fails as well as a
// missing one. CountMatches must then agree with the same compiled pattern.
TEST_P(MatchOnSmallList, FindsExactlyInWordOrder) {
    const CrosswordPattern pattern = CrosswordPattern::Compile(GetParam().pattern);
    EXPECT_EQ(Found(pattern), GetParam().expected);
    EXPECT_EQ(CountMatches(Index(), pattern, {}), GetParam().expected.size());
}

// The 22 lines of the list less the second CAT, in word order. \xC9TUDE stands between EATING and
// ICING, although its first byte is above that of Z, so word order is not plain byte order.
const Words kAll = {"A",        "ACTING", "ACTION",  "AT",        "BANANA", "CANTON", "CARTON",
                    "CAT",      "COAT",   "COT",     "CROSS-BUN", "CUT",    "DON'T",  "EATING",
                    "\xC9TUDE", "ICING",  "OPENING", "OUTING",    "R2D2",   "SING",   "TAN"};

// In "C[AN-PS-U]T" the set reads as A, then N to P, then S to U, which lets in CAT, COT and CUT.
// In "[AEIOU]?[^AEIOU]*ING" the star may be empty: ACTING is A, C, T, nothing, ING, while ICING
// fails because its third letter is a vowel. The E of "[\xC9\x45]" is written as \x45 because a
// plain E after \xC9 would be read as another digit of that escape.
INSTANTIATE_TEST_SUITE_P(
    Patterns, MatchOnSmallList,
    ::testing::Values(
        MatchCase{"LettersStandForThemselves", "CAT", {"CAT"}},
        MatchCase{"CaseDoesNotMatter", "cAt", {"CAT"}},
        MatchCase{"QuestionMarkIsOneCharacter", "C?T", {"CAT", "COT", "CUT"}},
        MatchCase{"QuestionMarkAlone", "?", {"A"}},
        MatchCase{"QuestionMarkTakesAHyphen", "CROSS?BUN", {"CROSS-BUN"}},
        MatchCase{"StarAloneIsEveryWord", "*", kAll},
        MatchCase{"StarTakesTheEmptyRun", "C*T", {"CAT", "COAT", "COT", "CUT"}},
        MatchCase{"StarsSideBySideAreOne", "C**T", {"CAT", "COAT", "COT", "CUT"}},
        MatchCase{
            "StarAtTheStart", "*ING", {"ACTING", "EATING", "ICING", "OPENING", "OUTING", "SING"}},
        MatchCase{"StarsBetweenLetters", "C*T*N", {"CANTON", "CARTON"}},
        MatchCase{"StarsAroundEachLetter", "*A*A*A*", {"BANANA"}},
        MatchCase{"StarsNeedTheirLettersInOrder", "*N*C*", {}},
        MatchCase{"SetIsOneOfItsLetters", "C[AO]T", {"CAT", "COT"}},
        MatchCase{"NegatedSetIsAnyOtherCharacter", "C[^AO]T", {"CUT"}},
        MatchCase{"NegatedSetTakesAnApostrophe", "DON[^A-Z]T", {"DON'T"}},
        MatchCase{"HyphenBetweenLettersIsARange", "C[B-Z]T", {"COT", "CUT"}},
        MatchCase{"RangeInLowerCase", "[a-c]at", {"CAT"}},
        MatchCase{"RangeOfOneLetter", "C[A-A]T", {"CAT"}},
        MatchCase{"RangesAndLettersSideBySide", "C[AN-PS-U]T", {"CAT", "COT", "CUT"}},
        MatchCase{"NegatedRange", "C[^A-O]T", {"CUT"}},
        MatchCase{"RangeOfDigits", "R[0-9]D[0-9]", {"R2D2"}},
        MatchCase{"RangeFromAnApostropheToADigit", "DON['-0]T", {"DON'T"}},
        MatchCase{"HyphenFirstIsItself", "CROSS[-A]BUN", {"CROSS-BUN"}},
        MatchCase{"HyphenLastIsItself", "CROSS[A-]BUN", {"CROSS-BUN"}},
        MatchCase{"HyphenAfterCaretIsItself", "CROSS[^-]BUN", {}},
        MatchCase{"HyphenAfterARangeIsItself", "CROSS[A-C-]BUN", {"CROSS-BUN"}},
        MatchCase{"SetOfAHyphen", "CROSS[-]BUN", {"CROSS-BUN"}},
        MatchCase{"RangeOfAccentedLetters", "[\xC0-\xCA]TUDE", {"\xC9TUDE"}},
        MatchCase{
            "SetsStarsAndQuestionMarks", "[AEIOU]?[^AEIOU]*ING", {"ACTING", "EATING", "OUTING"}},
        MatchCase{"VowelsAndConsonants", "#@#@#@", {"BANANA"}},
        MatchCase{"ConsonantVowelConsonant", "#@#", {"CAT", "COT", "CUT", "TAN"}},
        MatchCase{"VowelIsNoHyphen", "CROSS@BUN", {}}, MatchCase{"ConsonantIsNoDigit", "R#D2", {}},
        MatchCase{"DigitsStandForThemselves", "#2#2", {"R2D2"}},
        MatchCase{"ApostropheStandsForItself", "DON'T", {"DON'T"}},
        MatchCase{"AccentedLetterStandsForItselfInEitherCase", "\xE9TUDE", {"\xC9TUDE"}},
        MatchCase{"AccentedLetterIsNoVowel", "@TUDE", {}},
        MatchCase{"AccentedLetterInASet", "[\xC9\x45]T*", {"\xC9TUDE"}},
        MatchCase{"EmptyPatternFindsNoWord", "", {}}),
    support::ByCaseName());

struct ErrorCase {
    std::string name;
    std::string pattern;
    // Counted from 0; the message names the same place counted from 1.
    std::size_t offset;
    std::string message;
};

class MalformedPattern : public ::testing::TestWithParam<ErrorCase> {};

// Compile must throw: if it returns, FAIL() ends the test before any place is compared.
TEST_P(MalformedPattern, IsRefusedWithItsPlace) {
    try {
        CrosswordPattern::Compile(GetParam().pattern);
        FAIL() << "compiled";
    } catch (const PatternError& e) {
        EXPECT_EQ(e.Offset(), GetParam().offset);
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// An open set is blamed on its "[", unless a character in it is refused first: "C[AT" gives offset
// 1, but "C[A*" gives offset 3, the star. A backward range is placed at its first letter, a bad
// range end at that end. The B after \xD7 is a separate literal because B is a hex digit and would
// join the escape.
INSTANTIATE_TEST_SUITE_P(
    Errors, MalformedPattern,
    ::testing::Values(
        ErrorCase{"SetNotClosed", "C[AT", 1, "the \"[\" at character 2 has no \"]\""},
        ErrorCase{"BracketAlone", "[", 0, "the \"[\" at character 1 has no \"]\""},
        ErrorCase{"EmptySet", "C[]T", 1, "the set at character 2 is empty"},
        ErrorCase{"EmptyNegatedSet", "C[^]T", 1, "the set at character 2 is empty"},
        ErrorCase{"Blank", "CA T", 2, "a blank at character 3 is not in the pattern language"},
        ErrorCase{"ExclamationMark", "CAT!", 3,
                  "\"!\" at character 4 is not in the pattern language"},
        ErrorCase{"ClosingBracketAlone", "CA]", 2,
                  "\"]\" at character 3 is not in the pattern language"},
        ErrorCase{"CaretOutsideASet", "A^B", 1,
                  "\"^\" at character 2 is not in the pattern language"},
        ErrorCase{"QuestionMarkInASet", "C[A?]T", 3, "\"?\" at character 4 cannot stand in a set"},
        ErrorCase{"StarInAnOpenSet", "C[A*", 3, "\"*\" at character 4 cannot stand in a set"},
        ErrorCase{"RangeBackwards", "C[Z-A]T", 2, "the range at character 3 goes backwards"},
        ErrorCase{"RangeToAQuestionMark", "C[A-?]T", 4,
                  "\"?\" at character 5 cannot stand in a set"},
        ErrorCase{"RangeOpen", "C[A-", 1, "the \"[\" at character 2 has no \"]\""},
        ErrorCase{"MultiplicationSignByItsPlaceOnly",
                  "A\xD7"
                  "B",
                  1, "character 2 is not in the pattern language"}),
    support::ByCaseName());

TEST(Match, LengthBoundsComeFromThePattern) {
    const CrosswordPattern fixed = CrosswordPattern::Compile("C?[AB]@#");
    EXPECT_EQ(fixed.MinLength(), 5u);
    EXPECT_EQ(fixed.MaxLength(), 5u);
    // Only the C stands for itself; the "?", the set, the "@" and the "#" are the four free
    // squares.
    EXPECT_EQ(fixed.FreeSquares(), 4u);
    const CrosswordPattern run = CrosswordPattern::Compile("*C*T*");
    // Each run may be empty, so just C and T are needed.
    EXPECT_EQ(run.MinLength(), 2u);
    // With a star there is no real upper bound, so the test asks only that the value be large and
    // doesn't fix what it is.
    EXPECT_FALSE(run.MaxLength() < 1000u);
    EXPECT_EQ(run.FixedCharacters(), "CT");
}

// Both ends of a range belong to it: COAT with its 4 letters and CANTON with its 6 are found by 4
// to 6. The one match from 7 to 9 is CROSS-BUN, whose hyphen counts towards its 9 characters. A
// range whose min is above its max finds nothing and is no error.
TEST(Match, LengthRangeKeepsOnlyItsWords) {
    const CrosswordPattern pattern = CrosswordPattern::Compile("C*");
    EXPECT_EQ(Found(pattern, {.min = 0, .max = 3}), (Words{"CAT", "COT", "CUT"}));
    EXPECT_EQ(Found(pattern, {.min = 4, .max = 6}), (Words{"CANTON", "CARTON", "COAT"}));
    EXPECT_EQ(CountMatches(Index(), pattern, {.min = 7, .max = 9}), 1u);
    EXPECT_EQ(Found(pattern, {.min = 5, .max = 4}), Words{});
}

// The rank handed to the sink must be the one a lookup of the word gives, so callers can use it
// with the index directly.
TEST(Match, GivesEachWordWithItsRank) {
    MatchWords(Index(), CrosswordPattern::Compile("*T*"), {}, [](const MatchedWord& w) {
        EXPECT_EQ(Index().Rank(w.word), w.rank) << w.word;
        return true;
    });
}

// The sink returns false on its third word. That word has already been given, so the returned
// count includes it: 3, not 2.
TEST(Match, SinkStopsTheSearch) {
    Words found;
    const std::size_t given =
        MatchWords(Index(), CrosswordPattern::Compile("*"), {}, [&found](const MatchedWord& w) {
            found.emplace_back(w.word);
            return found.size() < 3;
        });
    EXPECT_EQ(given, 3u);
    EXPECT_EQ(found, (Words{"A", "ACTING", "ACTION"}));
}

// Spell covers the letters that stand for themselves from the board: where they land in a word.
TEST(Match, FixedSquaresLandWhereTheRunsFirstLetThem) {
    // One vector serves all the calls; each successful match must leave it with one flag for each
    // character of the word, whatever it held before.
    std::vector<bool> fixed;
    ASSERT_TRUE(CrosswordPattern::Compile("*A*").Matches("BANANA", fixed));
    // BANANA has an A at 1, 3 and 5. The first star takes as little as it can, so the A of the
    // pattern lands at 1 and the last star takes the rest.
    EXPECT_EQ(fixed, (std::vector<bool>{false, true, false, false, false, false}));
    ASSERT_TRUE(CrosswordPattern::Compile("C*T*N").Matches("CANTON", fixed));
    // The N at 2 comes before the T at 3, so the N of the pattern can only be the last letter.
    EXPECT_EQ(fixed, (std::vector<bool>{true, false, false, true, false, true}));
    ASSERT_TRUE(CrosswordPattern::Compile("?A[AB]@").Matches("BABA", fixed));
    // The last A of BABA is taken by "@", and the B before it by a set; neither stands for itself,
    // so only the A at 1 is marked.
    EXPECT_EQ(fixed, (std::vector<bool>{false, true, false, false}));
    EXPECT_FALSE(CrosswordPattern::Compile("*A*").Matches("BOB", fixed));
}

// The window's pattern: only "?" is special, and nothing is upper-cased.
TEST(Match, QuestionMarksTakeEveryOtherCharacterAsItIs) {
    // Here "*" and "[" are plain characters, so the unclosed bracket is no error and the pattern
    // takes four characters, the last of them free.
    const CrosswordPattern pattern = CrosswordPattern::QuestionMarks("C*[?");
    EXPECT_TRUE(pattern.Matches("C*[X"));
    EXPECT_FALSE(pattern.Matches("COAT"));
    EXPECT_FALSE(CrosswordPattern::QuestionMarks("c?t").Matches("CAT"));
    // The free squares take control characters and bytes above 0x7F too, not just letters.
    EXPECT_TRUE(CrosswordPattern::QuestionMarks("??").Matches("\n\xFF"));
}

}  // namespace
}  // namespace quorvel
