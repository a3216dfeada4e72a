// A big word index, filled in two halves at once and read from two threads: apart from the core's
// tests, so that ThreadSanitizer builds it alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "index_words.h"
#include "query_rules.h"
#include "small_dictionary.h"
#include "word_index.h"

namespace quorvel {
namespace {

using fakes::IndexWords;

// Over 100,000 words the index is filled in two halves at once, and where each rank stands and the
// levels are made by whichever of two threads asks first: every word is in its place all the same,
// with its letter set and its copies. Some words come again, some in lower case too (equal in word
// order to their capitals, but other words).
TEST(WordIndex, BigIndexHoldsEveryWordInItsPlace) {
    std::vector<std::string> items;
    for (std::uint32_t n = 0; n < 150'000; ++n) {
        std::string word;
        for (std::uint32_t k = n % 140'000 * 2654435761u, length = 2 + n % 140'000 % 9;
             word.size() < length; k /= 26)
            word += static_cast<char>('A' + k % 26);
        items.push_back(word);
        if (n % 7 == 0) {
            std::string lower = word;
            for (char& c : lower)
                c = static_cast<char>(LowerCaseLatin1(static_cast<unsigned char>(c)));
            items.push_back(lower);
        }
    }
    std::string text;
    for (const std::string& item : items)
        text += item + "\n";
    const WordList dictionary = fakes::SmallDictionary(text);
    const WordIndex index(dictionary);
    // The words as the dictionary holds them (in word order, equal ones in its own order), each
    // text once; and how often each is listed.
    std::vector<std::string> words(dictionary.Items().begin(), dictionary.Items().end());
    std::map<std::string, std::uint32_t> listed;
    std::erase_if(words, [&listed](const std::string& word) { return listed[word]++ > 0; });
    std::vector<std::string> seenByAnother;
    std::uint8_t levelByAnother = 0;
    std::jthread another([&] {
        seenByAnother = IndexWords(index);
        levelByAnother = index.Level(index.Count() / 2);
    });
    const std::uint8_t level = index.Level(index.Count() / 2);
    EXPECT_EQ(IndexWords(index), words);
    another.join();
    EXPECT_EQ(seenByAnother, words);
    EXPECT_EQ(levelByAnother, level);
    EXPECT_FALSE(index.Ordered());
    for (const WordIndex::SameLength& same : index.Lengths()) {
        for (std::size_t i = 0; i < same.Count(); ++i) {
            const std::string text(same.Text(i));
            ASSERT_EQ(text, index.Word(same.ranks[i]));
            ASSERT_EQ(same.letterSets[i], LetterSetOf(text)) << text;
            ASSERT_EQ(same.Copies(i), listed[text]) << text;
        }
    }
}

}  // namespace
}  // namespace quorvel
