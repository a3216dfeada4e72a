// The exchange of the dictionary with the clipboard: the save, the load, and what a clipboard that
// holds no text or cannot be opened leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "dictionary.h"
#include "fake_clipboard.h"
#include "list_items.h"

namespace quorvel {
namespace {

using fakes::FakeClipboard;
using support::Items;
using support::ItemsOf;

// A dictionary as the program holds it: upper case, sorted, ignoring duplicates.
WordList SortedDictionary(std::string_view text) {
    WordList dictionary;
    ReplaceWords(dictionary, text);
    return dictionary;
}

// How a load splits the clipboard's text: line_splits_test.cpp, over the table every layer shares.

TEST(LoadDictionary, WithoutTextChangesNothingAndSaysNothing) {
    WordList dictionary;
    dictionary.Add("dog");  // unsorted and not upper case, so any change would show
    dictionary.Add("cat");
    FakeClipboard clipboard;

    EXPECT_EQ(LoadDictionary(dictionary, clipboard), std::nullopt);

    EXPECT_EQ(ItemsOf(dictionary), (Items{"dog", "cat"}));
    EXPECT_FALSE(dictionary.Sorted());
    EXPECT_EQ(clipboard.GetCalls(), 0);  // the clipboard is not even opened
}

TEST(LoadDictionary, ClipboardThatCannotBeOpenedLeavesTheDictionaryAsItWas) {
    WordList unsorted;
    unsorted.Add("dog");
    unsorted.Add("cat");
    for (WordList before : {SortedDictionary("dog\r\ncat\r\nant\r\n"), unsorted}) {
        SCOPED_TRACE(before.Sorted() ? "sorted" : "unsorted");
        WordList dictionary = before;
        FakeClipboard clipboard("new\r\nwords\r\n");
        clipboard.FailOnGet();

        try {
            (void)LoadDictionary(dictionary, clipboard);
            ADD_FAILURE() << "no error";
        } catch (const ClipboardError& e) {
            EXPECT_STREQ(e.what(), "Cannot open clipboard");
        }

        EXPECT_EQ(ItemsOf(dictionary), ItemsOf(before));
        EXPECT_EQ(dictionary.Sorted(), before.Sorted());
    }
}

TEST(SaveDictionary, ClipboardThatCannotBeOpenedGivesNoMessage) {
    const WordList dictionary = SortedDictionary("cat\r\n");
    FakeClipboard clipboard("kept\r\n");
    clipboard.FailOnSet();
    std::optional<std::string> message;
    try {
        message = SaveDictionary(dictionary, clipboard);
        ADD_FAILURE() << "no error";
    } catch (const ClipboardError& e) {
        EXPECT_STREQ(e.what(), "Cannot open clipboard");
    }
    EXPECT_EQ(message, std::nullopt);
    EXPECT_EQ(clipboard.Held(), "kept\r\n");
    EXPECT_TRUE(clipboard.TextsSet().empty());
}

TEST(SaveDictionary, EmptyDictionaryPutsAnEmptyText) {
    FakeClipboard clipboard("kept\r\n");
    EXPECT_EQ(SaveDictionary(WordList(), clipboard), "Dictionary was saved into the clipboard");
    EXPECT_EQ(clipboard.TextsSet(), (Items{""}));
}

TEST(SaveDictionary, ThenLoadGivesBackEmptyBlankAndRepeatedItems) {
    const WordList dictionary = SortedDictionary("\r\n  ox\r\ncaf\xE9\r\ncat\r\ncat\r\n");
    ASSERT_EQ(ItemsOf(dictionary), (Items{"", "  OX", "CAF\xE9", "CAT", "CAT"}));
    FakeClipboard clipboard;
    (void)SaveDictionary(dictionary, clipboard);
    WordList loaded;
    EXPECT_EQ(LoadDictionary(loaded, clipboard), "5 words were entered");
    EXPECT_EQ(ItemsOf(loaded), ItemsOf(dictionary));
}

TEST(SaveDictionary, BuiltInListIsOneCrLfLineAWordAndLoadsBackTheSame) {
    WordList dictionary;
    LoadBuiltInWords(dictionary, ProgramResources());
    FakeClipboard clipboard;

    EXPECT_EQ(SaveDictionary(dictionary, clipboard), "Dictionary was saved into the clipboard");

    ASSERT_EQ(clipboard.TextsSet().size(), 1u);
    const std::string& text = clipboard.TextsSet()[0];
    EXPECT_EQ(text.size(), 634837u);
    ASSERT_TRUE(text.ends_with("ZYGOTES\r\n"));
    // Every CR is followed by LF and every LF follows a CR, one pair for each word.
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            ASSERT_EQ(text[i + 1], '\n') << "at " << i;
            ++pairs;
        } else {
            ASSERT_TRUE(text[i] != '\n' || (i > 0 && text[i - 1] == '\r')) << "at " << i;
        }
    }
    EXPECT_EQ(pairs, 61507u);

    WordList loaded = SortedDictionary("old\r\n");
    EXPECT_EQ(LoadDictionary(loaded, clipboard), "61507 words were entered");
    EXPECT_EQ(ItemsOf(loaded), ItemsOf(dictionary));
    EXPECT_TRUE(loaded.Sorted());
}

}  // namespace
}  // namespace quorvel
