// Definitions from WordNet: over the small database in wordnet/ (written by its make_fixture.py)
// and over the installed WordNet 3.0, base forms through the exception lists and the detachment
// rules, the senses' glosses, examples and synonyms, the data missing and WNSEARCHDIR.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "case_names.h"
#include "definitions.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

const std::string kFixture = QUORVEL_WORDNET_FIXTURE;
const std::string kInstalled = "/usr/share/wordnet";

// "RUNNING noun 1, RUN verb 1": each entry's base form, part of speech and number of senses.
std::string Summary(const WordDefinition& found, bool senseCounts = true) {
    std::string summary;
    for (const Entry& entry : found.entries) {
        if (!summary.empty()) summary += ", ";
        summary += entry.baseForm + ' ' + std::string(PartOfSpeechName(entry.partOfSpeech));
        if (senseCounts) summary += ' ' + std::to_string(entry.senses.size());
    }
    return summary;
}

// WNSEARCHDIR set (or unset) for one test, and as it was afterwards.
class ScopedSearchDir {
  public:
    explicit ScopedSearchDir(const char* value) {
        if (const char* was = std::getenv("WNSEARCHDIR")) was_ = was;
        value ? setenv("WNSEARCHDIR", value, 1) : unsetenv("WNSEARCHDIR");
    }
    ~ScopedSearchDir() { was_ ? setenv("WNSEARCHDIR", was_->c_str(), 1) : unsetenv("WNSEARCHDIR"); }

  private:
    std::optional<std::string> was_;
};

// A folder of its own under the system's temporary folder, removed at the end.
class ScratchFolder {
  public:
    explicit ScratchFolder(const std::string& name)
        : path_(fs::temp_directory_path() / (name + '.' + std::to_string(getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    std::string Path() const { return path_.string(); }

  private:
    fs::path path_;
};

struct LookupCase {
    std::string name;
    std::string word;
    std::string summary;  // as Summary gives it
};

void PrintTo(const LookupCase& c, std::ostream* out) {
    *out << c.name << ": " << c.word;
}

class FixtureLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FixtureLookup, FindsTheBaseFormsOfEachPartOfSpeech) {
    Definitions definitions(kFixture);
    EXPECT_EQ(Summary(definitions.Lookup(GetParam().word)), GetParam().summary);
}

INSTANTIATE_TEST_SUITE_P(
    Words, FixtureLookup,
    ::testing::Values(
        LookupCase{"ExceptionList", "GEESE", "GOOSE noun 2"},
        LookupCase{"ExceptionListBesideTheWordItself", "RUNNING",
                   "RUNNING noun 1, RUN verb 1, RUNNING adjective 1"},
        LookupCase{"ExceptionListInTwoParts", "BETTER", "GOOD adjective 2, WELL adverb 1"},
        LookupCase{"RuleDropsS", "DOGS", "DOG noun 2, DOG verb 1"},
        LookupCase{"RuleXesToX", "BOXES", "BOX noun 1"},
        LookupCase{"RuleMenToMan", "WOMEN", "WOMAN noun 1"},
        LookupCase{"RuleIngToE", "BAKING", "BAKE verb 1"},
        LookupCase{"RuleEdToE", "BAKED", "BAKE verb 1"},
        LookupCase{"RuleErDropped", "TALLER", "TALL adjective 1"},
        LookupCase{"RuleEstToE", "LARGEST", "LARGE adjective 1"},
        LookupCase{"SeveralParts", "GOOD", "GOOD adjective 2, GOOD adverb 1"},
        LookupCase{"FirstOfItsFiles", "AARDVARK", "AARDVARK noun 1"},
        LookupCase{"LastOfItsFiles", "ZEBRA", "ZEBRA noun 1"},
        LookupCase{"AnyCase", "gEeSe", "GOOSE noun 2"},
        LookupCase{"BlanksAround", "  ZEBRA ", "ZEBRA noun 1"},
        LookupCase{"CollocationWithABlank", "DOMESTIC DOG", "DOMESTIC DOG noun 1"},
        LookupCase{"CollocationAsWordNetWritesIt", "adult_female", "ADULT FEMALE noun 1"},
        LookupCase{"NotAWord", "THE", ""}, LookupCase{"Empty", "", ""},
        LookupCase{"RuleToAWordNotThere", "ZEBRAING", ""},
        LookupCase{"LongerThanAnyWord", std::string(300, 'A'), ""},
        LookupCase{"ControlCharacter", "DOG\nS", ""}, LookupCase{"Latin1Letters", "\xC9T\xC9", ""}),
    support::ByCaseName());

TEST(FixtureSenses, GlossExamplesAndSynonymsOfEachSense) {
    Definitions definitions(kFixture);
    const WordDefinition dog = definitions.Lookup("DOG");
    ASSERT_EQ(Summary(dog), "DOG noun 2, DOG verb 1");
    const Sense& animal = dog.entries.at(0).senses.at(0);
    EXPECT_EQ(animal.gloss,
              "a member of the genus Canis that has been domesticated by man since prehistoric "
              "times");
    EXPECT_EQ(animal.examples, std::vector<std::string>{"the dog barked all night"});
    EXPECT_EQ(animal.synonyms, (std::vector<std::string>{"DOMESTIC DOG", "CANIS FAMILIARIS"}));
    const Sense& frump = dog.entries.at(0).senses.at(1);
    EXPECT_EQ(frump.examples,
              (std::vector<std::string>{"she got a reputation as a frump", "she's a real dog"}));
    EXPECT_EQ(frump.synonyms, std::vector<std::string>{"FRUMP"});
    EXPECT_EQ(dog.entries.at(1).senses.at(0).synonyms, (std::vector<std::string>{"CHASE", "TAIL"}));
}

TEST(FixtureSenses, GlossesOfEveryShape) {
    Definitions definitions(kFixture);
    // A gloss with a semicolon of its own and parentheses, then an example.
    const Sense box = definitions.Lookup("BOX").entries.at(0).senses.at(0);
    EXPECT_EQ(box.gloss, "a (usually rectangular) container; may have a lid");
    EXPECT_EQ(box.examples, std::vector<std::string>{"he rummaged through a box of spare parts"});
    // No example and no other word.
    const Sense wolf = definitions.Lookup("WOLF").entries.at(0).senses.at(0);
    EXPECT_EQ(wolf.gloss, "any of various predatory carnivorous canine mammals");
    EXPECT_TRUE(wolf.examples.empty());
    EXPECT_TRUE(wolf.synonyms.empty());
    // A quotation with its author.
    EXPECT_EQ(
        definitions.Lookup("JUSTIFICATION").entries.at(0).senses.at(0).examples,
        std::vector<std::string>{"the justification of barbarous means by holy ends - H.J.Muller"});
    // An adjective's word with where it stands, "running(a)": neither a synonym nor in the gloss.
    const Sense running = definitions.Lookup("RUNNING").entries.at(2).senses.at(0);
    EXPECT_EQ(running.gloss, "(of fluids) moving or issuing in a stream");
    EXPECT_TRUE(running.synonyms.empty());
    EXPECT_EQ(definitions.Lookup("WELL").entries.at(0).senses.at(0).synonyms,
              std::vector<std::string>{"GOOD"});
}

TEST(FixtureSenses, BaseFormsInTheirOrder) {
    Definitions definitions(kFixture);
    EXPECT_EQ(definitions.Lookup("RUNNING").BaseForms(),
              (std::vector<std::string>{"RUNNING", "RUN"}));
    EXPECT_TRUE(definitions.Lookup("THE").BaseForms().empty());
}

// The library seeks to the offset an index line names and checks that the line there begins
// with it: every synset line of the fixture must name its own byte offset.
// "WORD 0.70": each neighbour that a test looks for, with its nearness.
std::vector<std::string> NearnessOf(const std::vector<Neighbour>& found,
                                    const std::vector<std::string>& words) {
    std::vector<std::string> nearness;
    for (const std::string& word : words) {
        const auto it = std::find_if(found.begin(), found.end(),
                                     [&](const Neighbour& n) { return n.word == word; });
        std::ostringstream shown;
        shown << word << ' ';
        if (it == found.end()) {
            shown << '-';
        } else {
            shown.precision(2);
            shown << std::fixed << it->nearness;
        }
        nearness.push_back(shown.str());
    }
    return nearness;
}

TEST(FixtureNeighbours, SynonymsGlossWordsAndPointersTwoStepsOut) {
    Definitions definitions(kFixture);
    const std::vector<Neighbour> found =
        definitions.Neighbours(std::vector<std::string>{"Shoplifter"});
    EXPECT_EQ(NearnessOf(found, {"LIFTER", "PILFER", "PURLOIN", "GOODS", "THIEF", "STEALER",
                                 "STEAL", "BELONGINGS", "CRIMINAL", "SHOPLIFTER", "OWNER"}),
              (std::vector<std::string>{
                  "LIFTER 1.00",      // a synonym
                  "PILFER 1.00",      // a derivation, and its synonym
                  "PURLOIN 1.00",     //
                  "GOODS 0.80",       // a word of the gloss, as THIEF is too
                  "THIEF 0.80",       //
                  "STEALER 0.70",     // the hypernym's synonym
                  "STEAL 0.70",       // the derivation's hypernym
                  "BELONGINGS 0.80",  // the derivation's gloss
                  "CRIMINAL 0.56",    // the hypernym's gloss
                  "SHOPLIFTER -",     // the word itself
                  "OWNER -",          // the gloss of the derivation's hypernym: too far
              }));
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                               [](const auto& a, const auto& b) { return a.word < b.word; }));
}

TEST(FixtureNeighbours, ThePhrasesWordsAsACollocation) {
    Definitions definitions(kFixture);
    const std::vector<Neighbour> found =
        definitions.Neighbours(std::vector<std::string>{"MORSE", "CODE"});
    EXPECT_EQ(NearnessOf(found, {"DOTS", "TELEGRAPH", "MORSE", "CODE"}),
              (std::vector<std::string>{"DOTS 0.80", "TELEGRAPH 0.80", "MORSE -", "CODE -"}));
    EXPECT_TRUE(definitions.Neighbours(std::vector<std::string>{"QWERTY"}).empty());
}

TEST(Fixture, EverySynsetIsAtTheOffsetItNames) {
    for (const char* part : {"noun", "verb", "adj", "adv"}) {
        std::ifstream data(kFixture + "/data." + part, std::ios::binary);
        ASSERT_TRUE(data) << part;
        std::string line;
        for (std::streamoff offset = data.tellg(); std::getline(data, line);
             offset = data.tellg()) {
            if (line.starts_with("  ")) continue;
            EXPECT_EQ(std::stol(line.substr(0, 8)), offset) << part << ": " << line;
        }
    }
}

TEST(Opening, NothingIsOpenedBeforeTheFirstLookup) {
    Definitions definitions(kFixture + "/no such folder");  // not looked at yet
    EXPECT_FALSE(definitions.IsOpen());
    Definitions fixture(kFixture);
    EXPECT_FALSE(fixture.IsOpen());
    fixture.Lookup("THE");
    EXPECT_TRUE(fixture.IsOpen());
}

TEST(Opening, MissingDataSaysWhatToInstall) {
    const ScratchFolder empty("quorvel-no-wordnet");
    Definitions definitions(empty.Path());
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            definitions.Lookup("GEESE");
            FAIL() << "no WordNetMissing";
        } catch (const WordNetMissing& e) {
            EXPECT_EQ(std::string(e.what()),
                      "definitions need WordNet's data (the Debian package wordnet-base), which "
                      "is not in " +
                          empty.Path());
        }
    }
    EXPECT_FALSE(definitions.IsOpen());
}

// WordNet's library cannot open without any one of these files.
TEST(Opening, OneFileMissingIsDataMissing) {
    const ScratchFolder partial("quorvel-partial-wordnet");
    for (const auto& file : fs::directory_iterator(kFixture))
        if (file.path().filename() != "adv.exc") fs::copy(file.path(), partial.Path());
    Definitions definitions(partial.Path());
    EXPECT_THROW(definitions.Lookup("GEESE"), WordNetMissing);
}

// After the installed data was open, another owner opens the fixture in its place.
TEST(Opening, AnotherFolderIsOpenedAnew) {
    if (!fs::exists(kInstalled + "/index.noun")) GTEST_SKIP() << "WordNet is not installed";
    EXPECT_EQ(Summary(Definitions(kInstalled).Lookup("GEESE")), "GOOSE noun 3");
    EXPECT_EQ(Summary(Definitions(kFixture).Lookup("GEESE")), "GOOSE noun 2");
}

TEST(SearchDir, WnSearchDirOrDebiansFolder) {
    {
        const ScopedSearchDir set(kFixture.c_str());
        EXPECT_EQ(WordNetDirectory(), kFixture);
        Definitions definitions;
        EXPECT_EQ(definitions.Directory(), kFixture);
        EXPECT_EQ(Summary(definitions.Lookup("GEESE")), "GOOSE noun 2");
    }
    const ScopedSearchDir unset(nullptr);
    EXPECT_EQ(WordNetDirectory(), kInstalled);
    const ScopedSearchDir empty("");
    EXPECT_EQ(WordNetDirectory(), kInstalled);
}

class InstalledLookup : public ::testing::TestWithParam<LookupCase> {};

// Only the base forms and parts of speech: the number of senses is WordNet's to change.
TEST_P(InstalledLookup, FindsTheBaseFormsOfEachPartOfSpeech) {
    if (!fs::exists(kInstalled + "/index.noun")) GTEST_SKIP() << "WordNet is not installed";
    Definitions definitions(kInstalled);
    const WordDefinition found = definitions.Lookup(GetParam().word);
    EXPECT_EQ(Summary(found, false), GetParam().summary);
    for (const Entry& entry : found.entries) {
        ASSERT_FALSE(entry.senses.empty()) << entry.baseForm;
        EXPECT_FALSE(entry.senses[0].gloss.empty()) << entry.baseForm;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Words, InstalledLookup,
    ::testing::Values(
        LookupCase{"ExceptionList", "GEESE", "GOOSE noun"},
        LookupCase{"ExceptionListVerb", "RUNNING", "RUNNING noun, RUN verb, RUNNING adjective"},
        LookupCase{"ExceptionListNounWithF", "WOLVES", "WOLF noun"},
        LookupCase{"ExceptionListTwoBaseForms", "AXES", "AX noun, AXIS noun, AXE verb"},
        LookupCase{"RuleDropsS", "DOGS", "DOG noun, DOG verb"},
        LookupCase{"RuleIesToY", "PONIES", "PONY noun"},
        LookupCase{"RuleIngToE", "BAKING", "BAKING noun, BAKE verb, BAKING adjective"},
        LookupCase{"RuleEstToE", "LARGEST", "LARGE adjective"},
        LookupCase{"FourParts", "WELL", "WELL noun, WELL verb, WELL adjective, WELL adverb"},
        LookupCase{"NotAWord", "THE", ""}),
    support::ByCaseName());

TEST(InstalledSenses, GooseIsABird) {
    if (!fs::exists(kInstalled + "/index.noun")) GTEST_SKIP() << "WordNet is not installed";
    Definitions definitions(kInstalled);
    const WordDefinition geese = definitions.Lookup("GEESE");
    ASSERT_FALSE(geese.entries.empty());
    EXPECT_NE(geese.entries.at(0).senses.at(0).gloss.find("web-footed"), std::string::npos);
}

}  // namespace
}  // namespace quorvel
