// Crossword lights: both notations read into slots, malformed lights refused at their first fault,
// and words fitted to the slots' squares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "light.h"
#include "plain_word_list.h"

namespace quorvel {
namespace {

// Checks how a light is read from either notation, squares or an enumeration, and how words are
// fitted to it. Two tables drive parameterized tests: one compares the enumeration a light gives
// back, so both notations are judged by the same text, and the other expects a PatternError with
// its offset and message. The tests after them parse a light once and ask it about single words, a
// whole answer or a run of letters. The last one also needs a WordIndex, since fitted letters come
// back as ranks in it.
struct ReadCase {
    std::string name;
    std::string light;
    std::string enumeration;  // as Enumeration() gives it
};

using support::PrintTo;

class LightRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LightRead, GivesItsSlots) {
    EXPECT_EQ(Light::Parse(GetParam().light).Enumeration(), GetParam().enumeration);
}

INSTANTIATE_TEST_SUITE_P(
    Notations, LightRead,
    ::testing::Values(ReadCase{"SquaresOfTwoWords", "?A??? ?O???", "(5,5)"},
                      ReadCase{"HyphenatedSquares",
                               "????"
                               "-??",
                               "(4-2)"},
                      ReadCase{"BlankRunIsOneBreak", "??   ???", "(2,3)"},
                      ReadCase{"OuterBlanksPassedOver", "  ?? ", "(2)"},
                      ReadCase{"SetsVowelsAndConsonants", "[PT]@## [^S]?", "(4,2)"},
                      ReadCase{"EnumerationInParentheses", "(5,5)", "(5,5)"},
                      ReadCase{"EnumerationWithoutParentheses", "5,5", "(5,5)"},
                      ReadCase{"HyphenatedEnumeration", "4-4", "(4-4)"},
                      ReadCase{"BlanksPartNumbers", "(3 2-4)", "(3,2-4)"},
                      ReadCase{"BlanksAroundSeparators", "( 3 , 2 - 4 )", "(3,2-4)"},
                      ReadCase{"OneNumber", "9", "(9)"},
                      ReadCase{"LowerCaseLetters", "s?t-up", "(3-2)"}),
    support::ByCaseName());

struct ErrorCase {
    std::string name;
    std::string light;
    // Counted from 0, while the message counts characters from 1: offset 2 goes with "character
    // 3".
    std::size_t offset;
    std::string message;
};

class MalformedLight : public ::testing::TestWithParam<ErrorCase> {};

// FAIL() ends the test when Parse returns normally. Only a PatternError is caught, so an exception
// of another type fails the test too.
TEST_P(MalformedLight, IsRefusedAtItsFirstFault) {
    try {
        Light::Parse(GetParam().light);
        FAIL() << "read";
    } catch (const PatternError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
        EXPECT_EQ(e.Offset(), GetParam().offset);
    }
}

// Where a light has several faults, the row fixes which one is told: in "?!-" the "!" at offset 1
// comes before the hyphen with nothing after it. A set left open is blamed on the character that
// cannot stand in it, if there is one, and otherwise on its "[". For too many squares the offset
// is that of the number that passes the limit: 200 + 56 = 256, so offset 4, where 56 starts. The
// backslash in "?\?-" only keeps the trigraph away.
INSTANTIATE_TEST_SUITE_P(
    Errors, MalformedLight,
    ::testing::Values(
        ErrorCase{"Empty", "", 0, "the light is empty"},
        ErrorCase{"BlanksAlone", "   ", 0, "the light is empty"},
        ErrorCase{"Run", "??*", 2, "\"*\" at character 3 is not a square of a light"},
        ErrorCase{"Digit", "?A5", 2, "\"5\" at character 3 is not a square of a light"},
        ErrorCase{"Apostrophe", "DON'T", 3, "\"'\" at character 4 is not a square of a light"},
        ErrorCase{"HyphenInASet", "[A-]", 2, "\"-\" at character 3 cannot stand in a set"},
        ErrorCase{"DigitInASet", "[A1]", 2, "\"1\" at character 3 cannot stand in a set"},
        ErrorCase{"SetNotClosed", "?? [AB ?", 6, "a blank at character 7 cannot stand in a set"},
        ErrorCase{"SetNotClosedAtTheEnd", "?? [AB", 3, "the \"[\" at character 4 has no \"]\""},
        ErrorCase{"HyphenFirst", "-??", 0, "the \"-\" at character 1 has no square before it"},
        ErrorCase{"HyphenLast", "?\?-", 2, "the \"-\" at character 3 has no square after it"},
        ErrorCase{"HyphenBeforeABlank", "?\?- ??", 2,
                  "the \"-\" at character 3 has no square after it"},
        ErrorCase{"HyphenAfterABlank", "?? -??", 3,
                  "the \"-\" at character 4 has no square before it"},
        ErrorCase{"TwoHyphens", "?\?--??", 2, "the \"-\" at character 3 has no square after it"},
        ErrorCase{"SquareFaultBeforeAHyphenFault", "?!-", 1,
                  "\"!\" at character 2 is not a square of a light"},
        ErrorCase{"ParenthesisNotClosed", "(5,5", 0, "the \"(\" at character 1 has no \")\""},
        ErrorCase{"ParenthesisNotOpened", "5,5)", 3,
                  "\")\" at character 4 is not in an enumeration"},
        ErrorCase{"EmptyParentheses", "()", 1, "a number is missing at the end of the light"},
        ErrorCase{"CommaFirst", "(,5)", 1, "\",\" at character 2 is not in an enumeration"},
        ErrorCase{"CommaLast", "5,", 1, "the \",\" at character 2 has no number after it"},
        ErrorCase{"TwoCommas", "5,,5", 1, "the \",\" at character 2 has no number after it"},
        ErrorCase{"HyphenLastInAnEnumeration", "(4-)", 2,
                  "the \"-\" at character 3 has no number after it"},
        ErrorCase{"Zero", "(5,0)", 3, "a word of no squares at character 4"},
        ErrorCase{"LetterInAnEnumeration", "5,A", 1,
                  "the \",\" at character 2 has no number after it"},
        ErrorCase{"LetterAfterANumber", "5A", 1, "\"A\" at character 2 is not in an enumeration"},
        ErrorCase{"TooManySquares", "200,56", 4, "a light holds at most 255 squares"},
        ErrorCase{"HugeNumber", "99999999999999999999999", 0, "a light holds at most 255 squares"}),
    support::ByCaseName());

// 255 squares is the most a light may hold, in either notation: 200 + 55 reaches it exactly, and
// one more "?" is refused.
TEST(Light, AtTheLimit) {
    EXPECT_EQ(Light::Parse("200,55").Squares(), 255u);
    EXPECT_EQ(Light::Parse(std::string(255, '?')).Squares(), 255u);
    EXPECT_THROW(Light::Parse(std::string(256, '?')), PatternError);
}

TEST(Light, FillsASlotWithAWordOfLettersThatItsSquaresAllow) {
    const Light light = Light::Parse("?A??? [^P]O@#?-??");
    EXPECT_TRUE(light.Fills(0, "DAIRY"));
    EXPECT_FALSE(light.Fills(0, "DIRTY"));   // no A second
    EXPECT_FALSE(light.Fills(0, "DAIRYS"));  // too long
    EXPECT_TRUE(light.Fills(1, "ROOMS"));
    // Fails on the first square alone, where [^P] shuts out P; OOMS would fit the other four.
    EXPECT_FALSE(light.Fills(1, "POOMS"));
    EXPECT_FALSE(light.Fills(1, "ROMPS"));  // M is no vowel
    // The last square is "?", yet the apostrophe is refused: a square of a light takes letters
    // only, as the digit in "U2" shows again below.
    EXPECT_FALSE(light.Fills(1, "ROOM'"));
    EXPECT_TRUE(light.Fills(2, "UP"));
    EXPECT_FALSE(light.Fills(2, "U2"));
}

TEST(Light, FilledAnswerKeepsItsBlanksAndHyphens) {
    // Three slots, so Filled gets three words; the comma of the enumeration becomes a blank in the
    // answer and the hyphen stays.
    const Light light = Light::Parse("(3,3-2)");
    const std::vector<std::string_view> words{"THE", "SET", "UP"};
    EXPECT_EQ(light.Filled(words), "THE SET-UP");
}

TEST(Light, FitsLettersCutAtItsSlots) {
    WordList dictionary;
    reference::SetText(dictionary, "DIRTY\nROOM\nDORMITORY\nDIRT\nYROOM\n");
    const WordIndex index(dictionary);
    // Turns the expected words into ranks in slot order. The result of Rank is dereferenced
    // unchecked, so each word given here must be in the dictionary above.
    const auto ranks = [&](std::vector<std::string_view> words) {
        std::vector<std::uint32_t> found;
        for (const std::string_view w : words)
            found.push_back(static_cast<std::uint32_t>(*index.Rank(w)));
        return found;
    };
    EXPECT_EQ(FitLetters(index, Light::Parse("5,4"), "DIRTYROOM"), ranks({"DIRTY", "ROOM"}));
    // The same nine letters cut one place earlier: DIRT and YROOM, the latter listed only so that
    // this cut finds words.
    EXPECT_EQ(FitLetters(index, Light::Parse("4,5"), "DIRTYROOM"), ranks({"DIRT", "YROOM"}));
    EXPECT_EQ(FitLetters(index, Light::Parse("9"), "DORMITORY"), ranks({"DORMITORY"}));
    // A default light makes no cut, so the letters must be one dictionary word as a whole.
    EXPECT_EQ(FitLetters(index, Light(), "DORMITORY"), ranks({"DORMITORY"}));
    // The lengths fit, but the third square asks for T and DIRTY has R there.
    EXPECT_EQ(FitLetters(index, Light::Parse("??T?? ????"), "DIRTYROOM"), std::nullopt);
    // Ten squares for nine letters.
    EXPECT_EQ(FitLetters(index, Light::Parse("5,5"), "DIRTYROOM"), std::nullopt);
    EXPECT_EQ(FitLetters(index, Light(), "DIRTYROOM"), std::nullopt);
}

}  // namespace
}  // namespace quorvel
