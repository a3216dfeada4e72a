// The cryptic devices over a small dictionary: what each reads in a clue text and what it leaves
// (a word of the text is not hidden, a palindrome is no reversal, the fodder is not its own
// anagram), answers fitted to a light, and the sums of letters of subtraction and addition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "cryptic.h"
#include "small_dictionary.h"

namespace quorvel {
namespace {

// Unsorted on purpose.
constexpr const char* kWords =
    "MYTH\nTHRONE\nONE\nBANG\nPET\nANT\nWED\nRATS\nSTAR\nTSAR\nGOD\nDOG\nLEVEL\nDORMITORY\nDIRTY\n"
    "ROOM\nAPPLE\nNUT\nTREE\nART\nTAR\n";

// The index is built on the first call and then shared by the tests that use it. A rank in an
// answer is a position in this one index, so Shown must look words up here and nowhere else.
const WordIndex& Index() {
    static const WordIndex index(fakes::SmallDictionary(kWords));
    return index;
}

// "ANSWER WORDS <- source", one an answer.
std::vector<std::string> Shown(const std::vector<CrypticAnswer>& answers) {
    // Each word is followed by a blank, which also parts the last one from the arrow: the ranks of
    // RATS and GOD with the source "DOG STAR" give "RATS GOD <- DOG STAR".
    std::vector<std::string> shown;
    for (const CrypticAnswer& a : answers) {
        std::string line;
        for (const std::uint32_t rank : a.ranks)
            line += std::string(Index().Word(rank)) + ' ';
        shown.push_back(line + "<- " + a.source);
    }
    return shown;
}

struct DeviceCase {
    std::string name;
    Device device;
    std::string text;
    std::string light;  // empty: none
    std::vector<std::string> answers;
};

using support::PrintTo;

class Devices : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(Devices, ReadTheirAnswersInTheText) {
    const DeviceCase& c = GetParam();
    // An empty string stands for no light and is never parsed; the default Light takes its place.
    const Light light = c.light.empty() ? Light() : Light::Parse(c.light);
    std::vector<CrypticAnswer> found;
    // Anagrams are handed over one at a time through a callback, the other devices' answers as a
    // whole vector. The callback returns true after each answer, since a case such as STAR expects
    // a second one after the first.
    if (c.device == Device::Anagram) {
        FindFodderAnagrams(Index(), ClueText(c.text), light, [&found](const CrypticAnswer& a) {
            found.push_back(a);
            return true;
        });
    } else {
        found = FindDevice(Index(), c.device, ClueText(c.text), light);
    }
    // Whole vectors are compared, so a missing answer, an extra one or another order fails the
    // case.
    EXPECT_EQ(Shown(found), c.answers);
}

// Capitals in an expected source mark the letters used: "laG NAB" read from its end gives B, A, N,
// G. For the light (4,3), DOG STAR backwards is RATSGOD, cut after four letters into RATS and GOD.
INSTANTIATE_TEST_SUITE_P(
    Cases, Devices,
    ::testing::Values(
        DeviceCase{"HiddenCrossesABreak", Device::Hidden, "MY THRONE", "", {"MYTH <- MY THrone"}},
        DeviceCase{"HiddenReversed", Device::HiddenReversed, "LAG NAB", "", {"BANG <- laG NAB"}},
        DeviceCase{"HiddenPassesOverPunctuation",
                   Device::Hidden,
                   "MY, T-HRONE!",
                   "",
                   {"MYTH <- MY T Hrone"}},
        DeviceCase{"AlternateOddAndEven", Device::Alternate, "PLEATS", "", {"PET <- PlEaTs"}},
        DeviceCase{"AlternateOverWords", Device::Alternate, "AS ROTE", "", {"ART <- As RoTe"}},
        DeviceCase{
            "FirstLetters", Device::FirstLetters, "APPLE NUT TREE", "", {"ANT <- Apple Nut Tree"}},
        DeviceCase{"LastLetters", Device::LastLetters, "SAW PALE END", "", {"WED <- saW palE enD"}},
        DeviceCase{"ReversalOfEachRun",
                   Device::Reversal,
                   "DOG STAR LEVEL",
                   "",
                   {"GOD <- DOG", "RATS <- STAR"}},
        DeviceCase{
            "ReversalIntoALight", Device::Reversal, "DOG STAR", "(4,3)", {"RATS GOD <- DOG STAR"}},
        DeviceCase{"AnagramIntoALight",
                   Device::Anagram,
                   "SURPRISINGLY DIRTY ROOM",
                   "9",
                   {"DORMITORY <- DIRTY ROOM"}},
        DeviceCase{"AnagramOfEachRunButItself",
                   Device::Anagram,
                   "STAR",
                   "",
                   {"RATS <- STAR", "TSAR <- STAR"}},
        DeviceCase{"AnagramIntoSquares", Device::Anagram, "A STAR", "T???", {"TSAR <- STAR"}}),
    support::ByCaseName());

TEST(Cryptic, TextWordsAreRunsOfLettersAndApostrophes) {
    const ClueText text("I'M TO-DAY, 3 (TESTS') '");
    // Four words: I'M, TO, DAY and TESTS'. The hyphen parts two of them, while the digit and the
    // lone apostrophe make none.
    ASSERT_EQ(text.WordCount(), 4u);
    EXPECT_EQ(text.Shown(0), "I'M");
    EXPECT_EQ(text.LettersOf(0), "IM");
    EXPECT_EQ(text.Shown(3), "TESTS'");
    EXPECT_EQ(text.Letters(), "IMTODAYTESTS");
    // Start counts in the joined letters, not in the text: IM and TO take places 0 to 3, so DAY
    // begins at 4.
    EXPECT_EQ(text.Start(2), 4u);
}

struct SumCase {
    std::string name;
    std::string letters, plus, minus;
    std::string sum;  // empty: refused
};

class LetterSums : public ::testing::TestWithParam<SumCase> {};

TEST_P(LetterSums, AddThenTakeOut) {
    const SumCase& c = GetParam();
    // An empty sum means an exception is expected, so a case cannot ask for a result with no
    // letters left.
    if (c.sum.empty()) {
        EXPECT_THROW(AddAndTakeLetters(c.letters, c.plus, c.minus), MissingLetters);
    } else {
        EXPECT_EQ(AddAndTakeLetters(c.letters, c.plus, c.minus), c.sum);
    }
}

// TakesWhatItAdded fixes the order of the steps: ABC has no D to give up until the added one makes
// it ABCD. In PunctuationPassedOver the marks among the letters to take are ignored, but the
// question mark in CAT? stays in the sum.
INSTANTIATE_TEST_SUITE_P(
    Sums, LetterSums,
    ::testing::Values(SumCase{"TakesWhereItLastStands", "POOL", "", "O", "POL"},
                      SumCase{"Adds", "ABC", "D E", "", "ABCDE"},
                      SumCase{"TakesWhatItAdded", "ABC", "D", "D", "ABC"},
                      SumCase{"PunctuationPassedOver", "CAT?", "", "C-A!", "T?"},
                      SumCase{"TooFew", "POOL", "", "OOO", ""},
                      SumCase{"NotThere", "CAT", "", "CATS", ""}),
    support::ByCaseName());

TEST(Cryptic, MissingLetterIsNamed) {
    try {
        // S is the one letter of CAST that CAT lacks, so the letter named does not depend on the
        // order in which they are taken.
        AddAndTakeLetters("CAT", "", "CAST");
        FAIL() << "taken";
    } catch (const MissingLetters& e) {
        EXPECT_EQ(e.Letter(), 'S');
    }
}

}  // namespace
}  // namespace quorvel
