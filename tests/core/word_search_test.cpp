// The word searches: the pattern search, the fragment search and the lines they give, over a small
// dictionary with the traps and over the built-in word list.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "dictionary.h"
#include "plain_word_list.h"
#include "word_index.h"
#include "word_search.h"

namespace quorvel {
namespace {

using Words = std::vector<std::string>;

// 300 characters: its first 255 end with ON, the whole entry does not.
const std::string kLong = std::string(253, 'Z') + "ON" + std::string(45, 'A');
const std::string kLongCut = kLong.substr(0, 255);

// In word order, as the dictionary holds it after a load: the empty entry first, "?" before the
// letters, CROSS-BUN among the CROSSB... words, the two LEMONs side by side.
const Words kTraps = {"",      "BONE",  "C?T", "CAT", "CROSS-BUN", "CUT",
                      "LEMON", "LEMON", "ON",  "ONE", "ONION",     kLong};

// The traps loaded the way the window loads the clipboard, from an unordered text.
const WordList& TrapDictionary() {
    static const WordList dictionary = [] {
        std::string text = "ONION\r\nlemon\r\ncat\r\n" + kLong + "\r\nc?t\r\n\r\n";
        text += "ON\r\nbone\r\nCUT\r\ncross-bun\r\none\r\nLEMON\r\n";
        WordList d;
        ReplaceWords(d, text);
        return d;
    }();
    return dictionary;
}

const WordList& BuiltInDictionary() {
    static const WordList dictionary = [] {
        WordList d;
        LoadBuiltInWords(d, ProgramResources());
        return d;
    }();
    return dictionary;
}

std::optional<Words> Copied(const std::optional<WordsFound>& found) {
    if (!found) return std::nullopt;
    return Words(found->begin(), found->end());
}

TEST(WordSearchFixture, HoldsTheTrapsInWordOrder) {
    const auto items = TrapDictionary().Items();
    EXPECT_EQ(Words(items.begin(), items.end()), kTraps);
}

// --- Pattern search -----------------------------------------------------------------------------

struct PatternCase {
    std::string name;
    std::string pattern;
    std::optional<Words> expected;  // nothing: not run
};

using support::PrintTo;

class PatternSearchOnTraps : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternSearchOnTraps, FindsExactly) {
    EXPECT_EQ(Copied(PatternSearch(GetParam().pattern, TrapDictionary())), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, PatternSearchOnTraps,
    ::testing::Values(PatternCase{"EmptyIsNotRun", "", std::nullopt},
                      PatternCase{"OneCharacterIsNotRun", "C", std::nullopt},
                      PatternCase{"OneWildcardIsNotRun", "?", std::nullopt},
                      // "?" in the pattern takes any character, the entry's own "?" too
                      PatternCase{"WildcardTakesAnyCharacter", "C?T", Words{"C?T", "CAT", "CUT"}},
                      PatternCase{"QuestionMarkInAnEntryIsPlain", "CAT", Words{"CAT"}},
                      PatternCase{"OnlyWildcardsListEveryEntryOfTheLength", "???",
                                  Words{"C?T", "CAT", "CUT", "ONE"}},
                      PatternCase{"TwoWildcardsNeverListTheEmptyEntry", "??", Words{"ON"}},
                      PatternCase{"WildcardTakesAHyphen", "CROSS?BUN", Words{"CROSS-BUN"}},
                      PatternCase{"HyphenIsNotPassedOver", "CROSSBUN", Words{}},
                      PatternCase{"DuplicateListedTwice", "LEMON", Words{"LEMON", "LEMON"}},
                      PatternCase{"NoCaseFolding", "lemon", Words{}},
                      PatternCase{"NoMatch", "ZZ", Words{}},
                      // entries and patterns take part with their first 255 characters
                      PatternCase{"LongEntryByItsFirst255", std::string(255, '?'), Words{kLongCut}},
                      PatternCase{"LongPatternCutTo255", std::string(300, '?'), Words{kLongCut}},
                      PatternCase{"LongEntryComparedByItsFirst255", std::string(253, '?') + "ON",
                                  Words{kLongCut}},
                      // what follows the 255th character of a pattern plays no part
                      PatternCase{"LongPatternTailIgnored", kLongCut + "XYZ", Words{kLongCut}}),
    support::ByCaseName());

// --- Fragment search ----------------------------------------------------------------------------

struct FragmentCase {
    std::string name;
    std::string fragment;
    std::optional<FragmentKind> kind;  // nothing: no radio item checked
    std::optional<Words> expected;     // nothing: not run
};

class FragmentSearchOnTraps : public ::testing::TestWithParam<FragmentCase> {};

TEST_P(FragmentSearchOnTraps, FindsExactly) {
    const FragmentCase& c = GetParam();
    EXPECT_EQ(Copied(FragmentSearch(c.fragment, c.kind, TrapDictionary())), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Fragments, FragmentSearchOnTraps,
    ::testing::Values(
        FragmentCase{"EmptyIsNotRun", "", FragmentKind::EndsWith, std::nullopt},
        FragmentCase{"OneCharacterIsNotRun", "O", FragmentKind::InsideNotFirst, std::nullopt},
        FragmentCase{"TooShortIsNotRunWithoutAKind", "O", std::nullopt, std::nullopt},
        // the fragment itself is listed by "ends with" alone; the long entry ends
        // with ON within its first 255 characters
        FragmentCase{"EndsWith", "ON", FragmentKind::EndsWith,
                     Words{"LEMON", "LEMON", "ON", "ONION", kLongCut}},
        // ONION holds ON again later but begins with it
        FragmentCase{"InsideNotFirst", "ON", FragmentKind::InsideNotFirst,
                     Words{"BONE", "LEMON", "LEMON", kLongCut}},
        FragmentCase{"BeginsWithAndGoesOn", "ON", FragmentKind::BeginsWith, Words{"ONE", "ONION"}},
        FragmentCase{"QuestionMarkIsPlain", "?T", FragmentKind::EndsWith, Words{"C?T"}},
        FragmentCase{"HyphenIsPlain", "S-B", FragmentKind::InsideNotFirst, Words{"CROSS-BUN"}},
        FragmentCase{"NoCaseFolding", "on", FragmentKind::EndsWith, Words{}},
        FragmentCase{"NoKindFindsNothing", "ON", std::nullopt, Words{}},
        // a fragment cut to 255 that equals the long entry's first 255
        FragmentCase{"LongFragmentCutTo255", kLong, FragmentKind::EndsWith, Words{kLongCut}},
        FragmentCase{"LongFragmentDoesNotGoOn", kLong, FragmentKind::BeginsWith, Words{}}),
    support::ByCaseName());

// A search is made before there is a dictionary to run it over (quorvel-find reads its word list
// only for a search that runs), and keeps its own copy of the text it was made of.
TEST(WordSearch, IsMadeApartFromTheDictionaryAndKeepsItsText) {
    EXPECT_FALSE(WordSearch::Pattern("C").has_value());
    EXPECT_FALSE(WordSearch::Fragment("O", FragmentKind::EndsWith).has_value());
    std::string pattern = "C?T";
    const std::optional<WordSearch> search = WordSearch::Pattern(pattern);
    pattern = "XYZ";
    ASSERT_TRUE(search.has_value());
    const WordsFound found = search->Run(TrapDictionary());
    EXPECT_EQ(Words(found.begin(), found.end()), (Words{"C?T", "CAT", "CUT"}));
}

TEST(WordSearch, FoundEntriesPointIntoTheDictionary) {
    const WordList& dictionary = TrapDictionary();
    const auto found = PatternSearch("LEMON", dictionary);
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ((*found)[0].data(), reference::Get(dictionary, 6).data());
    EXPECT_EQ((*found)[1].data(), reference::Get(dictionary, 7).data());
}

// Over a dictionary of distinct words the search over their word index finds what the search over
// the items finds. ONION begins with ON and holds it again: it is no word with ON inside.
TEST(WordSearch, OverTheWordIndexFindsWhatTheItemsGive) {
    WordList dictionary;
    ReplaceWords(dictionary, "ONION\nlemon\ncat\nc?t\nON\nbone\nCUT\ncross-bun\none\n");
    const WordIndex index(dictionary);
    const std::optional<WordSearch> searches[] = {
        WordSearch::Pattern("C?T"),
        WordSearch::Pattern("???"),
        WordSearch::Fragment("ON", FragmentKind::EndsWith),
        WordSearch::Fragment("ON", FragmentKind::InsideNotFirst),
        WordSearch::Fragment("ON", FragmentKind::BeginsWith),
        WordSearch::Fragment("?T", FragmentKind::EndsWith),
        WordSearch::Fragment("S-B", FragmentKind::InsideNotFirst),
        WordSearch::Fragment("ON", std::nullopt)};
    for (const std::optional<WordSearch>& search : searches)
        EXPECT_EQ(search->RunOverIndex(index), search->Run(dictionary));
    const WordsFound inside = searches[3]->RunOverIndex(index);
    EXPECT_EQ(Words(inside.begin(), inside.end()), (Words{"BONE", "LEMON"}));
}

TEST(WordSearch, LinesTextEndsEveryLine) {
    EXPECT_EQ(LinesText({}), "");
    EXPECT_EQ(LinesText({"ON", "", "ONE"}), "ON\r\n\r\nONE\r\n");
}

// --- The built-in word list ---------------------------------------------------------------------
//
// Counted independently with grep on resources/engwords.txt (CR removed, case ignored), e.g.
// grep -x -i '.......ment' for the first case.

struct AnchorCase {
    std::string name;
    std::string input;
    std::optional<FragmentKind> kind;  // nothing: a pattern
    std::size_t count;
    Words first;  // the first words found, in order
};

class WordSearchOnBuiltInList : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(WordSearchOnBuiltInList, CountsAndLeads) {
    const AnchorCase& c = GetParam();
    const auto found = c.kind ? FragmentSearch(c.input, c.kind, BuiltInDictionary())
                              : PatternSearch(c.input, BuiltInDictionary());
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->size(), c.count);
    ASSERT_GE(found->size(), c.first.size());
    EXPECT_EQ(Words(found->begin(), found->begin() + static_cast<std::ptrdiff_t>(c.first.size())),
              c.first);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, WordSearchOnBuiltInList,
    ::testing::Values(
        AnchorCase{"PatternMent",
                   "???????MENT",
                   std::nullopt,
                   55,
                   {"ABANDONMENT", "ABRIDGEMENT", "ACHIEVEMENT", "ACQUIREMENT", "ADJOURNMENT"}},
        AnchorCase{"PatternTwoLetters", "??", std::nullopt, 53, {"AD", "AH", "AM"}},
        AnchorCase{"PatternWholeWord", "ADDRESSES", std::nullopt, 1, {"ADDRESSES"}},
        AnchorCase{"PatternLongerThanEveryWord", std::string(23, '?'), std::nullopt, 0, {}},
        AnchorCase{
            "MentsEndsWith", "MENTS", FragmentKind::EndsWith, 200, {"ABRIDGEMENTS", "ABUTMENTS"}},
        AnchorCase{"MentsInside",
                   "MENTS",
                   FragmentKind::InsideNotFirst,
                   200,
                   {"ABRIDGEMENTS", "ABUTMENTS"}},
        AnchorCase{"MentsBeginsWith", "MENTS", FragmentKind::BeginsWith, 0, {}},
        AnchorCase{"AssessEndsWith", "ASSESS", FragmentKind::EndsWith, 2, {"ASSESS", "REASSESS"}},
        AnchorCase{"AssessInside",
                   "ASSESS",
                   FragmentKind::InsideNotFirst,
                   6,
                   {"REASSESS", "REASSESSED", "REASSESSES", "REASSESSING", "REASSESSMENT",
                    "REASSESSMENTS"}},
        AnchorCase{
            "AssessBeginsWith", "ASSESS", FragmentKind::BeginsWith, 7, {"ASSESSED", "ASSESSES"}}),
    support::ByCaseName());

}  // namespace
}  // namespace quorvel
