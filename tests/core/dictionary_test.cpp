// The twelve word lists and the loading of the dictionary, from the built-in list and from a text.
#include "dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "list_items.h"
#include "plain_word_list.h"
#include "query_rules.h"

namespace quorvel {
namespace {

using support::Items;
using support::ItemsOf;

// A lookup that holds the blocks a test gives it.
class FakeResources final : public ResourceLookup {
  public:
    std::map<std::pair<std::string, std::string>, std::string> blocks;

    std::optional<std::span<const char>> FindBlock(std::string_view name,
                                                   std::string_view kind) const override {
        const auto found = blocks.find({std::string(name), std::string(kind)});
        if (found == blocks.end()) return std::nullopt;
        return std::span<const char>(found->second);
    }
};

TEST(WordListSet, CreatesSortedGroupsAndAnUnsortedDictionary) {
    constexpr int kDictionary = WordListSet::kDictionary;
    constexpr int kFirstGroup = WordListSet::kFirstGroup;
    constexpr int kLastGroup = WordListSet::kLastGroup;
    WordListSet lists;
    EXPECT_FALSE(lists.Exists(kDictionary));
    EXPECT_THROW((void)lists[kFirstGroup], std::logic_error);
    CreateWordLists(lists);
    for (int n = kFirstGroup; n <= kLastGroup; ++n) {
        ASSERT_TRUE(lists.Exists(n));
        EXPECT_EQ(lists[n].Count(), 0);
        EXPECT_TRUE(lists[n].Sorted());
        EXPECT_EQ(lists[n].DuplicatesPolicy(), Duplicates::Accept);
    }
    EXPECT_FALSE(lists[kDictionary].Sorted());
    EXPECT_EQ(lists[kDictionary].DuplicatesPolicy(), Duplicates::Ignore);
    // Twelve slots, 1 to 12.
    EXPECT_FALSE(lists.Exists(0));
    EXPECT_FALSE(lists.Exists(13));
    FreeWordLists(lists);
    for (int n = kDictionary; n <= kLastGroup; ++n)
        EXPECT_FALSE(lists.Exists(n));
    FreeWordLists(lists);  // freeing again skips the empty slots
}

TEST(BuiltInWords, LoadUpperCaseAndInWordOrder) {
    WordList dictionary;
    LoadBuiltInWords(dictionary, ProgramResources());
    const auto block = ProgramResources().FindBlock("ENGWORDS", "RCDATA_1");
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->size(), 634837u);

    ASSERT_EQ(dictionary.Count(), 61507);
    EXPECT_TRUE(dictionary.Sorted());
    EXPECT_EQ(dictionary.DuplicatesPolicy(), Duplicates::Ignore);
    EXPECT_EQ(reference::Get(dictionary, 0), "AARDVARK");
    EXPECT_EQ(reference::Get(dictionary, dictionary.Count() - 1), "ZYGOTES");
    const auto items = dictionary.Items();
    EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](const std::string& w) {
        return w.empty() || w.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos;
    }));
    // The list is already in order, so the text differs from the block in case only.
    std::string upper(block->begin(), block->end());
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    EXPECT_EQ(dictionary.Text(), upper);
}

TEST(BuiltInWords, MissingBlockIsAnErrorThatChangesNothing) {
    FakeResources resources;
    resources.blocks[{"ENGWORDS", "RCDATA"}] = "wrong\r\nkind\r\n";
    WordList dictionary;
    try {
        LoadBuiltInWords(dictionary, resources);
        FAIL() << "no error";
    } catch (const ResourceError& e) {
        EXPECT_STREQ(e.what(), "Resource ENGWORDS not found");
    }
    EXPECT_EQ(dictionary.Count(), 0);
    EXPECT_FALSE(dictionary.Sorted());
}

TEST(BuiltInWords, TakesTheBlockByNameAndKind) {
    FakeResources resources;
    resources.blocks[{"ENGWORDS", "RCDATA_1"}] =
        "zulu\r\ncross-bun\r\ncrossbred\r\ncross\r\ncrosscheck\r\n";
    WordList dictionary;
    LoadBuiltInWords(dictionary, resources);
    EXPECT_EQ(ItemsOf(dictionary),
              (Items{"CROSS", "CROSSBRED", "CROSS-BUN", "CROSSCHECK", "ZULU"}));
}

// A text of some megabytes is sorted in two halves at once. Its lines are ones the word order has
// to look at closely (accents, ligatures, hyphens and apostrophes, case, texts of seven letters and
// more that share their first seven, every kind of line break), in no order: the load must give
// what adding them to an unsorted list, upper-casing every item and sorting the list gives.
TEST(ReplaceWords, BigTextInNoOrderGivesWhatSortingTheListGives) {
    const Items stems = {"cross-bun",
                         "crossbun",
                         "it's",
                         "its",
                         "a",
                         "Z",
                         "caf\xE9",
                         "cafe",
                         "\xE6on",
                         "aeon",
                         "stra\xDF"
                         "e",
                         "strasse",
                         "abcdefg",
                         "abcdefgh",
                         "ABCDEFG-",
                         "",
                         " x",
                         "#1",
                         "10",
                         "9",
                         "'",
                         "-",
                         "\xFF"};
    const char* const breaks[] = {"\r\n", "\n", "\r"};
    std::string text;
    std::uint32_t seed = 1;
    while (text.size() < 6'000'000) {
        seed = seed * 1664525u + 1013904223u;
        text += stems[(seed >> 8) % stems.size()];
        if ((seed >> 16) % 4 != 0) text += std::to_string((seed >> 18) % 300);
        text += breaks[(seed >> 28) % 3];
    }
    WordList model;
    reference::SetText(model, text);
    WordList::ItemVector items = model.TakeItems();
    for (std::string& item : items)
        UpperCaseLatin1InPlace(item);
    model.Assign(std::move(items), false);
    model.SetSorted(true);

    WordList dictionary;
    ReplaceWords(dictionary, text);
    EXPECT_TRUE(dictionary.Sorted());
    // Items of equal rank are the same bytes here, so the two orders must agree item for item.
    EXPECT_TRUE(ItemsOf(dictionary) == ItemsOf(model));
}

}  // namespace
}  // namespace quorvel
