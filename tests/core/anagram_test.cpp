// The anagram finder: its exact texts, its length groups, and agreement with the plain finder.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "anagram.h"
#include "case_names.h"
#include "dictionary.h"
#include "finder_agreement.h"
#include "list_items.h"
#include "plain_word_list.h"
#include "pools.h"
#include "printable.h"
#include "session.h"

namespace quorvel {
namespace {

using support::Items;
using support::ItemsOf;

// A session with the built-in word list or with the lines of `text`.
class Lists {
  public:
    Lists() { session_.LoadBuiltInWords(ProgramResources()); }
    explicit Lists(std::string_view text) { session_.ReplaceWords(text); }
    const WordList& operator[](int slot) { return session_[slot]; }

    AnagramLists Find(std::string_view pool, bool byLastLetter = false) {
        return session_.FindAnagrams(pool, byLastLetter);
    }

  private:
    Session session_;
};

// The grouped text of groups 2 to 12, given the words of those that hold any.
std::string Grouped(const std::vector<std::pair<int, Items>>& groups) {
    std::string text;
    for (int n = 2; n <= 12; ++n) {
        text += std::to_string(n) + ") \r\n";
        for (const auto& [length, words] : groups) {
            if (length != n) continue;
            for (const auto& w : words)
                text += w + "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

TEST(AnagramFinder, TeaGivesTheWorkedTexts) {
    Lists lists;
    const AnagramLists found = lists.Find("TEA");
    EXPECT_EQ(found.grouped, Grouped({{2, {"AT"}}, {3, {"ATE", "EAT", "ETA", "TEA"}}}));
    EXPECT_EQ(found.total, "Total= 27");
    std::string flowed = "\r\n\r\n2)   AT    \r\n\r\n3)   ATE  EAT  ETA  TEA    ";
    for (int n = 4; n <= 12; ++n)
        flowed += "\r\n\r\n" + std::to_string(n) + ")     ";
    EXPECT_EQ(found.flowed, flowed);

    const AnagramLists byLast = lists.Find("TEA", true);
    EXPECT_EQ(byLast.grouped, Grouped({{2, {"AT"}}, {3, {"ETA", "TEA", "ATE", "EAT"}}}));
    EXPECT_EQ(byLast.total, "Total= 27");
}

TEST(AnagramFinder, EmptyOrOneLetterPoolGivesOnlyTheHeaders) {
    Lists lists;
    std::string flowed;
    for (int n = 2; n <= 12; ++n)
        flowed += "\r\n\r\n" + std::to_string(n) + ")     ";
    for (const std::string pool : {"", "A", "Q"}) {
        for (const bool byLast : {false, true}) {
            const AnagramLists found = lists.Find(pool, byLast);
            EXPECT_EQ(found.grouped, Grouped({}));
            EXPECT_EQ(found.total, "Total= 22");
            EXPECT_EQ(found.flowed, flowed);
        }
    }
}

TEST(AnagramFinder, BuiltInListAnchors) {
    Lists lists;
    // The start-up pool: ordinary words only, and none of eight letters (Thursday is a name).
    const AnagramLists thursday = lists.Find(pools::kThursday);
    EXPECT_TRUE(thursday.grouped.starts_with(
        "2) \r\nAD\r\nAH\r\nAS\r\nAT\r\nHA\r\nSH\r\nUH\r\nUS\r\n\r\n3) \r\n"));
    EXPECT_NE(
        thursday.grouped.find("6) \r\nHYDRAS\r\nSTURDY\r\nTRASHY\r\n\r\n7) \r\n\r\n8) \r\n\r\n"),
        std::string::npos);
    EXPECT_EQ(thursday.total, "Total= 114");

    // Words of 13 letters or more are never listed, whatever the pool.
    const AnagramLists abbreviations = lists.Find("ABBREVIATIONS");
    EXPECT_NE(abbreviations.grouped.find("12) \r\nABBREVIATION\r\n\r\n"), std::string::npos);
    EXPECT_EQ(abbreviations.grouped.find("ABBREVIATIONS"), std::string::npos);

    // The longest pool the letter field takes; the pool is cut at 25 characters.
    const std::string twentyLetters = pools::kTwentyLetters;
    const AnagramLists twenty = lists.Find(twentyLetters);
    EXPECT_EQ(lists.Find(twentyLetters + "ZZZZZ" + "ABC").grouped,
              lists.Find(twentyLetters + "ZZZZZ").grouped);
    EXPECT_EQ(twenty.total, "Total= 11880");
    EXPECT_GT(twenty.grouped.size(), 95000u);
}

struct FixtureCase {
    std::string name;
    std::string pool;
    bool byLastLetter;
    std::string expected;  // the grouped text
};

void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.name << ": pool " << support::Printable(c.pool)
        << (c.byLastLetter ? " by last letter" : "");
}

// A small dictionary with the traps: repeated letters, a duplicate, "?" and "-", an accented
// letter, items too short or too long, an empty item and a word that begins with a digit.
constexpr const char* kTraps =
    "loop\npolo\npool\nloo\nlop\npo\npo\nl\n\nwh?\nwho\ncross-bun\ncrossbun\n"
    "\xC9te\nabcdefghijklm\nabcdefghijkl\n1a\n3) \n";

class AnagramFinderOnTraps : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(AnagramFinderOnTraps, GroupsExactly) {
    Lists lists(kTraps);
    const AnagramLists found = lists.Find(GetParam().pool, GetParam().byLastLetter);
    EXPECT_EQ(found.grouped, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pools, AnagramFinderOnTraps,
    ::testing::Values(
        FixtureCase{"Lop", "LOP", false, Grouped({{2, {"PO", "PO"}}, {3, {"LOP"}}})},
        FixtureCase{
            "Loop", "LOOP", false,
            Grouped({{2, {"PO", "PO"}}, {3, {"LOO", "LOP"}}, {4, {"LOOP", "POLO", "POOL"}}})},
        FixtureCase{
            "LoopByLast", "LOOP", true,
            Grouped({{2, {"PO", "PO"}}, {3, {"LOO", "LOP"}}, {4, {"POOL", "POLO", "LOOP"}}})},
        FixtureCase{"QuestionMarkIsNoWildcard", "WH?", false, Grouped({{3, {"WH?"}}})},
        FixtureCase{"HyphenNeededForCrossBun", "CROSSBUN", false, Grouped({{8, {"CROSSBUN"}}})},
        FixtureCase{"HyphenInPool", "CROSS-BUN", false,
                    Grouped({{8, {"CROSSBUN"}}, {9, {"CROSS-BUN"}}})},
        FixtureCase{"AccentedLetter", "\xC9TE", false, Grouped({{3, {"\xC9TE"}}})},
        FixtureCase{"ThirteenLettersNever", "ABCDEFGHIJKLM", false,
                    Grouped({{12, {"ABCDEFGHIJKL"}}})},
        // A word that begins with a digit sorts ahead of its group's header, and by last letter
        // it is filed as itself.
        FixtureCase{"DigitFirst", "A1", false, "1A\r\n" + Grouped({})},
        FixtureCase{"HeaderAsAWord", "3) ", true, Grouped({{3, {"3) "}}})}),
    support::ByCaseName());

TEST(AnagramFinder, LeavesTheGroupsAsARunLeavesThem) {
    Lists lists(kTraps);
    lists.Find("LOOP");
    EXPECT_EQ(ItemsOf(lists[4]), (Items{"4) ", "LOOP", "POLO", "POOL"}));
    EXPECT_TRUE(lists[4].Sorted());
    lists.Find("LOOP", true);
    EXPECT_EQ(ItemsOf(lists[4]), (Items{"4) ", "POOL", "POLO", "LOOP"}));
    EXPECT_FALSE(lists[4].Sorted());
    lists.Find("");
    EXPECT_EQ(ItemsOf(lists[4]), (Items{"4) "}));
    EXPECT_TRUE(lists[4].Sorted());
}

// The index is a copy: a dictionary changed after it was made is not seen until a new one is.
TEST(AnagramFinder, ReadsTheDictionaryThroughTheIndexItWasGiven) {
    WordList dictionary;
    ReplaceWords(dictionary, "tea\neat\n");
    const WordIndex index(dictionary);
    WordListSet groups;
    CreateWordLists(groups);
    ReplaceWords(dictionary, "ate\n");
    EXPECT_EQ(FindAnagrams("TEA", false, index, groups).grouped, Grouped({{3, {"EAT", "TEA"}}}));
    EXPECT_EQ(FindAnagrams("TEA", false, WordIndex(dictionary), groups).grouped,
              Grouped({{3, {"ATE"}}}));
}

// The texts are written from the length groups as they stand, over whatever the texts held; a line
// that holds ")" opens a paragraph of the flowed list wherever it stands.
TEST(AnagramFinder, WritesTheTextsFromTheGroups) {
    WordListSet lists;
    CreateWordLists(lists);
    reference::Add(lists[3], "TEA");
    reference::Add(lists[3], "3) ");
    lists[5].SetSorted(false);
    for (const char* item : {"5) ", "(A)B", "ZEBRA"})
        reference::Add(lists[5], item);
    AnagramLists texts{"old grouped", "old total", "old flowed, longer than the new one will be"};
    WriteAnagramLists(lists, texts);

    const std::string sixTo12 = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    EXPECT_EQ(texts.grouped, "\r\n3) \r\nTEA\r\n\r\n\r\n5) \r\n(A)B\r\nZEBRA\r\n\r\n" + sixTo12);
    EXPECT_EQ(texts.total, "Total= 16");
    EXPECT_EQ(texts.flowed, "  \r\n\r\n3)   TEA      \r\n\r\n5)   \r\n\r\n(A)B  ZEBRA    " +
                                std::string(14, ' '));
}

// --- Agreement with the plain finder ------------------------------------------------------------

// The checker's finding as a test result: the first difference it found, if any.
::testing::AssertionResult Agree(const std::string& disagreement) {
    if (disagreement.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << disagreement;
}

std::string RandomText(std::mt19937& random, const std::string& alphabet, std::size_t longest) {
    std::string s(random() % (longest + 1), ' ');
    for (char& c : s)
        c = alphabet[random() % alphabet.size()];
    return s;
}

// Small alphabets with every kind of character the finder treats apart, so that matches, equal
// items that differ in bytes, keys beginning with digits and words that hold ")" (which opens a
// paragraph of the flowed list) all occur often.
TEST(AnagramFinderAgreesWithPlainFinder, OnGeneratedDictionaries) {
    std::mt19937 random(7);
    const std::string alphabets[] = {"ABCDE", "AB-'?1 ",
                                     "AE\xC9\xE9"
                                     "a1)",
                                     "AAB\x80\xFF\x01", "AB)E"};
    // One checker for every round: the texts and groups one dictionary leaves meet the next.
    reference::FinderAgreement agreement;
    for (int round = 0; round < 375; ++round) {
        const std::string& alphabet = alphabets[round % 5];
        WordList dictionary;
        const int count = static_cast<int>(random() % 60);
        for (int i = 0; i < count; ++i)
            reference::Add(dictionary, RandomText(random, alphabet, 14));
        // Sorted as the program keeps it, and now and then in any order, as a caller may pass it.
        if (round % 5 != 0) dictionary.SetSorted(true);
        const WordIndex index(dictionary);
        for (int p = 0; p < 8; ++p) {
            const std::string pool = RandomText(random, alphabet + alphabet, 27);
            ASSERT_TRUE(Agree(agreement.Disagreement(pool, p % 2 == 1, dictionary, index)));
        }
    }
}

TEST(AnagramFinderAgreesWithPlainFinder, OnTheBuiltInList) {
    Lists builtIn;
    const WordList& dictionary = builtIn[WordListSet::kDictionary];
    const WordIndex index(dictionary);
    reference::FinderAgreement agreement;
    std::mt19937 random(11);
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZEEAIOSRT";
    for (int round = 0; round < 12; ++round) {
        const std::string pool = RandomText(random, letters, 22);
        ASSERT_TRUE(Agree(agreement.Disagreement(pool, round % 2 == 1, dictionary, index)));
    }
    for (const bool byLast : {false, true})
        EXPECT_TRUE(
            Agree(agreement.Disagreement(pools::kTwentyLetters, byLast, dictionary, index)));
}

}  // namespace
}  // namespace quorvel
