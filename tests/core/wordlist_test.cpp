// WordList, the container of every list of words.
#include "wordlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "list_items.h"
#include "plain_word_list.h"
#include "printable.h"
#include "query_rules.h"
#include "sorted_load.h"
#include "word_order.h"

namespace quorvel {
namespace {

using support::Items;
using support::ItemsOf;
using support::Printable;

WordList ListOf(const Items& items, bool sorted = false) {
    const std::vector<std::string_view> views(items.begin(), items.end());
    WordList list;
    list.Assign(views, false);
    list.SetSorted(sorted);
    return list;
}

// --- Joining -------------------------------------------------------------------------------------

// How texts split into lines: line_splits_test.cpp, over the table every layer shares.

TEST(WordListText, JoinsEveryItemWithCrLf) {
    EXPECT_EQ(WordList().Text(), "");
    EXPECT_EQ(ListOf({"A", ""}).Text(), "A\r\n\r\n");
    const WordList list = ListOf({"ONE", "", " TWO ", "\xE9"});
    EXPECT_EQ(list.Text(), "ONE\r\n\r\n TWO \r\n\xE9\r\n");
    WordList again;
    reference::SetText(again, list.Text());
    EXPECT_EQ(ItemsOf(again), ItemsOf(list));
}

// --- Sorting -------------------------------------------------------------------------------------

TEST(WordListSort, SortsOnceWhenSwitchedOn) {
    WordList list = ListOf({"B", "A", "B"});
    list.SetSorted(true);
    EXPECT_EQ(ItemsOf(list), (Items{"A", "B", "B"}));

    list.SetSorted(false);
    reference::Put(list, 0, "Z");
    list.SetSorted(false);  // already off: nothing happens
    EXPECT_EQ(ItemsOf(list), (Items{"Z", "B", "B"}));
    list.SetSorted(true);
    EXPECT_EQ(ItemsOf(list), (Items{"B", "B", "Z"}));
    EXPECT_TRUE(list.Sorted());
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

// --- The items -----------------------------------------------------------------------------------

TEST(WordListItems, TakenOutLeaveAnEmptyListWithItsFlags) {
    WordList list = ListOf({"B", "A"}, true);
    list.SetDuplicates(Duplicates::Accept);
    const WordList::ItemVector taken = list.TakeItems();
    EXPECT_EQ(Items(taken.begin(), taken.end()), (Items{"A", "B"}));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Sorted());
    EXPECT_EQ(list.DuplicatesPolicy(), Duplicates::Accept);
}

// No item holds CR, LF or NUL: readers take a list's Text line by line for its items. Whatever
// would put such an item in stops a debug build; a list loaded from a text cannot hold one.
TEST(WordListItemDeathTest, HoldsNoLineBreakOrNulInDebugBuilds) {
    const std::string forbidden[] = {"A\rB", "A\nB", std::string("A\0B", 3), "\r\n"};
    for (const std::string& item : forbidden) {
        WordList list = ListOf({"X"});
        EXPECT_DEBUG_DEATH(reference::Add(list, item), "FitsInAList") << Printable(item);
        EXPECT_DEBUG_DEATH(reference::Put(list, 0, item), "FitsInAList") << Printable(item);
        const std::string_view views[] = {"X", item};
        EXPECT_DEBUG_DEATH(list.Assign(views, false), "FitsInAList") << Printable(item);
    }
}

}  // namespace
}  // namespace quorvel
