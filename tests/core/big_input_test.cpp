// Clipboard texts of 50 MB: they load whole, in order, and save back. These take most of a minute
// in a Debug build, so they run apart from the core tests, under the CTest label "big".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dictionary.h"
#include "fake_clipboard.h"
#include "plain_word_list.h"
#include "shuffled_words.h"
#include "sorted_load.h"
#include "word_order.h"

namespace quorvel {
namespace {

using fakes::FakeClipboard;

constexpr std::size_t kFiftyMegabytes = 50'000'000;

TEST(BigClipboardText, ShortWordsInNoOrderLoadSortedAndSaveBack) {
    const fakes::ShuffledText shuffled = fakes::ShuffledWords(kFiftyMegabytes);
    FakeClipboard clipboard(shuffled.text);
    WordList dictionary;

    EXPECT_EQ(LoadDictionary(dictionary, clipboard),
              std::to_string(shuffled.lines) + " words were entered");

    const auto items = dictionary.Items();
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return CompareWords(a, b) < 0;
    }));
    (void)SaveDictionary(dictionary, clipboard);
    // Upper-casing and sorting change neither the length of a line nor the number of lines.
    EXPECT_EQ(clipboard.Held()->size(), shuffled.text.size());
}

// A text of more than 4 MiB is sorted in two halves at once, and its lines are fetched ahead of
// being made into items; without either the items are the same.
TEST(BigClipboardText, EveryTrickOfTheSortLeftOutGivesTheSameItems) {
    const std::string text = fakes::ShuffledWords(std::size_t{5} << 20).text;
    const WordList::ItemVector items = UpperCaseSortedLines(text);
    for (const SortedLoadTricks tricks :
         {SortedLoadTricks{false, true}, SortedLoadTricks{true, false},
          SortedLoadTricks{false, false}}) {
        EXPECT_TRUE(UpperCaseSortedLines(text, tricks) == items)
            << "second thread " << tricks.secondThread << ", prefetch " << tricks.prefetch;
    }
}

TEST(BigClipboardText, OneLineWithoutABreakIsOneItem) {
    FakeClipboard clipboard(std::string(kFiftyMegabytes, 'q'));
    WordList dictionary;
    EXPECT_EQ(LoadDictionary(dictionary, clipboard), "1 words were entered");
    EXPECT_EQ(reference::Get(dictionary, 0), std::string(kFiftyMegabytes, 'Q'));
}

}  // namespace
}  // namespace quorvel
