// The reference's item by item operations on a word list, which the other tests, the benchmarks
// and the fuzz targets build and read their lists with. How texts split into lines:
// tests/core/line_splits_test.cpp.
#include "plain_word_list.h"

#include <gtest/gtest.h>

#include <string>

#include "list_items.h"
#include "query_rules.h"

namespace quorvel::reference {
namespace {

using support::Items;
using support::ItemsOf;

// Checks the item by item operations on small lists whose results can be worked out by hand.
// ListOf sets the policy, appends the items while the list is unsorted and only then sets the
// flag, so its items need not be given in order. The tests then act on the list and compare its
// items, the returned indexes or, through ErrorOf, the message of a WordListError.
WordList ListOf(const Items& items, bool sorted = false, Duplicates policy = Duplicates::Ignore) {
    WordList list;
    list.SetDuplicates(policy);
    for (const auto& item : items)
        Add(list, item);
    list.SetSorted(sorted);
    return list;
}

// --- Lines into items ----------------------------------------------------------------------------

TEST(PlainWordListText, LoadFromBytesTakesTheWholeBlock) {
    // The length is given because the literal's own NUL would otherwise end the string. The 10
    // characters are two lines with their breaks, the NUL and one letter after it, which must not
    // become an item.
    const std::string block("ab\r\ncd\r\n\0ef", 10);
    WordList list;
    LoadFromBytes(list, block);
    EXPECT_EQ(ItemsOf(list), (Items{"ab", "cd"}));
}

// The flag is set on the empty list, so each line is inserted in its place: "dog", then "cat"
// ahead of it, "CAT" dropped as equal, and "ant" at the front.
TEST(PlainWordListText, SetTextOnASortedListAddsEachLineInOrder) {
    WordList list;
    list.SetSorted(true);
    SetText(list, "dog\r\ncat\r\nCAT\r\nant");
    EXPECT_EQ(ItemsOf(list), (Items{"ant", "cat", "dog"}));  // Ignore drops the second cat
}

// --- Add, Find, Clear and the Duplicates policy --------------------------------------------------

TEST(PlainWordListAdd, IgnoreKeepsTheFirstOfEqualItems) {
    WordList list = ListOf({"DOG", "CAT"}, true);
    // The index returned is that of the equal item already there.
    EXPECT_EQ(Add(list, "cat"), 0);
    EXPECT_EQ(ItemsOf(list), (Items{"CAT", "DOG"}));
}

TEST(PlainWordListAdd, AcceptInsertsAheadOfItsEquals) {
    WordList list = ListOf({"5) ", "CAT", "DOG"}, true, Duplicates::Accept);
    // The search meets "CAT" at 1, goes on to the left, finds "5) " smaller and stops at 1.
    EXPECT_EQ(Add(list, "cat"), 1);
    EXPECT_EQ(ItemsOf(list), (Items{"5) ", "cat", "CAT", "DOG"}));
    EXPECT_EQ(Add(list, "Cat"), 1);
    // Five items are there by now, so 5 is the end of the list.
    EXPECT_EQ(Add(list, "ZEBRA"), 5);
    EXPECT_EQ(Add(list, ""), 0);
    EXPECT_EQ(ItemsOf(list), (Items{"", "5) ", "Cat", "cat", "CAT", "DOG", "ZEBRA"}));
}

TEST(PlainWordListAdd, UnsortedAppendsWhateverThePolicy) {
    for (const auto policy : {Duplicates::Ignore, Duplicates::Accept}) {
        WordList list;
        list.SetDuplicates(policy);
        EXPECT_EQ(Add(list, "CAT"), 0);
        EXPECT_EQ(Add(list, "cat"), 1);
        EXPECT_EQ(Add(list, "ANT"), 2);
        list.SetSorted(true);
        // Sorting drops no equal items, even under Ignore. The count is asserted because Get
        // throws on an index out of range.
        ASSERT_EQ(list.Count(), 3);
        EXPECT_EQ(Get(list, 0), "ANT");
        // Compared in upper case, so either spelling may come first.
        EXPECT_EQ(UpperCaseLatin1(Get(list, 1)), "CAT");
        EXPECT_EQ(UpperCaseLatin1(Get(list, 2)), "CAT");
    }
}

TEST(PlainWordListFind, GivesThePlaceWhereATextBelongs) {
    const WordList list = ListOf({"B", "D", "D", "D", "F"}, true, Duplicates::Accept);
    EXPECT_EQ(Find(list, "A").index, 0);
    EXPECT_FALSE(Find(list, "A").found);
    EXPECT_EQ(Find(list, "C").index, 1);
    // Past the last D at 3 and ahead of F.
    EXPECT_EQ(Find(list, "E").index, 4);
    EXPECT_EQ(Find(list, "Z").index, 5);
    EXPECT_TRUE(Find(list, "d").found);
    // The search hits the middle D at 2 first, then B at 0, and ends on the D at 1.
    EXPECT_EQ(Find(list, "d").index, 1);  // the first of the equal items under Accept

    // A single D, since under Ignore any of several equal items could be the one found.
    WordList ignoring = ListOf({"B", "D", "F"}, true);
    EXPECT_EQ(Find(ignoring, "D").index, 1);
    EXPECT_TRUE(Find(ignoring, "D").found);
}

TEST(PlainWordListClear, KeepsFlagAndPolicy) {
    WordList list = ListOf({"B", "A"}, true, Duplicates::Accept);
    Clear(list);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Sorted());
    EXPECT_EQ(list.DuplicatesPolicy(), Duplicates::Accept);
    // Added in reverse, so the order below shows that the kept flag still takes effect.
    Add(list, "B");
    Add(list, "A");
    EXPECT_EQ(ItemsOf(list), (Items{"A", "B"}));
}

// --- Errors --------------------------------------------------------------------------------------

template <typename Operation>
std::string ErrorOf(Operation operation) {
    try {
        // Only a WordListError becomes text; any other exception goes on to the test.
        operation();
    } catch (const WordListError& e) {
        return e.what();
    }
    return "no error";
}

TEST(PlainWordListErrors, NameTheIndexOrTheSortedList) {
    WordList list = ListOf({"A", "B", "C"});
    EXPECT_EQ(ErrorOf([&] { (void)Get(list, 3); }), "List index out of bounds (3)");
    EXPECT_EQ(ErrorOf([&] { (void)Get(list, -1); }), "List index out of bounds (-1)");
    EXPECT_EQ(ErrorOf([&] { Put(list, 7, "X"); }), "List index out of bounds (7)");
    EXPECT_EQ(ErrorOf([] { (void)Get(WordList(), 0); }), "List index out of bounds (0)");

    list.SetSorted(true);
    EXPECT_EQ(ErrorOf([&] { Put(list, 0, "X"); }), "Operation not allowed on sorted string list");
    // The index is out of bounds too, but Put tests for a sorted list first.
    EXPECT_EQ(ErrorOf([&] { Put(list, 9, "X"); }), "Operation not allowed on sorted string list");
    EXPECT_EQ(ItemsOf(list), (Items{"A", "B", "C"}));  // a failed operation changes nothing
}

}  // namespace
}  // namespace quorvel::reference
