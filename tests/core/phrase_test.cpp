// Phrase anagrams: repeated words, words with the same letters, the conditions, the limit and the
// sink's stop, over a small dictionary written out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "case_names.h"
#include "dictionary.h"
#include "phrase.h"
#include "small_dictionary.h"
#include "word_index.h"

namespace quorvel {
namespace {

using Anagram = std::vector<std::string>;

// AT is listed twice; ANT, NAT and TAN have the same letters; O'CLOCK has an apostrophe; A and O
// are one letter long; A.T, A1T and "T A" have the letters of AT but are no words.
constexpr const char* kWords =
    "AT\nTA\nTAT\nA\nANT\nTAN\nNAT\nO'CLOCK\nCLOCK\nO\nNO\nON\nAT\nA.T\nA1T\nT A\n";

// The anagrams in the order given.
std::vector<Anagram> Given(const WordIndex& index, const PhraseQuery& query) {
    std::vector<Anagram> found;
    FindPhraseAnagrams(index, query, [&found, &index](const PhraseAnagram& anagram) {
        found.emplace_back(anagram.words.begin(), anagram.words.end());
        // The ranks name the same words.
        for (std::size_t i = 0; i < anagram.words.size(); ++i)
            EXPECT_EQ(index.Word(anagram.ranks[i]), anagram.words[i]);
        return true;
    });
    return found;
}

std::vector<Anagram> Sorted(std::vector<Anagram> anagrams) {
    std::sort(anagrams.begin(), anagrams.end());
    return anagrams;
}

struct PhraseCase {
    std::string name;
    std::string letters;
    int maxWords = kPhraseDefaultMaxWords;
    int minLength = kPhraseDefaultMinLength;
    std::string contains;
    std::vector<Anagram> anagrams;  // sorted, each in word order
};

void PrintTo(const PhraseCase& c, std::ostream* out) {
    *out << c.name << ": \"" << c.letters << "\" in " << c.maxWords << " words of " << c.minLength
         << " letters or more, holding \"" << c.contains << "\"";
}

class PhraseTraps : public ::testing::TestWithParam<PhraseCase> {};

TEST_P(PhraseTraps, FindsEachMultisetOnce) {
    const WordIndex index(fakes::SmallDictionary(kWords));
    const PhraseCase& c = GetParam();
    PhraseQuery query;
    query.letters = c.letters;
    query.maxWords = c.maxWords;
    query.minLength = c.minLength;
    query.contains = c.contains;
    // Sorted here; each anagram's own words must come in word order already.
    EXPECT_EQ(Sorted(Given(index, query)), c.anagrams);
}

PhraseCase Case(std::string name, std::string letters, int maxWords, int minLength,
                std::vector<Anagram> anagrams, std::string contains = "") {
    return {std::move(name), std::move(letters),  maxWords,
            minLength,       std::move(contains), std::move(anagrams)};
}

INSTANTIATE_TEST_SUITE_P(
    Phrases, PhraseTraps,
    ::testing::Values(
        Case("RepeatedWords", "ATAT", 2, 2, {{"AT", "AT"}, {"AT", "TA"}, {"TA", "TA"}}),
        Case("MinLengthOneLetsAIn", "ATAT", 3, 1,
             {{"A", "TAT"}, {"AT", "AT"}, {"AT", "TA"}, {"TA", "TA"}}),
        Case("Contains", "ATAT", 3, 2, {{"AT", "TA"}, {"TA", "TA"}}, "TA"),
        Case("ContainsAWordTwice", "ATAT", 3, 2, {{"TA", "TA"}}, "TA  TA"),
        Case("ContainsNoDictionaryWord", "ATAT", 3, 2, {}, "TT"),
        Case("ContainsMoreWordsThanAllowed", "ATAT", 1, 2, {}, "TA TA"),
        Case("ContainsAShortWord", "ATAT", 3, 2, {}, "A"),
        Case("ContainsAllTheLetters", "TA", 3, 2, {{"TA"}}, "TA"),
        Case("OneWordGivesEachWordWithTheLetters", "TAN", 1, 2, {{"ANT"}, {"NAT"}, {"TAN"}}),
        Case("SameLettersExpandInEveryPair", "TANAT", 2, 2,
             {{"ANT", "AT"},
              {"ANT", "TA"},
              {"AT", "NAT"},
              {"AT", "TAN"},
              {"NAT", "TA"},
              {"TA", "TAN"}}),
        Case("WordLimitLeavesLongerOnesOut", "NOON", 1, 2, {}),
        Case("TwoWordsOfTheSameLetters", "NOON", 2, 2, {{"NO", "NO"}, {"NO", "ON"}, {"ON", "ON"}}),
        // Only letters count: the apostrophe of O'CLOCK and the phrase's blank are passed over.
        Case("ApostropheIsNoLetter", "CLOCK O", 2, 1, {{"CLOCK", "O"}, {"O'CLOCK"}}),
        Case("PunctuationInThePhrase", "A-T, A T!", 3, 2,
             {{"AT", "AT"}, {"AT", "TA"}, {"TA", "TA"}}),
        // An abbreviation, a number or two words in one item take no part.
        Case("ItemsWithOtherCharactersAreNoWords", "TA", 1, 1, {{"AT"}, {"TA"}}),
        Case("ContainsAnItemThatIsNoWord", "ATAT", 3, 2, {}, "A.T"),
        Case("NoLettersNoAnagrams", "- !", 3, 1, {}), Case("NoAnagram", "XYZ", 3, 1, {}),
        Case("NoWordsAllowed", "AT", 0, 1, {})),
    support::ByCaseName());

// X, held by the fewest words, is the letter each search step covers first; both words of the one
// anagram hold it, so the search meets it from either: it must give it once.
TEST(Phrase, TwoWordsThatShareTheRarestLetterComeOnce) {
    const WordIndex index(fakes::SmallDictionary("XA\nXB\nAB\nBA\n"));
    PhraseQuery query;
    query.letters = "XAXB";
    query.maxWords = 2;
    EXPECT_EQ(Given(index, query), (std::vector<Anagram>{{"XA", "XB"}}));
    query.maxWords = 3;
    EXPECT_EQ(Given(index, query), (std::vector<Anagram>{{"XA", "XB"}}));
}

// ANT, NAT and TAN against AT and TA: six anagrams of TANAT in two words.
class PhraseStops : public ::testing::Test {
  protected:
    PhraseStops() {
        query_.letters = "TANAT";
        query_.maxWords = 2;
    }
    const WordIndex index_{fakes::SmallDictionary(kWords)};
    PhraseQuery query_;
};

TEST_F(PhraseStops, LimitGivesTheFirstAnagrams) {
    const std::vector<Anagram> all = Given(index_, query_);
    ASSERT_EQ(all.size(), 6u);
    for (const std::uint64_t limit : {0u, 1u, 5u, 6u, 7u}) {
        query_.limit = limit;
        std::vector<Anagram> first;
        const PhraseOutcome outcome =
            FindPhraseAnagrams(index_, query_, [&first](const PhraseAnagram& anagram) {
                first.emplace_back(anagram.words.begin(), anagram.words.end());
                return true;
            });
        const std::size_t expected = std::min<std::size_t>(limit, all.size());
        EXPECT_EQ(first, std::vector<Anagram>(all.begin(), all.begin() + expected)) << limit;
        EXPECT_EQ(outcome.anagrams, expected) << limit;
        EXPECT_EQ(outcome.stopped, limit <= all.size()) << limit;
    }
}

TEST_F(PhraseStops, SinkStopsTheSearch) {
    int calls = 0;
    const PhraseOutcome outcome =
        FindPhraseAnagrams(index_, query_, [&calls](const PhraseAnagram&) { return ++calls < 2; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(outcome.anagrams, 2u);
    EXPECT_TRUE(outcome.stopped);
}

const WordIndex& BuiltInIndex() {
    static const WordIndex index = [] {
        WordList words;
        LoadBuiltInWords(words, ProgramResources());
        return WordIndex(words);
    }();
    return index;
}

// A long search tells how far it has come every kPhraseProgressStep words looked at, then every
// kPhraseProgressStep words tried, with the anagrams given so far, and finds what it finds without
// being told.
TEST(Phrase, TellsItsProgressWithoutChangingWhatItFinds) {
    const WordIndex& index = BuiltInIndex();
    const PhraseQuery query{.letters = "CLINTEASTWOOD", .maxWords = 4};
    std::vector<Anagram> found;
    std::vector<PhraseProgress> looking;
    std::vector<PhraseProgress> trying;
    FindPhraseAnagrams(
        index, query,
        [&found](const PhraseAnagram& anagram) {
            found.emplace_back(anagram.words.begin(), anagram.words.end());
            return true;
        },
        [&](const PhraseProgress& progress) {
            EXPECT_EQ(progress.anagrams, found.size());
            (progress.wordsTried == 0 ? looking : trying).push_back(progress);
            return true;
        });
    EXPECT_EQ(found, Given(index, query));
    ASSERT_GE(looking.size(), index.Count() / kPhraseProgressStep / 2);
    for (std::size_t i = 0; i < looking.size(); ++i)
        EXPECT_EQ(looking[i].wordsLooked, (i + 1) * kPhraseProgressStep) << i;
    ASSERT_GE(trying.size(), 2u);
    EXPECT_GE(trying[0].wordsTried, kPhraseProgressStep);
    for (std::size_t i = 1; i < trying.size(); ++i)
        EXPECT_GE(trying[i].wordsTried, trying[i - 1].wordsTried + kPhraseProgressStep) << i;
}

// The progress sink stops a search wherever it is: while it gathers the words that fit, or while
// it tries them, far from any anagram.
TEST(Phrase, ProgressStopsTheSearch) {
    const PhraseQuery query{.letters = "CLINTEASTWOODISHERE", .maxWords = 4};
    for (const bool whileLooking : {true, false}) {
        int calls = 0;
        std::uint64_t anagrams = 0;
        const PhraseOutcome outcome = FindPhraseAnagrams(
            BuiltInIndex(), query,
            [&anagrams](const PhraseAnagram&) {
                ++anagrams;
                return true;
            },
            [&](const PhraseProgress& progress) {
                ++calls;
                return whileLooking ? progress.wordsTried > 0 : progress.wordsTried == 0;
            });
        EXPECT_TRUE(outcome.stopped) << whileLooking;
        EXPECT_EQ(outcome.anagrams, anagrams) << whileLooking;
        EXPECT_EQ(calls, whileLooking
                             ? 1
                             : static_cast<int>(BuiltInIndex().Count() / kPhraseProgressStep) + 1)
            << whileLooking;
    }
}

TEST(Phrase, LetterLimit) {
    const WordIndex index(fakes::SmallDictionary(kWords));
    PhraseQuery query;
    const std::string longest(kPhraseLetterLimit, 'A');
    query.letters = longest;
    const auto none = [](const PhraseAnagram&) { return true; };
    EXPECT_EQ(FindPhraseAnagrams(index, query, none).anagrams, 0u);
    const std::string tooLong = longest + " -A";
    query.letters = tooLong;
    EXPECT_THROW(FindPhraseAnagrams(index, query, none), std::length_error);
}

// A phrase of many different letters, one of each, packed into several 64-bit words, beside one
// that fits in a single word.
TEST(Phrase, ManyDifferentLetters) {
    std::string lines;
    std::string phrase;
    for (int c = 0xC0; c <= 0xFF; ++c) {
        if (c == 0xD7 || c == 0xF7) continue;
        lines += std::string(1, static_cast<char>(c)) + "Z\n";
        phrase += static_cast<char>(c);
    }
    const WordIndex index(fakes::SmallDictionary(lines + "AB\nBA\n"));
    PhraseQuery query;
    const std::string two = phrase.substr(0, 2) + "ZZ";
    query.letters = two;
    query.maxWords = 2;
    EXPECT_EQ(Sorted(Given(index, query)), (std::vector<Anagram>{{"\xC0Z", "\xC1Z"}}));
    const std::string all = phrase + std::string(phrase.size(), 'Z');
    query.letters = all;
    query.maxWords = 62;
    EXPECT_EQ(Given(index, query).size(), 1u);
    query.maxWords = 61;
    EXPECT_EQ(Given(index, query).size(), 0u);
}

}  // namespace
}  // namespace quorvel
