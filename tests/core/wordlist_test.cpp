// WordList, the container of every list of words.
#include "wordlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "list_items.h"
#include "printable.h"
#include "query_rules.h"
#include "sorted_load.h"
#include "word_order.h"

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
