// Hooks: the characters that make a dictionary word before or after a word, over a small
// dictionary written out here.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "case_names.h"
#include "hooks.h"
#include "small_dictionary.h"
#include "word_index.h"

namespace quorvel {
namespace {

// BAT is listed twice; -AT, AT' and \xC9AT hook AT with a hyphen, an apostrophe and an accented
// capital E.
constexpr const char* kWords =
    "AT\nBAT\nBAT\nCAT\nATE\nATS\nAT'\n-AT\n\xC9"
    "AT\nCATS\nSCAT\n";

struct HooksCase {
    std::string name;
    std::string word;
    std::string before;
    std::string after;
};

void PrintTo(const HooksCase& c, std::ostream* out) {
    *out << c.name << ": \"" << c.word << "\"";
}

class HooksTable : public ::testing::TestWithParam<HooksCase> {};

TEST_P(HooksTable, FindsEachCharacterOnce) {
    const WordIndex index(fakes::SmallDictionary(kWords));
    const Hooks hooks = FindHooks(index, GetParam().word);
    EXPECT_EQ(hooks.before, GetParam().before);
    EXPECT_EQ(hooks.after, GetParam().after);
}

// In the word order of the words they make: -AT (the hyphen passed over at first) before BAT,
// \xC9AT beside EAT, after CAT; AT' before ATE.
INSTANTIATE_TEST_SUITE_P(Words, HooksTable,
                         ::testing::Values(HooksCase{"AnyCharacterHooks", "AT", "-BC\xC9", "'ES"},
                                           HooksCase{"BothSides", "CAT", "S", "S"},
                                           HooksCase{"NotItselfAWord", "ATS", "C", ""},
                                           HooksCase{"LongestWordHasNone", "SCAT", "", ""},
                                           HooksCase{"NoneAtAll", "XYZ", "", ""},
                                           HooksCase{"EmptyWord", "", "", ""}),
                         support::ByCaseName());

}  // namespace
}  // namespace quorvel
