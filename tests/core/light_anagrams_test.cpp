// Anagrams into a light: the slots' lengths and squares, the light's order and word order, a word
// in two slots, the letters that must number the squares, and the sink's stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "light_anagrams.h"
#include "phrase.h"
#include "small_dictionary.h"

namespace quorvel {
namespace {

using Answers = std::vector<std::string>;

// Unsorted on purpose. MOOD and DOOM have the same letters; TRIP and MOOD can change places.
constexpr const char* kWords =
    "ROOM\nDIRTY\nDORMITORY\nMOOD\nDOOM\nTRIP\nDIRT\nYROOM\nTOY\nTO\nY\nTOT\nDON'T\nDONT\nA\n";

// The index is built on the first call and then shared by the tests, so a rank given by one search
// can be turned back into its word through any later call.
const WordIndex& Index() {
    static const WordIndex index(fakes::SmallDictionary(kWords));
    return index;
}

// Runs one search and returns its answers as text, in the order the sink got them. The default
// limit lies far above the longest list expected here, four answers, so only a test that passes a
// smaller one stops the search.
Answers Found(std::string_view letters, std::string_view light, std::size_t stopAfter = 1000) {
    const Light parsed = Light::Parse(light);
    Answers found;
    FindLightAnagrams(Index(), letters, parsed, [&](std::span<const std::uint32_t> ranks) {
        std::vector<std::string_view> words;
        for (const std::uint32_t rank : ranks)
            words.push_back(Index().Word(rank));
        // The light supplies the separators: TOY and TO come out as "TOY-TO" for 3-2, but two
        // words come out with a space between them for 2,2.
        found.push_back(parsed.Filled(words));
        // The answer is stored before the count is compared, so with stopAfter 3 the third answer
        // is kept and the sink returns false on it.
        return found.size() < stopAfter;
    });
    return found;
}

struct LightCase {
    std::string name;
    std::string letters;
    std::string light;
    Answers answers;  // in the order given
};

using support::PrintTo;

class IntoALight : public ::testing::TestWithParam<LightCase> {};

TEST_P(IntoALight, GivesEachAnswerInWordOrder) {
    EXPECT_EQ(Found(GetParam().letters, GetParam().light), GetParam().answers);
}

// DIRTYROOM has nine letters, so (4,4) with eight squares and (5,5) with ten give nothing; (7,2)
// adds up to nine, but the list has no word of seven letters. In SquaresOfTheLastSlot, [^DT] bars
// TRIP and DOOM from the second slot, which leaves TRIP MOOD of the four answers. TOTO uses TO
// twice though it is listed once.
INSTANTIATE_TEST_SUITE_P(
    Lights, IntoALight,
    ::testing::Values(
        LightCase{"OneWord", "DIRTY ROOM", "9", {"DORMITORY"}},
        LightCase{"TwoWordsInTheLightsOrder", "DIRTYROOM", "(5,4)", {"DIRTY ROOM", "YROOM DIRT"}},
        LightCase{"OtherCut", "DIRTYROOM", "(4,5)", {"DIRT YROOM", "ROOM DIRTY"}},
        LightCase{"EachPlaceInWordOrder",
                  "MOODTRIP",
                  "4,4",
                  {"DOOM TRIP", "MOOD TRIP", "TRIP DOOM", "TRIP MOOD"}},
        LightCase{"SquaresChoose", "MOODTRIP", "?O?? ????", {"DOOM TRIP", "MOOD TRIP"}},
        LightCase{"SquaresOfTheLastSlot", "MOODTRIP", "???? [^DT]???", {"TRIP MOOD"}},
        LightCase{"AWordInTwoSlots", "TOTO", "2,2", {"TO TO"}},
        LightCase{"Hyphenated", "TOYTO", "3-2", {"TOY-TO"}},
        LightCase{"ThreeSlots", "TOYTOT", "2,1,3", {"TO Y TOT"}},
        LightCase{"PunctuationPassedOver", "TO-Y, TO!", "(3,2)", {"TOY TO"}},
        LightCase{"WordsOfLettersAlone", "DONT", "4", {"DONT"}},
        LightCase{"TooFewSquares", "DIRTYROOM", "(4,4)", {}},
        LightCase{"TooManySquares", "DIRTYROOM", "(5,5)", {}},
        LightCase{"NoWordOfALength", "DIRTYROOM", "(7,2)", {}}),
    support::ByCaseName());

TEST(LightAnagrams, SinkStopsTheSearch) {
    EXPECT_EQ(Found("MOODTRIP", "4,4", 3), (Answers{"DOOM TRIP", "MOOD TRIP", "TRIP DOOM"}));
    const LightAnagramOutcome outcome =
        FindLightAnagrams(Index(), "MOODTRIP", Light::Parse("4,4"),
                          [](std::span<const std::uint32_t>) { return false; });
    // The anagram on which the sink returned false is counted too.
    EXPECT_EQ(outcome.anagrams, 1u);
    EXPECT_TRUE(outcome.stopped);
}

// The phrase anagrams' query with a light: the same anagrams, its conditions and its stop.
TEST(LightAnagrams, ThroughThePhraseQuery) {
    const auto found = [](std::string_view contains, std::optional<std::uint64_t> limit) {
        const PhraseQuery query{.letters = "MOODTRIP",
                                .contains = std::string(contains),
                                .limit = limit,
                                .light = Light::Parse("4,4")};
        std::vector<std::string> lines;
        const PhraseOutcome outcome =
            FindPhraseAnagrams(Index(), query, [&lines](const PhraseAnagram& anagram) {
                EXPECT_EQ(Index().Word(anagram.ranks[1]), anagram.words[1]);
                // Joined with a space, as the light 4,4 joins its words, so these lines can be
                // compared with those of Found.
                lines.push_back(std::string(anagram.words[0]) + ' ' +
                                std::string(anagram.words[1]));
                return true;
            });
        EXPECT_EQ(outcome.anagrams, lines.size());
        return lines;
    };
    EXPECT_EQ(found("", std::nullopt), Found("MOODTRIP", "4,4"));
    // The condition drops MOOD TRIP and TRIP MOOD and leaves the other two in their order.
    EXPECT_EQ(found("DOOM", std::nullopt), (Answers{"DOOM TRIP", "TRIP DOOM"}));
    EXPECT_EQ(found("NOSUCH", std::nullopt), Answers{});
    EXPECT_EQ(found("", 1), (Answers{"DOOM TRIP"}));
}

}  // namespace
}  // namespace quorvel
