// The light, the anagrams into it and the cryptic devices against their plain models, over
// generated small dictionaries, clue texts and lights (well made, and now and then not).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "plain_crossword.h"
#include "plain_word_list.h"
#include "word_index.h"

namespace quorvel {
namespace {

class Generated {
  public:
    explicit Generated(unsigned seed) : random_(seed) {}

    std::size_t Below(std::size_t n) { return random_() % n; }
    char Pick(std::string_view from) { return from[Below(from.size())]; }

    std::string Text(std::string_view alphabet, std::size_t longest) {
        std::string text(Below(longest + 1), ' ');
        for (char& c : text)
            c = Pick(alphabet);
        return text;
    }

    // Words of a few letters of three, dense enough for answers to be found; now and then one
    // with an apostrophe, a hyphen or a small letter, which no answer may hold.
    WordList Dictionary(std::size_t words) {
        WordList dictionary;
        for (std::size_t i = Below(words + 1); i > 0; --i)
            reference::Add(dictionary, Text(Below(8) == 0 ? "AB'-a" : "ABC", 4));
        return dictionary;
    }

    // A few of the dictionary's words (or none when it has none).
    std::vector<std::string> WordsOf(const WordList& dictionary, std::size_t most) {
        std::vector<std::string> words;
        for (std::size_t k = 1 + Below(most); k > 0 && dictionary.Count() > 0; --k)
            words.push_back(
                reference::Get(dictionary, static_cast<int>(Below(dictionary.Count()))));
        return words;
    }

    // The enumeration of `words`, or their squares with some of them empty.
    std::string LightOf(const std::vector<std::string>& words) {
        std::string light;
        const bool squares = Below(2) == 0;
        for (const std::string& word : words) {
            if (!light.empty()) light += Pick(" -");
            if (!squares) {
                light += std::to_string(word.size());
                continue;
            }
            for (const char c : word)
                light += Below(2) == 0 ? '?' : c;
        }
        return light;
    }

    // A light: squares or an enumeration of up to three slots, now and then with a fault.
    std::string Light(std::size_t longest) {
        std::string light;
        const bool squares = Below(2) == 0;
        const std::size_t slots = 1 + Below(3);
        for (std::size_t k = 0; k < slots; ++k) {
            if (k > 0) light += Pick(squares ? "  -" : ", -");
            const std::size_t length = 1 + Below(longest);
            light += squares ? Squares(length) : std::to_string(length);
        }
        if (!squares && Below(2) == 0) light = "(" + light + ")";
        if (Below(6) == 0) light.insert(Below(light.size() + 1), 1, Pick("-( ,)[]*!0a"));
        return light;
    }

    std::string Squares(std::size_t length) {
        std::string squares;
        for (std::size_t i = 0; i < length; ++i) {
            const std::size_t kind = Below(8);
            squares += kind == 0 ? "[AB]" : kind == 1 ? "[^A]" : std::string(1, Pick("??ABCD@#"));
        }
        return squares;
    }

    // A clue text parted by blanks, punctuation and apostrophes: words of the dictionary's
    // letters, some of them its words, some those read backwards.
    std::string Clue(const WordList& dictionary, std::size_t words) {
        std::string clue;
        for (std::size_t k = Below(words + 1); k > 0; --k) {
            std::string word = Text("ABC", 4);
            if (Below(2) == 0 && dictionary.Count() > 0) word = WordsOf(dictionary, 1)[0];
            if (Below(4) == 0) std::reverse(word.begin(), word.end());
            clue += word + Pick("  ,-'!");
        }
        return clue;
    }

  private:
    std::mt19937 random_;
};

TEST(CrosswordAgreesWithPlainModels, Light) {
    Generated g(29);
    for (int round = 0; round < 2000; ++round) {
        std::vector<std::string> words;
        for (int w = 0; w < 8; ++w)
            words.push_back(g.Text("ABCD'a", 4));
        const std::string light = g.Below(4) == 0 ? g.Text("?AB[^]@# -,()12", 9) : g.Light(4);
        ASSERT_EQ(reference::LightDifference(light, words), std::nullopt);
    }
}

TEST(CrosswordAgreesWithPlainModels, AnagramsIntoALight) {
    Generated g(30);
    for (int round = 0; round < 300; ++round) {
        const WordList dictionary = g.Dictionary(24);
        const WordIndex index(dictionary);
        for (int q = 0; q < 6; ++q) {
            // Mostly the letters of a few words, shuffled, into their light or another.
            const std::vector<std::string> words = g.WordsOf(dictionary, 3);
            std::string letters;
            for (const std::string& word : words)
                letters += word + g.Pick("  -");
            std::shuffle(letters.begin(), letters.end(), std::mt19937(round));
            if (g.Below(5) == 0) letters = g.Text("ABC -", 9);
            const std::string light =
                words.empty() || g.Below(4) == 0 ? g.Light(4) : g.LightOf(words);
            if (!reference::PlainParseLight(light)) continue;
            ASSERT_EQ(reference::LightAnagramsDifference(index, dictionary, letters, light),
                      std::nullopt);
        }
    }
}

TEST(CrosswordAgreesWithPlainModels, Devices) {
    Generated g(31);
    for (int round = 0; round < 200; ++round) {
        const WordList dictionary = g.Dictionary(40);
        const WordIndex index(dictionary);
        for (int q = 0; q < 4; ++q) {
            const std::string clue = g.Clue(dictionary, 5);
            const std::vector<std::string> words = g.WordsOf(dictionary, 2);
            std::string light = words.empty() || g.Below(3) == 0 ? "" : g.LightOf(words);
            if (g.Below(6) == 0) light = g.Light(3);
            if (!light.empty() && !reference::PlainParseLight(light)) light.clear();
            for (const Device device : kDevices) {
                if (device == Device::SoundsLike) continue;  // over the pronunciations' fixture
                ASSERT_EQ(reference::DeviceDifference(index, dictionary, device, clue, light),
                          std::nullopt);
            }
        }
    }
}

}  // namespace
}  // namespace quorvel
