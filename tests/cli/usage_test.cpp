// quorvel-find's usage text and manual page say the numbers that the rules hold: a limit changed in
// the core shows here until both texts follow it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <algorithm>
#include <cctype>

#include "dictionary.h"
#include "file_bytes.h"
#include "find_commands.h"
#include "find_request.h"
#include "levels.h"
#include "query_rules.h"
#include "usage.h"

namespace quorvel {
namespace {

std::string N(std::size_t n) {
    return std::to_string(n);
}

// What both texts must say, each phrase built from the rule it states.
std::vector<std::string> RulePhrases() {
    return {
        N(WordListSet::kFirstGroup) + " to " + N(WordListSet::kLastGroup) + " letters",
        "first " + N(kLetterPoolLimit) + " characters",
        "at most " + N(kSpellTextLimit),
        "1 to " + N(kSpellTextLimit),
        "1 to " + N(kPhraseLetterLimit),
        N(kFileSizeLimit >> 30) + " GiB",
        N(kFileHeadLength >> 10) + " KiB",
        "one of " + LevelsNamed(),
    };
}

std::string ManualPage() {
    std::ifstream file(QUORVEL_MAN_PAGE);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(UsageText, SaysTheNumbersOfTheRules) {
    for (const std::string& phrase : RulePhrases())
        EXPECT_NE(kUsage.find(phrase), std::string_view::npos) << phrase;
    EXPECT_NE(
        kUsage.find("defaults " + N(kSpellDefaultMinLength) + " and " + N(kSpellDefaultMaxLength)),
        std::string_view::npos);
    EXPECT_NE(kUsage.find("default " + N(kPhraseDefaultMaxWords) + ")"), std::string_view::npos);
    EXPECT_NE(kUsage.find("default " + N(kPhraseDefaultMinLength) + ")"), std::string_view::npos);
}

TEST(ManualPage, SaysTheNumbersOfTheRules) {
    const std::string page = ManualPage();
    ASSERT_FALSE(page.empty()) << QUORVEL_MAN_PAGE;
    for (const std::string& phrase : RulePhrases())
        EXPECT_NE(page.find(phrase), std::string::npos) << phrase;
    EXPECT_NE(
        page.find("by default " + N(kSpellDefaultMinLength) + " and " + N(kSpellDefaultMaxLength)),
        std::string::npos);
    EXPECT_NE(page.find("by default " + N(kPhraseDefaultMaxWords) + "."), std::string::npos);
    EXPECT_NE(page.find("by default " + N(kPhraseDefaultMinLength) + "."), std::string::npos);
}

// Whether `text` names `option` as a whole word: --min, not only --min-length.
bool Mentions(std::string_view text, std::string_view option) {
    for (std::size_t at = text.find(option); at != std::string_view::npos;
         at = text.find(option, at + 1)) {
        const std::size_t end = at + option.size();
        if (end == text.size() || (text[end] != '-' && !std::isalpha(text[end]))) return true;
    }
    return false;
}

bool Named(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Each command's options are options of the table, none of those that go with every command; each
// of the others goes with some command; and the usage text names every option.
TEST(Options, EachGoesWithTheCommandsThatListItAndIsInTheUsageText) {
    const std::vector<std::string_view> options = OptionNames();
    std::vector<std::string_view> listed;
    for (const CommandOptions& command : CommandTable()) {
        for (const std::string_view option : command.options) {
            EXPECT_TRUE(Named(options, option)) << command.command << " " << option;
            EXPECT_FALSE(GoesWithAnyCommand(option)) << command.command << " " << option;
            listed.push_back(option);
        }
        EXPECT_NE(kUsage.find("  " + std::string(command.command) + " "), std::string_view::npos)
            << command.command;
    }
    for (const std::string_view option : options) {
        EXPECT_TRUE(GoesWithAnyCommand(option) || Named(listed, option)) << option;
        EXPECT_TRUE(Mentions(kUsage, option)) << option;
    }
}

}  // namespace
}  // namespace quorvel
