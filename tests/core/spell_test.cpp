// The rack search (spell): blanks, repeated letters, the conditions and checking letters, over a
// small dictionary written out here.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "small_dictionary.h"
#include "spell.h"
#include "word_index.h"

namespace quorvel {
namespace {

// BAA is listed twice; A is too short for the default lengths; WH? holds a "?", CROSS-BUN a hyphen
// and \xC9TE an accented capital E.
constexpr const char* kWords =
    "AB\nABA\nBAA\nBAA\nBAT\nTAB\nTABS\nBANANA\nNAAN\nNAB\nWH?\nWHO\nCROSS-BUN\nCROSSBUN\n"
    "\xC9TE\nETE\nA\n";

std::vector<std::string> ShownWords(const WordIndex& index, const SpellQuery& query) {
    std::vector<std::string> shown;
    Spell(index, query, [&shown](const SpelledWord& found) { shown.emplace_back(found.shown); });
    return shown;
}

struct SpellCase {
    std::string name;
    std::string pool;
    bool blanks = false;
    bool all = false;
    std::string contains;
    LengthRange lengths = kSpellDefaultLengths;
    std::optional<std::string> pattern;
    std::vector<std::string> shown;  // what is found, in order, blanks in lower case
};

void PrintTo(const SpellCase& c, std::ostream* out) {
    *out << c.name << ": pool \"" << c.pool << "\"" << (c.blanks ? " blanks" : "")
         << (c.all ? " all" : "") << " contains \"" << c.contains << "\" min " << c.lengths.min
         << " max " << c.lengths.max << (c.pattern ? " pattern \"" + *c.pattern + "\"" : "");
}

class SpellTraps : public ::testing::TestWithParam<SpellCase> {};

TEST_P(SpellTraps, FindsExactly) {
    const WordIndex index(fakes::SmallDictionary(kWords));
    const SpellCase& c = GetParam();
    const SpellQuery query{.pool = c.pool,
                           .blanks = c.blanks,
                           .all = c.all,
                           .contains = c.contains,
                           .lengths = c.lengths,
                           .pattern = c.pattern};
    EXPECT_EQ(ShownWords(index, query), c.shown);
    EXPECT_EQ(CountSpelled(index, query), c.shown.size());
}

SpellCase Case(std::string name, std::string pool, std::vector<std::string> shown) {
    SpellCase c;
    c.name = std::move(name);
    c.pool = std::move(pool);
    c.shown = std::move(shown);
    return c;
}
SpellCase WithBlanks(SpellCase c) {
    c.blanks = true;
    return c;
}
SpellCase All(SpellCase c) {
    c.all = true;
    return c;
}
SpellCase Pattern(SpellCase c, std::string pattern) {
    c.pattern = std::move(pattern);
    return c;
}
SpellCase Contains(SpellCase c, std::string contains) {
    c.contains = std::move(contains);
    return c;
}
SpellCase Lengths(SpellCase c, std::size_t shortest, std::size_t longest) {
    c.lengths = {shortest, longest};
    return c;
}

INSTANTIATE_TEST_SUITE_P(
    Racks, SpellTraps,
    ::testing::Values(
        // Longest first, then in word order; each letter as often as the pool has it, so BANANA
        // (three A) is not spelled from two A; BAA, listed twice, comes once.
        Case("RepeatedLettersCountEachCopy", "BAANN", {"NAAN", "ABA", "BAA", "NAB", "AB"}),
        WithBlanks(Case("BlankMakesUpTheThirdA", "BAANN?",
                        {"BANANa", "NAAN", "ABA", "BAA", "BAt", "NAB", "tAB", "AB"})),
        WithBlanks(Case("TwoBlanks", "B??", {"aBa", "Baa", "Bat", "naB", "taB", "aB"})),
        // The pool's own A covers the first A of BAA and ABA, the blank the second.
        WithBlanks(Case("BlankForALetterThePoolHolds", "AB?",
                        {"ABa", "BAa", "BAt", "nAB", "tAB", "AB"})),
        All(WithBlanks(Case("AllWithBlanks", "AB?", {"ABa", "BAa", "BAt", "nAB", "tAB"}))),
        All(Case("AllWithoutBlanks", "BAT", {"BAT", "TAB"})),
        // The pattern's A is on the board: the pool has none.
        Pattern(Case("PatternLettersAreNotTakenFromThePool", "BT", {"BAT", "TAB"}), "?A?"),
        Pattern(WithBlanks(Case("PatternWithABlank", "B?", {"BAa", "BAt", "nAB", "tAB"})), "?A?"),
        All(Pattern(Case("PatternAllFillsEverySquare", "BT", {"BAT", "TAB"}), "?A?")),
        All(Pattern(Case("PatternAllWithATileLeftOver", "BTS", {}), "?A?")),
        Lengths(Pattern(Case("PatternLongerThanMaxFindsNothing", "BT", {}), "?A?"), 2, 2),
        // Crossword patterns: a run's characters and the squares that choose are spelled from the
        // pool; the board's A here is the last one.
        Pattern(Case("RunIsSpelledFromThePool", "BANAN", {"BANANA", "ABA", "BAA"}), "*A"),
        Pattern(WithBlanks(Case("RunWithABlank", "BNNA?", {"BANaNA", "ABA", "BAA"})), "*A"),
        All(Pattern(Case("RunWithAllUsesEveryTile", "AB", {"ABA", "BAA"}), "*A")),
        Pattern(Case("SetSquaresAreSpelledFromThePool", "BT", {"BAT"}), "[BT]A[^B]"),
        Pattern(Case("VowelAndConsonantSquaresAreSpelledFromThePool", "AAB", {"ABA"}), "@#?"),
        Contains(WithBlanks(Case("ContainsARepeatedLetter", "BAANN?",
                                 {"BANANa", "NAAN", "ABA", "BAA"})),
                 "AA"),
        Contains(Case("ContainsALetterNoWordHoldsTwice", "BAANNT", {}), "TT"),
        Lengths(WithBlanks(Case("MinAndMax", "BAANN?",
                                {"NAAN", "ABA", "BAA", "BAt", "NAB", "tAB"})),
                3, 4),
        Lengths(Case("MinOneFindsOneLetterWords", "A", {"A"}), 1, 25),
        Lengths(Case("MaxBelowMinFindsNothing", "BAANN", {}), 4, 3),
        Case("QuestionMarkIsATileWithoutBlanks", "WH?", {"WH?"}),
        WithBlanks(Case("QuestionMarkIsABlankWithBlanks", "WH?", {"WH?", "WHo"})),
        // An accented E is a tile of its own; a blank that covers it shows its lower case.
        Case("AccentedLetterIsATileOfItsOwn", "ETE", {"ETE"}),
        WithBlanks(Case("BlankCoversAnAccentedLetter", "ET?", {"ETe", "\xE9TE"})),
        Case("HyphenNeedsATile", "CROSSBUN", {"CROSSBUN"}),
        WithBlanks(Case("BlankCoversAHyphen", "CROSSBUN?", {"CROSS-BUN", "CROSSBUN", "NaB", "aB"})),
        Case("EmptyPool", "", {})),
    support::ByCaseName());

TEST(Spell, WordIsTheDictionarysAndShownMarksTheBlanks) {
    const WordIndex index(fakes::SmallDictionary("BAA\n\xC9TE\n"));
    SpellQuery query;
    query.pool = "ABE??";
    query.blanks = true;
    std::vector<std::pair<std::string, std::string>> found;
    const std::size_t count = Spell(index, query, [&](const SpelledWord& w) {
        found.emplace_back(w.word, w.shown);
        EXPECT_EQ(index.Word(w.rank), w.word);
    });
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{{"BAA", "BAa"},
                                                                       {"\xC9TE", "\xE9tE"}}));
}

}  // namespace
}  // namespace quorvel
