// WordList and the word order.
#include "wordlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "list_items.h"
#include "printable.h"
#include "query_rules.h"

namespace quorvel {
namespace {

using support::Items;
using support::ItemsOf;
using support::Printable;

WordList ListOf(const Items& items, bool sorted = false, Duplicates policy = Duplicates::Ignore) {
    WordList list;
    list.SetDuplicates(policy);
    for (const auto& item : items)
        list.Add(item);
    list.SetSorted(sorted);
    return list;
}

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// Upper case for a to z and for the Latin-1 letters that have a capital.
std::string Folded(std::string s) {
    for (char& ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
            ch = static_cast<char>(c - 32);
    }
    return s;
}

// --- Word order ---------------------------------------------------------------------------------

struct OrderCase {
    std::string a;
    std::string b;
    int expected;  // sign of CompareWords(a, b)
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << Printable(c.a) << " vs " << Printable(c.b);
}

// A case's name spelled from its texts: letters and digits as they are, the other characters by
// name or code (CROSSHyphenBUN_After_CROSSBRED, xC9TxC9_After_ETE).
std::string NameOf(std::string_view text) {
    if (text.empty()) return "Empty";
    std::string name;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name += ch;
            continue;
        }
        switch (ch) {
            case ' ':
                name += "Blank";
                break;
            case '-':
                name += "Hyphen";
                break;
            case '\'':
                name += "Apostrophe";
                break;
            case ')':
                name += "Paren";
                break;
            case '_':
                name += "Underscore";
                break;
            default: {
                char code[4];
                std::snprintf(code, sizeof code, "x%02X", c);
                name += code;
            }
        }
    }
    return name;
}

std::string OrderCaseName(const ::testing::TestParamInfo<OrderCase>& info) {
    const OrderCase& c = info.param;
    const char* order = c.expected < 0 ? "_Before_" : c.expected > 0 ? "_After_" : "_Equals_";
    return NameOf(c.a) + order + NameOf(c.b);
}

class WordOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(WordOrder, ComparesBothWays) {
    const OrderCase& c = GetParam();
    EXPECT_EQ(Sign(CompareWords(c.a, c.b)), c.expected)
        << Printable(c.a) << " vs " << Printable(c.b);
    EXPECT_EQ(Sign(CompareWords(c.b, c.a)), -c.expected)
        << Printable(c.b) << " vs " << Printable(c.a);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, WordOrder,
    ::testing::Values(
        // case is ignored
        OrderCase{"abc", "ABC", 0}, OrderCase{"Abc", "aBC", 0}, OrderCase{"cat", "CAT", 0},
        // first difference decides; a prefix comes first; the empty text first of all
        OrderCase{"CROSS", "CROSSBAR", -1}, OrderCase{"ABD", "ABCZ", 1}, OrderCase{"", "A", -1},
        OrderCase{"", "", 0}, OrderCase{"", "-", -1}, OrderCase{"", " ", -1},
        // punctuation before digits before letters, digits as characters
        OrderCase{"5) ", "AARDVARK", -1}, OrderCase{"10) ", "2) ", -1}, OrderCase{"9", "A", -1},
        OrderCase{"_", "0", -1}, OrderCase{"[", "A", -1}, OrderCase{"~", "1", -1},
        OrderCase{"ZZ", "Z_", 1}, OrderCase{" A", "A", -1}, OrderCase{"A B", "AB", -1},
        OrderCase{"12) ", "2) ", -1}, OrderCase{"\x01", "!", -1},
        // hyphen and apostrophe are passed over, but still tell texts apart
        OrderCase{"CROSS-BUN", "CROSSBRED", 1}, OrderCase{"CROSS-BUN", "CROSSCHECK", -1},
        OrderCase{"CROSS-BUN", "CROSS", 1}, OrderCase{"CROSS-BUN", "CROSSBUN", -1},
        OrderCase{"CANT", "CAN'T", 1}, OrderCase{"DON'T", "DONE", 1}, OrderCase{"A-B", "A'B", 1},
        OrderCase{"CROSS-", "CROSS", 1}, OrderCase{"-A", "B", -1}, OrderCase{"'Z", "A", 1},
        // accented Latin-1 letters beside their base letter, both cases equal
        OrderCase{"\xC9T\xC9", "ETE", 1}, OrderCase{"\xC9T\xC9", "ETF", -1},
        OrderCase{"\xE9t\xE9", "\xC9T\xC9", 0}, OrderCase{"CAF\xC9", "CAFF", -1},
        OrderCase{"CAF\xC9S", "CAFET", -1}, OrderCase{"\xC5NGSTR\xD6M", "ANGSTROM", 1},
        OrderCase{"NA\xCFVE", "NAIVETY", -1}, OrderCase{"\xD1", "O", -1},
        OrderCase{"\xDF", "SS", 1}, OrderCase{"\xDF", "ST", -1}, OrderCase{"\xC6ON", "AEON", 1},
        OrderCase{"\xC6ON", "AF", -1}, OrderCase{"\xDE", "Z", 1}, OrderCase{"\xD7", "A", -1}),
    OrderCaseName);

// A sort, a binary search and a merge all need a total order; a comparison that is not one lets a
// sorted list hold items that Find cannot reach.
TEST(WordOrderProperties, IsATotalOrderOnAwkwardTexts) {
    const Items texts = {"",          "-",        "'",         "A",    "a",    "A-",   "-A",
                         "AB",        "A-B",      "A'B",       "AB-",  "ab",   "B",    "CROSS",
                         "CROSS-BUN", "CROSSBUN", "CROSSBRED", "5) ",  "10) ", "2) ",  " ",
                         "0",         "9",        "_",         "~",    "\xC9", "\xE9", "E",
                         "\xC6",      "AE",       "\xE6",      "\xDF", "SS",   "\xDE", "Z",
                         "\xFF",      "Y",        "\xB2",      "2",    "\x80", "\x01"};
    for (const auto& a : texts) {
        EXPECT_EQ(CompareWords(a, a), 0) << Printable(a);
        for (const auto& b : texts) {
            const int ab = Sign(CompareWords(a, b));
            EXPECT_EQ(ab, -Sign(CompareWords(b, a))) << Printable(a) << " / " << Printable(b);
            EXPECT_EQ(ab == 0, Folded(a) == Folded(b)) << Printable(a) << " / " << Printable(b);
            for (const auto& c : texts) {
                if (ab <= 0 && CompareWords(b, c) <= 0) {
                    EXPECT_LE(CompareWords(a, c), 0)
                        << Printable(a) << " / " << Printable(b) << " / " << Printable(c);
                }
            }
        }
    }
}

// --- Splitting and joining ------------------------------------------------------------------

// How texts split into lines: line_splits_test.cpp, over the table every layer shares.

TEST(WordListText, JoinsEveryItemWithCrLf) {
    EXPECT_EQ(WordList().Text(), "");
    EXPECT_EQ(ListOf({"A", ""}).Text(), "A\r\n\r\n");
    const WordList list = ListOf({"ONE", "", " TWO ", "\xE9"});
    EXPECT_EQ(list.Text(), "ONE\r\n\r\n TWO \r\n\xE9\r\n");
    WordList again;
    again.SetText(list.Text());
    EXPECT_EQ(ItemsOf(again), ItemsOf(list));
}

TEST(WordListText, LoadFromBytesTakesTheWholeBlock) {
    const std::string block("ab\r\ncd\r\n\0ef", 10);
    WordList list;
    list.LoadFromBytes(block);
    EXPECT_EQ(ItemsOf(list), (Items{"ab", "cd"}));
}

TEST(WordListText, SetTextOnASortedListAddsEachLineInOrder) {
    WordList list;
    list.SetSorted(true);
    list.SetText("dog\r\ncat\r\nCAT\r\nant");
    EXPECT_EQ(ItemsOf(list), (Items{"ant", "cat", "dog"}));  // Ignore drops the second cat
}

// --- Add, Find and the Duplicates policy --------------------------------------------------------

TEST(WordListAdd, IgnoreKeepsTheFirstOfEqualItems) {
    WordList list = ListOf({"DOG", "CAT"}, true);
    EXPECT_EQ(list.Add("cat"), 0);
    EXPECT_EQ(ItemsOf(list), (Items{"CAT", "DOG"}));
}

TEST(WordListAdd, AcceptInsertsAheadOfItsEquals) {
    WordList list = ListOf({"5) ", "CAT", "DOG"}, true, Duplicates::Accept);
    EXPECT_EQ(list.Add("cat"), 1);
    EXPECT_EQ(ItemsOf(list), (Items{"5) ", "cat", "CAT", "DOG"}));
    EXPECT_EQ(list.Add("Cat"), 1);
    EXPECT_EQ(list.Add("ZEBRA"), 5);
    EXPECT_EQ(list.Add(""), 0);
    EXPECT_EQ(ItemsOf(list), (Items{"", "5) ", "Cat", "cat", "CAT", "DOG", "ZEBRA"}));
}

TEST(WordListAdd, UnsortedAppendsWhateverThePolicy) {
    for (const auto policy : {Duplicates::Ignore, Duplicates::Accept}) {
        WordList list;
        list.SetDuplicates(policy);
        EXPECT_EQ(list.Add("CAT"), 0);
        EXPECT_EQ(list.Add("cat"), 1);
        EXPECT_EQ(list.Add("ANT"), 2);
        list.SetSorted(true);
        ASSERT_EQ(list.Count(), 3);
        EXPECT_EQ(list.Get(0), "ANT");
        EXPECT_EQ(UpperCaseLatin1(list.Get(1)), "CAT");
        EXPECT_EQ(UpperCaseLatin1(list.Get(2)), "CAT");
    }
}

TEST(WordListFind, GivesThePlaceWhereATextBelongs) {
    const WordList list = ListOf({"B", "D", "D", "D", "F"}, true, Duplicates::Accept);
    EXPECT_EQ(list.Find("A").index, 0);
    EXPECT_FALSE(list.Find("A").found);
    EXPECT_EQ(list.Find("C").index, 1);
    EXPECT_EQ(list.Find("E").index, 4);
    EXPECT_EQ(list.Find("Z").index, 5);
    EXPECT_TRUE(list.Find("d").found);
    EXPECT_EQ(list.Find("d").index, 1);  // the first of the equal items under Accept

    WordList ignoring = ListOf({"B", "D", "F"}, true);
    EXPECT_EQ(ignoring.Find("D").index, 1);
    EXPECT_TRUE(ignoring.Find("D").found);
}

// --- Sorting ------------------------------------------------------------------------------------

TEST(WordListSort, SortsOnceWhenSwitchedOn) {
    WordList list = ListOf({"B", "A", "B"});
    list.SetSorted(true);
    EXPECT_EQ(ItemsOf(list), (Items{"A", "B", "B"}));

    list.SetSorted(false);
    list.Put(0, "Z");
    list.SetSorted(false);  // already off: nothing happens
    EXPECT_EQ(ItemsOf(list), (Items{"Z", "B", "B"}));
    list.SetSorted(true);
    EXPECT_EQ(ItemsOf(list), (Items{"B", "B", "Z"}));
    EXPECT_TRUE(list.Sorted());
}

TEST(WordListSort, ClearKeepsFlagAndPolicy) {
    WordList list = ListOf({"B", "A"}, true, Duplicates::Accept);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Sorted());
    EXPECT_EQ(list.DuplicatesPolicy(), Duplicates::Accept);
    list.Add("B");
    list.Add("A");
    EXPECT_EQ(ItemsOf(list), (Items{"A", "B"}));
}

// Inputs of every shape, sorted by SetSorted and by a load of their lines (which takes lines in
// order as they come and sorts any others by keys), checked against a plain sort.
TEST(WordListSort, AgreesWithAPlainSortOnEveryShapeOfInput) {
    std::mt19937 random(20261215);
    const std::string alphabet = "ABCab-' 1\xC9\xE9\xC6\xDF";
    auto randomText = [&] {
        std::string s(random() % 6, ' ');
        for (char& c : s)
            c = alphabet[random() % alphabet.size()];
        return s;
    };
    Items shuffled(3000);
    for (auto& s : shuffled)
        s = randomText();
    Items ascending = shuffled;
    std::stable_sort(ascending.begin(), ascending.end(),
                     [](const auto& a, const auto& b) { return CompareWords(a, b) < 0; });
    Items descending(ascending.rbegin(), ascending.rend());
    Items nearly = ascending;
    std::swap(nearly[10], nearly[2000]);
    Items sawtooth;
    for (int block = 0; block < 5; ++block)
        sawtooth.insert(sawtooth.end(), ascending.begin(), ascending.begin() + 500);

    for (const Items* input : {&shuffled, &ascending, &descending, &nearly, &sawtooth}) {
        WordList list = ListOf(*input);
        list.SetSorted(true);
        const Items sorted = ItemsOf(list);
        EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return CompareWords(a, b) < 0;
        }));
        EXPECT_TRUE(
            std::is_permutation(sorted.begin(), sorted.end(), input->begin(), input->end()));

        std::string text;
        Items upper;
        for (const std::string& line : *input) {
            text += line + "\n";
            upper.push_back(UpperCaseLatin1(line));
        }
        const WordList::ItemVector loaded = UpperCaseSortedLines(text);
        EXPECT_TRUE(std::is_sorted(loaded.begin(), loaded.end(), [](const auto& a, const auto& b) {
            return CompareWords(a, b) < 0;
        }));
        EXPECT_TRUE(std::is_permutation(loaded.begin(), loaded.end(), upper.begin(), upper.end()));
    }
}

// --- Errors -------------------------------------------------------------------------------------

template <typename Operation>
std::string ErrorOf(Operation operation) {
    try {
        operation();
    } catch (const WordListError& e) {
        return e.what();
    }
    return "no error";
}

TEST(WordListErrors, NameTheIndexOrTheSortedList) {
    WordList list = ListOf({"A", "B", "C"});
    EXPECT_EQ(ErrorOf([&] { (void)list.Get(3); }), "List index out of bounds (3)");
    EXPECT_EQ(ErrorOf([&] { (void)list.Get(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(ErrorOf([&] { list.Put(7, "X"); }), "List index out of bounds (7)");
    EXPECT_EQ(ErrorOf([] { (void)WordList().Get(0); }), "List index out of bounds (0)");

    list.SetSorted(true);
    EXPECT_EQ(ErrorOf([&] { list.Put(0, "X"); }), "Operation not allowed on sorted string list");
    EXPECT_EQ(ErrorOf([&] { list.Put(9, "X"); }), "Operation not allowed on sorted string list");
    EXPECT_EQ(ItemsOf(list), (Items{"A", "B", "C"}));  // a failed operation changes nothing
}

// --- The item invariant
// ---------------------------------------------------------------------------

// No item holds CR, LF or NUL: readers take a list's Text line by line for its items. Whatever
// would put such an item in stops a debug build; a list loaded from a text cannot hold one.
TEST(WordListItemDeathTest, HoldsNoLineBreakOrNulInDebugBuilds) {
    const std::string forbidden[] = {"A\rB", "A\nB", std::string("A\0B", 3), "\r\n"};
    for (const std::string& item : forbidden) {
        WordList list = ListOf({"X"});
        EXPECT_DEBUG_DEATH(list.Add(item), "FitsInAList") << Printable(item);
        EXPECT_DEBUG_DEATH(list.Put(0, item), "FitsInAList") << Printable(item);
        const std::string_view views[] = {"X", item};
        EXPECT_DEBUG_DEATH(list.Assign(views, false), "FitsInAList") << Printable(item);
    }
}

}  // namespace
}  // namespace quorvel
