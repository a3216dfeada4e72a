// The exchange of the dictionary with the clipboard: the save, the load, and what a clipboard that
// holds no text or cannot be opened leaves behind; and the load of a word list file, which follows
// the clipboard's.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "dictionary.h"
#include "fake_clipboard.h"
#include "file_bytes.h"
#include "list_items.h"
#include "plain_word_list.h"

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
    reference::Add(dictionary, "dog");  // unsorted and not upper case, so any change would show
    reference::Add(dictionary, "cat");
    FakeClipboard clipboard;

    EXPECT_EQ(LoadDictionary(dictionary, clipboard), std::nullopt);

    EXPECT_EQ(ItemsOf(dictionary), (Items{"dog", "cat"}));
    EXPECT_FALSE(dictionary.Sorted());
    EXPECT_EQ(clipboard.GetCalls(), 0);  // the clipboard is not even opened
}

TEST(LoadDictionary, ClipboardThatCannotBeOpenedLeavesTheDictionaryAsItWas) {
    WordList unsorted;
    reference::Add(unsorted, "dog");
    reference::Add(unsorted, "cat");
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
    ASSERT_EQ(ItemsOf(dictionary), (Items{"", "  OX", "CAF\xC9", "CAT", "CAT"}));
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

// --- Word list files ----------------------------------------------------------------------------

// A word list file, written for one test and removed after it.
class WordListFile : public ::testing::Test {
  protected:
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Write(const std::string& bytes) {
        std::filesystem::create_directories(folder_);
        const std::string path = (folder_ / "words.txt").string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("clipboard_test." + std::to_string(::getpid()));
};

// The file's text, decoded, is loaded as the same text from the clipboard would be.
TEST_F(WordListFile, LoadsAsTheClipboardsTextAndSaysTheSame) {
    const std::string path = Write("caf\xC3\xA9\r\nt\xC3\xA9\r\ncat\r\ncat\r\n\r\n");
    WordList fromFile = SortedDictionary("old\r\n");
    EXPECT_EQ(LoadDictionaryFile(fromFile, path), "5 words were entered");
    EXPECT_EQ(ItemsOf(fromFile), (Items{"", "CAF\xC9", "CAT", "CAT", "T\xC9"}));

    WordList fromClipboard = SortedDictionary("old\r\n");
    FakeClipboard clipboard("caf\xE9\r\nt\xE9\r\ncat\r\ncat\r\n\r\n");
    (void)LoadDictionary(fromClipboard, clipboard);
    EXPECT_EQ(ItemsOf(fromFile), ItemsOf(fromClipboard));
    EXPECT_EQ(fromFile.Sorted(), fromClipboard.Sorted());
    EXPECT_EQ(fromFile.DuplicatesPolicy(), fromClipboard.DuplicatesPolicy());
}

TEST_F(WordListFile, ThatCannotBeReadLeavesTheDictionaryAsItWas) {
    WordList unsorted;
    reference::Add(unsorted, "dog");
    reference::Add(unsorted, "cat");
    for (WordList before : {SortedDictionary("dog\r\ncat\r\n"), unsorted}) {
        SCOPED_TRACE(before.Sorted() ? "sorted" : "unsorted");
        WordList dictionary = before;
        const std::string missing = (folder_ / "none").string();
        try {
            (void)LoadDictionaryFile(dictionary, missing);
            ADD_FAILURE() << "no error";
        } catch (const FileError& e) {
            EXPECT_EQ(e.what(), missing + ": No such file or directory");
        }
        EXPECT_EQ(ItemsOf(dictionary), ItemsOf(before));
        EXPECT_EQ(dictionary.Sorted(), before.Sorted());
    }
}

}  // namespace
}  // namespace quorvel
