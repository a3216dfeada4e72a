// The word index: the dictionary's distinct words in word order, their ranks and groups, and the
// Latin-1 letter rules the word games share.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "index_words.h"
#include "plain_word_list.h"
#include "query_rules.h"
#include "small_dictionary.h"
#include "word_index.h"
#include "word_order.h"

namespace quorvel {
namespace {

using fakes::IndexWords;

// \xC9TE and \xE9TE are equal in word order but not the same word; CAT is listed twice.
TEST(WordIndex, KeepsEachDistinctWordOnceInWordOrder) {
    const WordIndex index(fakes::SmallDictionary("DOG\n\xC9TE\nCAT\n\xE9TE\nCAT\nETE\nA\n"));
    EXPECT_EQ(IndexWords(index),
              (std::vector<std::string>{"A", "CAT", "DOG", "ETE", "\xC9TE", "\xE9TE"}));
    EXPECT_EQ(index.Rank("CAT"), 1u);
    EXPECT_EQ(index.Rank("\xE9TE"), 5u);
    // Found byte for byte only: "cat" is level with CAT in word order, but not the same word.
    EXPECT_EQ(index.Rank("cat"), std::nullopt);
    EXPECT_EQ(index.Rank("COW"), std::nullopt);
}

// Repeats that do not stand side by side: three items level in word order, the first and last the
// same, in an unsorted list and once sorted.
TEST(WordIndex, RepeatAmongEqualWords) {
    WordList list;
    for (const char* item : {"\xC9TE", "\xE9TE", "\xC9TE", "ZOO", "ZOO", "APE"})
        reference::Add(list, item);
    const WordIndex unsorted(list);
    EXPECT_EQ(IndexWords(unsorted), (std::vector<std::string>{"APE", "\xC9TE", "\xE9TE", "ZOO"}));
    list.SetSorted(true);
    const WordIndex sorted(list);
    ASSERT_EQ(sorted.Count(), 4u);
    EXPECT_EQ(sorted.Word(0), "APE");
    EXPECT_EQ(sorted.Word(3), "ZOO");
}

TEST(WordIndex, GroupsByLengthInWordOrder) {
    const WordIndex index(fakes::SmallDictionary("TEA\nAT\nEAT\nATE\nAT\n\n"));
    ASSERT_EQ(index.Lengths().size(), 3u);  // the empty item is a word of length 0
    const WordIndex::SameLength* three = index.WordsOfLength(3);
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(three->Count(), 3u);
    EXPECT_EQ(three->Text(0), "ATE");
    EXPECT_EQ(three->Text(2), "TEA");
    EXPECT_EQ(index.Word(three->ranks[1]), "EAT");
    EXPECT_EQ(index.WordsOfLength(4), nullptr);
}

// A word of 300 characters, beyond the short lengths kept in a table.
TEST(WordIndex, LongWords) {
    const std::string longWord(300, 'B');
    const WordIndex index(fakes::SmallDictionary("AB\n" + longWord + "\n" + longWord + "B\n"));
    ASSERT_NE(index.WordsOfLength(300), nullptr);
    EXPECT_EQ(index.WordsOfLength(300)->Text(0), longWord);
    EXPECT_EQ(index.Rank(longWord + "B"), 2u);
}

TEST(WordIndex, MovedIndexKeepsItsWords) {
    WordIndex first(fakes::SmallDictionary("CAT\nDOG\n"));
    const WordIndex moved(std::move(first));
    EXPECT_EQ(IndexWords(moved), (std::vector<std::string>{"CAT", "DOG"}));
}

TEST(LetterSet, HoldsLettersRepeatsAndOtherLetters) {
    using namespace letter_set;
    EXPECT_EQ(LetterSetOf("ABA"), 0b11u | (1ull << kRepeatedShift));
    EXPECT_EQ(LetterSetOf("O'CLOCK-9"), LetterSetOf("OCLOCK") | kNotLetter);
    EXPECT_EQ(LetterSetOf("\xC9T\xE9"), (1u << ('T' - 'A')) | kOtherLetter);
}

TEST(Latin1, LettersAndLowerCase) {
    struct Char {
        unsigned char c;
        bool letter;
        unsigned char lower;
    };
    for (const Char ch :
         {Char{'A', true, 'a'}, Char{'Z', true, 'z'}, Char{'a', true, 'a'}, Char{'?', false, '?'},
          Char{'-', false, '-'}, Char{'\'', false, '\''}, Char{'7', false, '7'},
          Char{0xC0, true, 0xE0}, Char{0xC9, true, 0xE9}, Char{0xD7, false, 0xD7},
          Char{0xDE, true, 0xFE}, Char{0xDF, true, 0xDF}, Char{0xE9, true, 0xE9},
          Char{0xF7, false, 0xF7}, Char{0xFF, true, 0xFF}, Char{0xAA, false, 0xAA}}) {
        EXPECT_EQ(IsLatin1Letter(static_cast<char>(ch.c)), ch.letter) << int{ch.c};
        EXPECT_EQ(static_cast<unsigned char>(LowerCaseLatin1(static_cast<char>(ch.c))), ch.lower)
            << int{ch.c};
    }
}

// A word takes the level of the same built-in word (upper case, byte for byte), or none. Equal
// words keep the dictionary's order (cat before CAT).
TEST(WordIndexLevels, AreThoseOfTheSameBuiltInWords) {
    const WordIndex index(fakes::SmallDictionary(
        "THE\nAARDVARK\nAARDVARKS\nZYZZYVA\nCAF\xC9\ncat\nCAT\nNON-WORD\nABACK\nZYGOTES\n"));
    const std::vector<std::pair<std::string, int>> expected = {
        {"AARDVARK", 20}, {"AARDVARKS", 50}, {"ABACK", 35}, {"CAF\xC9", 0},  {"cat", 0},
        {"CAT", 10},      {"NON-WORD", 0},   {"THE", 10},   {"ZYGOTES", 50}, {"ZYZZYVA", 0}};
    std::vector<std::pair<std::string, int>> levels;
    for (std::size_t rank = 0; rank < index.Count(); ++rank)
        levels.emplace_back(index.Word(rank), index.Level(rank));
    EXPECT_EQ(levels, expected);
}

// Up to a level: the words of that level or below, each as often as listed, with their levels;
// the rest, those without a level among them, are gone from every part of the index.
TEST(WordIndexLevels, UpToALevelKeepsTheWordsOfItAndBelow) {
    const WordIndex index(
        fakes::SmallDictionary("THE\nAARDVARK\nAARDVARKS\nZYZZYVA\nTHE\nABACK\nEAT\nTEA\nETA\n"));
    const WordIndex upTo20 = index.UpToLevel(20);
    EXPECT_EQ(IndexWords(upTo20), (std::vector<std::string>{"AARDVARK", "EAT", "TEA", "THE"}));
    EXPECT_EQ(upTo20.Level(0), 20);
    EXPECT_EQ(upTo20.Rank("TEA"), 2u);
    EXPECT_EQ(upTo20.Rank("ABACK"), std::nullopt);
    const WordIndex::SameLength* three = upTo20.WordsOfLength(3);
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(three->Count(), 3u);
    EXPECT_EQ(three->Text(2), "THE");
    EXPECT_EQ(three->Copies(2), 2u);
    EXPECT_EQ(three->Copies(0), 1u);
    EXPECT_EQ(upTo20.WordsOfLength(9), nullptr);
    EXPECT_EQ(index.UpToLevel(50).Count(), 7u);  // all but ZYZZYVA
}

// Values by rank follow their words into the index cut to a level: each kept word's own value.
TEST(WordIndexLevels, ValuesByRankAreKeptWithTheirWords) {
    const WordIndex index(
        fakes::SmallDictionary("THE\nAARDVARK\nAARDVARKS\nZYZZYVA\nABACK\nEAT\nTEA\nETA\n"));
    std::vector<float> byRank(index.Count());
    for (std::size_t rank = 0; rank < index.Count(); ++rank)
        byRank[rank] = static_cast<float>(index.Word(rank).size() * 100 + rank);
    for (const std::uint8_t level : {10, 20, 35, 50}) {
        const WordIndex cut = index.UpToLevel(level);
        const std::vector<float> kept = index.KeptUpToLevel(byRank, level);
        ASSERT_EQ(kept.size(), cut.Count()) << int{level};
        for (std::size_t rank = 0; rank < cut.Count(); ++rank)
            EXPECT_EQ(kept[rank], byRank[*index.Rank(cut.Word(rank))]) << cut.Word(rank);
    }
}

// Copies count the items of the same bytes, wherever they stand among equal words; Ordered tells
// whether two different words are equal in word order.
TEST(WordIndex, CountsCopiesAndTellsWhetherOrdered) {
    WordList list;
    for (const char* item : {"\xC9TE", "\xE9TE", "\xC9TE", "ZOO", "ZOO", "APE"})
        reference::Add(list, item);
    const WordIndex index(list);
    EXPECT_FALSE(index.Ordered());
    const WordIndex::SameLength* three = index.WordsOfLength(3);
    ASSERT_NE(three, nullptr);
    std::vector<std::pair<std::string, std::uint32_t>> copies;
    for (std::size_t i = 0; i < three->Count(); ++i)
        copies.emplace_back(three->Text(i), three->Copies(i));
    EXPECT_EQ(copies, (std::vector<std::pair<std::string, std::uint32_t>>{
                          {"APE", 1}, {"\xC9TE", 2}, {"\xE9TE", 1}, {"ZOO", 2}}));
    EXPECT_TRUE(WordIndex(fakes::SmallDictionary("ZOO\nZOO\nAPE\n")).Ordered());
}

}  // namespace
}  // namespace quorvel
