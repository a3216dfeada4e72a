// The rack search, phrase anagrams and hooks against their plain models, over generated small
// dictionaries, sorted as the program keeps them and now and then in any order.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "plain_word_games.h"
#include "plain_word_list.h"
#include "word_index.h"

namespace quorvel {
namespace {

// Small alphabets with what the engines treat apart: repeated letters, "?" (a tile or a blank),
// hyphens, apostrophes, digits and blanks (no letters), accented letters in both cases.
const std::string kAlphabets[] = {"ABCDE", "AAB?-'", "AE\xC9\xE9T", "AB1 ?T", "ABCDEFGHIJ"};

class Generated {
  public:
    explicit Generated(unsigned seed) : random_(seed) {}

    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    std::string Text(const std::string& alphabet, int longest) {
        std::string text(static_cast<std::size_t>(Below(longest + 1)), ' ');
        for (char& c : text)
            c = alphabet[static_cast<std::size_t>(Below(static_cast<int>(alphabet.size())))];
        return text;
    }

    WordList Dictionary(const std::string& alphabet, int words, int longest) {
        WordList dictionary;
        for (int i = Below(words + 1); i > 0; --i)
            reference::Add(dictionary, Text(alphabet, longest));
        if (Below(5) != 0) dictionary.SetSorted(true);
        return dictionary;
    }

  private:
    std::mt19937 random_;
};

SpellQuery RandomSpell(Generated& g, const std::string& alphabet, std::string& pool,
                       std::string& contains, std::string& pattern) {
    SpellQuery query;
    pool = g.Text(alphabet + "??", 9);
    query.pool = pool;
    query.blanks = g.Below(2) == 0;
    query.all = g.Below(5) == 0;
    contains = g.Below(4) == 0 ? g.Text(alphabet, 3) : "";
    query.contains = contains;
    if (g.Below(3) == 0) {
        query.lengths = {static_cast<std::size_t>(g.Below(4)),
                         static_cast<std::size_t>(g.Below(8))};
    }
    if (g.Below(3) == 0) {
        // Half of them crossword patterns: runs, vowels, consonants and sets, well made or not.
        pattern = g.Text(alphabet + (g.Below(2) == 0 ? "???" : "??**@#[^]"), 7);
        query.pattern = pattern;
    }
    return query;
}

TEST(WordGamesAgreeWithPlainModels, Spell) {
    Generated g(15);
    for (int round = 0; round < 300; ++round) {
        const std::string& alphabet = kAlphabets[round % 5];
        const WordList dictionary = g.Dictionary(alphabet, 40, 8);
        const WordIndex index(dictionary);
        for (int q = 0; q < 10; ++q) {
            std::string pool, contains, pattern;
            const SpellQuery query = RandomSpell(g, alphabet, pool, contains, pattern);
            ASSERT_EQ(reference::SpellDifference(index, dictionary, query), std::nullopt);
        }
    }
}

TEST(WordGamesAgreeWithPlainModels, Phrase) {
    Generated g(16);
    for (int round = 0; round < 200; ++round) {
        const std::string& alphabet = kAlphabets[round % 5];
        const WordList dictionary = g.Dictionary(alphabet, 16, 4);
        const WordIndex index(dictionary);
        for (int q = 0; q < 6; ++q) {
            PhraseQuery query;
            const std::string letters = g.Text(alphabet, 8);
            query.letters = letters;
            query.maxWords = g.Below(5);
            query.minLength = g.Below(4);
            std::string contains;
            if (g.Below(3) == 0 && dictionary.Count() > 0) {
                contains = reference::Get(dictionary, g.Below(dictionary.Count()));
                if (g.Below(2) == 0)
                    contains += " " + reference::Get(dictionary, g.Below(dictionary.Count()));
            }
            query.contains = contains;
            if (g.Below(3) == 0) query.limit = g.Below(6);
            ASSERT_EQ(reference::PhraseDifference(index, dictionary, query), std::nullopt);
        }
    }
}

TEST(WordGamesAgreeWithPlainModels, Hooks) {
    Generated g(17);
    for (int round = 0; round < 300; ++round) {
        const std::string& alphabet = kAlphabets[round % 5];
        const WordList dictionary = g.Dictionary(alphabet, 40, 5);
        const WordIndex index(dictionary);
        for (int q = 0; q < 6; ++q) {
            // Often a word of the dictionary without its first or last character.
            std::string word = g.Text(alphabet, 4);
            if (g.Below(2) == 0 && dictionary.Count() > 0) {
                word = reference::Get(dictionary, g.Below(dictionary.Count()));
                if (!word.empty()) word.erase(g.Below(2) == 0 ? 0 : word.size() - 1, 1);
            }
            ASSERT_EQ(reference::HooksDifference(index, dictionary, word), std::nullopt);
        }
    }
}

}  // namespace
}  // namespace quorvel
