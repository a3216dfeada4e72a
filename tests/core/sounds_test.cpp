// The pronouncing dictionary: homophones over the small dictionary in cmudict/ (two readings of a
// word, a reading listed twice, a line without one, CR LF ends) and over the installed one, read
// at the first lookup, and missing; the SoundsLike device against its plain model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "case_names.h"
#include "file_bytes.h"
#include "plain_crossword.h"
#include "small_dictionary.h"
#include "sounds.h"

namespace quorvel {
namespace {

using Words = std::vector<std::string>;

// Looks up homophones through Pronunciations, which is made from a directory and reads its
// dictionary when first asked. The lookups are checked by themselves against written answers, then
// through FindSoundsLike, which joins them with a word index, a clue and a light. For that device
// the same clue goes to a plain reference model that gets the raw text of the dictionary, and both
// lists of answers must be equal, order included. Tests that need the installed dictionary skip
// themselves where it is missing.
const std::string kFixture = QUORVEL_CMUDICT_FIXTURE;

struct SoundsCase {
    std::string name;
    std::string word;
    Words alike;
};

using support::PrintTo;

class FixtureSounds : public ::testing::TestWithParam<SoundsCase> {};

// The lists are compared whole, so the order counts and the word asked for must not be among its
// own homophones.
TEST_P(FixtureSounds, GivesTheOtherWordsOfEachReading) {
    Pronunciations sounds(kFixture);
    EXPECT_EQ(sounds.SoundsLike(GetParam().word), GetParam().alike);
}

// READ gives both RED and REED, one for each reading, but REED gives only READ: likeness is not
// carried on through a word's other reading. The last two cases matter to a lookup that halves the
// dictionary: in plain byte order the apostrophe of ONE'S comes before the bracket of ONE(2), the
// reverse of the dictionary's order.
INSTANTIATE_TEST_SUITE_P(
    Words, FixtureSounds,
    ::testing::Values(SoundsCase{"OneReading", "RIGHT", {"RITE", "WRIGHT", "WRITE"}},
                      SoundsCase{"EitherReading", "READ", {"RED", "REED"}},
                      SoundsCase{"AnotherWordsSecondReading", "REED", {"READ"}},
                      SoundsCase{"ApostrophesInWords", "UM", {"'EM", "I'M"}},
                      SoundsCase{"AnyCase", "wRiTe", {"RIGHT", "RITE", "WRIGHT"}},
                      SoundsCase{"NoOtherWord", "STAR", {}},
                      SoundsCase{"UnknownWord", "QUORVEL", {}},
                      SoundsCase{"LineWithoutAReading", "BARE", {}},
                      SoundsCase{"ReadingNumberIsNoWord", "RITE(2)", {}},
                      // The dictionary's order: ONE(2) before ONE'S.
                      SoundsCase{"WordBeforeItsNumberedReading", "ONE", {"WON"}},
                      SoundsCase{"WordAfterANumberedReading", "ONE'S", {"ONES"}}),
    support::ByCaseName());

// Making the object must stay cheap, so it is IsLoaded that is checked on both sides of the first
// lookup; the answer itself is of no interest here.
TEST(Sounds, ReadsTheFileAtTheFirstLookupOnly) {
    Pronunciations sounds(kFixture);
    EXPECT_FALSE(sounds.IsLoaded());
    sounds.SoundsLike("TO");
    EXPECT_TRUE(sounds.IsLoaded());
}

TEST(Sounds, MissingDictionarySaysWhatToInstall) {
    Pronunciations sounds(kFixture + "/nowhere");
    // The second attempt shows that a failed load is not remembered as an empty dictionary: it
    // throws again with the same message, and IsLoaded stays false afterwards.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            sounds.SoundsLike("RIGHT");
            FAIL() << "found";
        } catch (const PronunciationsMissing& e) {
            EXPECT_EQ(std::string(e.what()),
                      "homophones need the CMU pronouncing dictionary (the Debian package "
                      "pocketsphinx-en-us), which is not in " +
                          kFixture + "/nowhere");
        }
    }
    EXPECT_FALSE(sounds.IsLoaded());
}

TEST(Sounds, DirectoryFromTheEnvironment) {
    const char* was = std::getenv("QUORVEL_CMUDICT_DIR");
    // The value is copied into a string because setenv and unsetenv may invalidate the pointer
    // that getenv gave.
    const std::optional<std::string> saved = was ? std::optional<std::string>(was) : std::nullopt;
    setenv("QUORVEL_CMUDICT_DIR", kFixture.c_str(), 1);
    EXPECT_EQ(PronunciationsDirectory(), kFixture);
    unsetenv("QUORVEL_CMUDICT_DIR");
    EXPECT_EQ(PronunciationsDirectory(), "/usr/share/pocketsphinx/model/en-us");
    // The environment belongs to the whole process, so later tests would see a change left behind.
    // If the variable was not set before, the unsetenv above has already restored that. The checks
    // are EXPECT and not ASSERT, so a failure still reaches this line.
    if (saved) setenv("QUORVEL_CMUDICT_DIR", saved->c_str(), 1);
}

TEST(Sounds, InstalledDictionary) {
    Pronunciations sounds("/usr/share/pocketsphinx/model/en-us");
    try {
        const Words alike = sounds.SoundsLike("RIGHT");
        // Only these three are looked for, as the installed dictionary may list further
        // homophones.
        for (const char* word : {"RITE", "WRIGHT", "WRITE"})
            EXPECT_NE(std::find(alike.begin(), alike.end(), word), alike.end()) << word;
    } catch (const PronunciationsMissing&) {
        GTEST_SKIP() << "pocketsphinx-en-us is not installed";
    }
}

// The readings of a word are found by halving the dictionary: over the installed one, the device
// finds what a reading of every line finds, for words of all sorts.
TEST(Sounds, InstalledDictionaryAgreesWithThePlainModel) {
    const std::string folder = "/usr/share/pocketsphinx/model/en-us";
    std::string readings;
    // Reading the file first also settles whether it is installed, so the lookups further down
    // need no handler of their own.
    try {
        readings = ReadFileBytes(folder + "/cmudict-en-us.dict");
    } catch (const FileError&) {
        GTEST_SKIP() << "pocketsphinx-en-us is not installed";
    }
    const WordList dictionary = fakes::SmallDictionary(
        "AYE\nEYE\nI\nKNOW\nNO\nONE\nONES\nRED\nREED\nRIGHT\nRITE\nTWO\nWON\nWRITE\nZZZ\n");
    const WordIndex index(dictionary);
    Pronunciations sounds(folder);
    // The words try the edges of the search: an apostrophe at the front, one inside, a full stop
    // to be stripped, and words that differ only in their ending, ONE'S and ONE.
    const char* text = "'BOUT I'M ONE'S ONE. RIGHT ZYZZYVA'S NO";
    std::vector<reference::PlainAnswer> found;
    for (const CrypticAnswer& a : FindSoundsLike(index, sounds, ClueText(text), Light()))
        found.push_back({{std::string(index.Word(a.ranks[0]))}, a.source});
    EXPECT_EQ(found, reference::PlainSoundsLike(dictionary, readings, text, std::nullopt));
    // Two empty lists would agree as well, so the comparison above proves something only if there
    // are answers.
    EXPECT_FALSE(found.empty());
}

TEST(Sounds, DeviceAgreesWithItsPlainModel) {
    const WordList dictionary =
        fakes::SmallDictionary("I'M\nKNOW\nRED\nREED\nRITE\nTOO\nTWO\nUM\nWRIGHT\nWRITE\nYOU\n");
    const WordIndex index(dictionary);
    const std::string readings = ReadFileBytes(kFixture + "/cmudict-en-us.dict");
    Pronunciations sounds(kFixture);
    // Each text meets each light, 25 pairs in all, among them the empty clue. Of the homophones of
    // RIGHT, RITE alone has four letters, and WRITE alone is a W with four letters after it;
    // WRIGHT is one too long for both.
    for (const char* text : {"RIGHT", "I'M TO READ, RIGHT?", "NO UM", "", "STAR!"}) {
        for (const char* light : {"", "4", "(3)", "W????", "2,1"}) {
            std::vector<reference::PlainAnswer> found;
            // The empty string stands for no light and is never parsed: the device gets a default
            // Light, and the plain model below gets nullopt.
            const Light parsed = *light ? Light::Parse(light) : Light();
            for (const CrypticAnswer& a : FindSoundsLike(index, sounds, ClueText(text), parsed)) {
                // The answer is added with no words first, then filled from its ranks, since a
                // light such as 2,1 can ask for more than one word.
                found.push_back({{}, a.source});
                for (const std::uint32_t rank : a.ranks)
                    found.back().words.emplace_back(index.Word(rank));
            }
            const auto plain = *light ? reference::PlainParseLight(light) : std::nullopt;
            EXPECT_EQ(found, reference::PlainSoundsLike(dictionary, readings, text, plain))
                << text << " into " << light;
        }
    }
}

}  // namespace
}  // namespace quorvel
