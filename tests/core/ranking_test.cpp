// The ranking over the small ARPA model (model/small.arpa), the small WordNet database
// (wordnet/) and a few words written out here: the natural order of an anagram's words, the typed
// words again last, a piece of them counted as typed, a neighbour in WordNet rising, the levels
// without a model, the typed run cut into words, how common a word is, and which lists are English.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "case_names.h"
#include "definitions.h"
#include "dictionary.h"
#include "language_model.h"
#include "ranking.h"
#include "session.h"
#include "small_dictionary.h"
#include "word_index.h"

namespace quorvel {
namespace {

// Ranks phrases against small fixtures and checks the outcome by spelling it out. The Ranking
// fixture owns the word index and the model; each test lays a PhraseRanker over them with its own
// PhraseMeaning, since the typed words and neighbours belong to the ranker and not to the model.
// Words go in as ranks of the index, come back as RankedPhrase with a score and an order of words,
// and are turned into words again for comparison. BestPhrases is held against SortBestFirst, and
// the cutting of typed runs, commonness and the English check are called directly.
const std::string kSmallModel = std::string(QUORVEL_MODEL_FIXTURE) + "/small.arpa";
const std::string kWordNet = QUORVEL_WORDNET_FIXTURE;

constexpr const char* kWords =
    "ACTION\nCODE\nCODES\nCOME\nCOUNTRY\nDOTS\nELECTIONS\nHERE\nLISTEN\nOLD\nRESULT\nSIDE\n"
    "SPOT\nSTOP\nTHE\nTINSEL\nWEST\n";

using Words = std::vector<std::string>;

class Ranking : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, so index_ and model_ both exist before
    // Load runs in the body. The rankers take the index and a pointer to the model from here,
    // which is why each is a local of its test: it goes before the fixture does.
    Ranking() : index_(fakes::SmallDictionary(kWords)), model_(kSmallModel) { model_.Load(); }

    // Each word must stand in kWords: the optional from Rank is dereferenced unchecked, and on an
    // empty one that is undefined behaviour. Add a new test's words to kWords first.
    std::vector<std::uint32_t> Ranks(const Words& words) const {
        std::vector<std::uint32_t> ranks;
        for (const std::string& word : words)
            ranks.push_back(static_cast<std::uint32_t>(*index_.Rank(word)));
        return ranks;
    }
    // Keeps the order the ranker chose, as phrase.words already holds the ranks in the order to be
    // shown.
    Words Shown(const RankedPhrase& phrase) const {
        Words shown;
        for (const std::uint32_t rank : phrase.words)
            shown.emplace_back(index_.Word(rank));
        return shown;
    }
    // The anagrams best first, each in its natural order.
    std::vector<Words> BestFirst(PhraseRanker& ranker, const std::vector<Words>& anagrams) const {
        // Every anagram goes through the same ranker before the sort, so their scores are
        // comparable. The words are looked up after sorting, because SortBestFirst works on ranks
        // and scores.
        std::vector<RankedPhrase> ranked;
        for (const Words& anagram : anagrams)
            ranked.push_back(ranker.Rank(Ranks(anagram)));
        SortBestFirst(ranked);
        std::vector<Words> shown;
        for (const RankedPhrase& phrase : ranked)
            shown.push_back(Shown(phrase));
        return shown;
    }

    WordIndex index_;
    LanguageModel model_;
};

TEST_F(Ranking, ShowsEachAnagramInItsNaturalOrder) {
    PhraseRanker ranker(index_, &model_, {});
    // The first two cases give the same three words in different orders and expect one answer, so
    // the result may not depend on the order given. A single word has nothing to reorder.
    const std::vector<std::pair<Words, Words>> cases = {
        {{"ACTION", "WEST", "OLD"}, {"OLD", "WEST", "ACTION"}},
        {{"WEST", "ACTION", "OLD"}, {"OLD", "WEST", "ACTION"}},
        {{"DOTS", "COME", "HERE"}, {"HERE", "COME", "DOTS"}},
        {{"SPOT"}, {"SPOT"}},
    };
    for (const auto& [given, natural] : cases)
        EXPECT_EQ(Shown(ranker.Rank(Ranks(given))), natural);
}

TEST_F(Ranking, TheLikelierPhraseFirst) {
    PhraseRanker ranker(index_, &model_, {});
    // The expected winner is given second, so merely keeping the order of input would fail. Both
    // phrases open with OLD WEST, which leaves the last word to decide.
    EXPECT_EQ(BestFirst(ranker, {{"STOP", "WEST", "OLD"}, {"ACTION", "WEST", "OLD"}}),
              (std::vector<Words>{{"OLD", "WEST", "ACTION"}, {"OLD", "WEST", "STOP"}}));
}

// The name goes to support::ByCaseName() for the test's name, where GoogleTest wants it unique
// within the suite and free of blanks and punctuation.
struct TypedCase {
    std::string name;
    std::string typed;
    Words anagram;
};

using support::PrintTo;

// Ranking already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in Test a second time.
class TypedAgain : public Ranking, public ::testing::WithParamInterface<TypedCase> {};

// Even the model's favourite goes after a phrase of words it has never seen.
TEST_P(TypedAgain, GoesLast) {
    const PhraseMeaning meaning{.typedWords = TypedWords(GetParam().typed, &model_),
                                .neighbours = {}};
    PhraseRanker ranker(index_, &model_, meaning);
    const std::vector<Words> ranked =
        BestFirst(ranker, {GetParam().anagram, {"TINSEL", "LISTEN"}, {"SPOT", "STOP"}});
    // The ranker may put the words in any natural order, so they are sorted before comparing. The
    // anagrams in the cases must therefore be written alphabetically, as ACTION, OLD, WEST is.
    Words last = ranked.back();
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last, GetParam().anagram);
}

// The second case moves the S from one word to the other: ELECTION RESULTS against ELECTIONS
// RESULT. In the third, THE, COUNTRY and SIDE are the typed letters cut at another place, though
// COUNTRY and SIDE were never typed as words.
INSTANTIATE_TEST_SUITE_P(
    Anagrams, TypedAgain,
    ::testing::Values(TypedCase{"TheSameWords", "WEST OLD ACTION", {"ACTION", "OLD", "WEST"}},
                      TypedCase{"TheirForms", "ELECTION RESULTS", {"ELECTIONS", "RESULT"}},
                      TypedCase{
                          "TheLettersInTheirOrder", "THE COUNTRYSIDE", {"COUNTRY", "SIDE", "THE"}}),
    support::ByCaseName());

// A long piece of a typed word says the phrase again in part; a short one is fair.
TEST_F(Ranking, AWordWithALongPieceOfATypedWordCountsAsTyped) {
    PhraseRanker unaware(index_, &model_, {});
    // The cases put the boundary between four letters and five. FACTIOUS and ACTION share ACTIO,
    // five letters in a row, and count; SPOT is wholly inside SPOTLIGHT but has four, and does
    // not.
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"TINSELTOWN", "TINSEL", true},   // its first six letters
        {"REACTIONS", "ACTION", true},    // six letters inside it
        {"FACTIOUS", "ACTION", true},     // five letters in common
        {"TINSELTOWN", "LISTEN", false},  // the same letters, no piece
        {"SPOTLIGHT", "SPOT", false},     // a piece of four letters
    };
    for (const auto& [typed, word, piece] : cases) {
        PhraseRanker ranker(index_, &model_, {.typedWords = {typed}, .neighbours = {}});
        // One word alone has no order to choose, so the typed word is the only difference between
        // the two rankers.
        const double score = ranker.Rank(Ranks({word})).score;
        const double plain = unaware.Rank(Ranks({word})).score;
        if (piece) {
            EXPECT_LT(score, plain) << word << " in " << typed;
        } else {
            // Exact equality of doubles is meant: a word that does not count as typed must keep
            // its score untouched, not just nearly so.
            EXPECT_EQ(score, plain) << word << " in " << typed;
        }
    }
}

TEST_F(Ranking, AWordNearTheTypedPhraseInWordNetRises) {
    Definitions wordnet(kWordNet);
    // MeaningOf fills the whole PhraseMeaning here, whereas the tests of typed words above build
    // it by hand and leave the neighbours empty.
    const PhraseMeaning meaning = MeaningOf("MORSE CODE", &model_, &wordnet);
    PhraseRanker near(index_, &model_, meaning);
    // DOTS and SPOT are alike to the model; the gloss of MORSE CODE names dots.
    EXPECT_EQ(BestFirst(near, {{"SPOT"}, {"DOTS"}}), (std::vector<Words>{{"DOTS"}, {"SPOT"}}));
    PhraseRanker unaware(index_, &model_, {});
    EXPECT_EQ(unaware.Rank(Ranks({"SPOT"})).score, unaware.Rank(Ranks({"DOTS"})).score);
}

TEST_F(Ranking, WithoutAModelTheLevelsRankAndTheOrderStays) {
    LanguageModel missing(kSmallModel + ".missing");
    ASSERT_FALSE(missing.Load());
    // A null pointer stands for having no model. WEST DOTS comes back as given, not in
    // alphabetical order, and goes after TINSEL although DOTS alone is of a lower level than
    // TINSEL.
    PhraseRanker ranker(index_, nullptr, {});
    // LISTEN is of level 10, TINSEL of 35, DOTS of 20.
    EXPECT_EQ(BestFirst(ranker, {{"TINSEL"}, {"LISTEN"}, {"WEST", "DOTS"}}),
              (std::vector<Words>{{"LISTEN"}, {"TINSEL"}, {"WEST", "DOTS"}}));
}

TEST(BestPhrases, KeepTheBestAskedForBestFirst) {
    // The single word of each phrase serves as its label. Words 1 and 2 tie at -1, and the lower
    // word goes first; so keeping 2 gives 1 and 2, and keeping 4 drops only word 4 with its -5.
    const std::vector<RankedPhrase> given = {{.words = {3}, .score = -2},
                                             {.words = {1}, .score = -1},
                                             {.words = {4}, .score = -5},
                                             {.words = {2}, .score = -1},
                                             {.words = {0}, .score = -3}};
    const auto ranks = [](const std::vector<RankedPhrase>& phrases) {
        std::vector<std::uint32_t> firsts;
        for (const RankedPhrase& phrase : phrases)
            firsts.push_back(phrase.words[0]);
        return firsts;
    };
    // No number keeps all, a number above the five given does the same, and zero keeps none.
    const std::vector<std::pair<std::optional<std::uint64_t>, std::vector<std::uint32_t>>> cases = {
        {std::nullopt, {1, 2, 3, 0, 4}},
        {2, {1, 2}},
        {4, {1, 2, 3, 0}},
        {9, {1, 2, 3, 0, 4}},
        {0, {}}};
    for (const auto& [keep, best] : cases) {
        BestPhrases kept(keep);
        for (const RankedPhrase& phrase : given)
            kept.Add(phrase);
        EXPECT_EQ(ranks(kept.Take()), best) << "keeping " << keep.value_or(99);
    }
}

TEST(BestPhrases, KeepTheSameAsSortingAllThroughManyChoices) {
    // Scores with many ties, so that the words decide among equals; a few kept of many come
    // through several choices of the best.
    std::vector<RankedPhrase> all;
    // 7919 and 2000 have no common factor, so the first words are all different and no two phrases
    // are fully equal; the order is then the same however it is sorted. Scores run from 0 to -16:
    // i = 1 gives words 1919 and 1 with -14. The conversion to double comes before the minus, as
    // negating the unsigned value would wrap round.
    for (std::uint32_t i = 0; i < 2'000; ++i)
        all.push_back({.words = {(i * 7919) % 2'000, i % 3}, .score = -double((i * 31) % 17)});
    // The score 0 falls to 118 phrases, those with i a multiple of 17, so keeping 1, 7 or 100 is
    // decided by the words alone. Keeping 1,999 must drop exactly one phrase.
    for (const std::uint64_t keep : {1, 7, 100, 1'999, 2'000}) {
        BestPhrases kept(keep);
        for (const RankedPhrase& phrase : all)
            kept.Add(phrase);
        std::vector<RankedPhrase> sorted = all;
        SortBestFirst(sorted);
        // No number in the list exceeds the 2,000 phrases, so this only ever shortens.
        sorted.resize(keep);
        const std::vector<RankedPhrase> best = kept.Take();
        ASSERT_EQ(best.size(), sorted.size()) << "keeping " << keep;
        for (std::size_t i = 0; i < best.size(); ++i) {
            EXPECT_EQ(best[i].words, sorted[i].words) << "keeping " << keep << ", place " << i;
            EXPECT_EQ(best[i].score, sorted[i].score);
        }
    }
}

struct CutCase {
    std::string name;
    std::string typed;
    Words words;
};

// The instantiated cases run as SmallModel/TypedRuns, which keeps them apart from the plain TEST
// below under the same suite name.
class TypedRuns : public ::testing::TestWithParam<CutCase> {};

TEST_P(TypedRuns, AreCutIntoTheModelsWords) {
    LanguageModel model(kSmallModel);
    ASSERT_TRUE(model.Load());
    EXPECT_EQ(TypedWords(GetParam().typed, &model), GetParam().words);
}

// WESTACTION stays whole beside a blank, although a phrase typed as one run is cut. The X at the
// end of OLDWESTX leaves no cut that covers every letter. An apostrophe is dropped without parting
// the word, and two blanks in a row give no empty word.
INSTANTIATE_TEST_SUITE_P(
    SmallModel, TypedRuns,
    ::testing::Values(CutCase{"BlanksPartWords", "OLD WESTACTION", {"OLD", "WESTACTION"}},
                      CutCase{"ARunCut", "CLINTEASTWOOD", {"CLINT", "EASTWOOD"}},
                      CutCase{"TheLikeliestCut", "HERECOMEDOTS", {"HERE", "COME", "DOTS"}},
                      CutCase{"AWordItLacksLeftWhole", "OLDWESTX", {"OLDWESTX"}},
                      CutCase{"OnlyLettersCount", " O'LD  WEST-", {"OLD", "WEST"}},
                      CutCase{"NoLetters", " ?! ", {}}),
    support::ByCaseName());

TEST(TypedRuns, WithoutAModelOrAsAWordOfTheListARunIsOneWord) {
    EXPECT_EQ(TypedWords("CLINTEASTWOOD", nullptr), Words{"CLINTEASTWOOD"});
    LanguageModel model(kSmallModel);
    ASSERT_TRUE(model.Load());
    const WordIndex index(fakes::SmallDictionary("CLINTEASTWOOD\nOLD\n"));
    // The same model cuts this run when no index is passed, as the case ARunCut shows; being in
    // the list is what keeps it whole. The form with an S, itself not listed, is expected whole
    // too.
    EXPECT_EQ(TypedWords("CLINTEASTWOOD", &model, &index), Words{"CLINTEASTWOOD"});
    EXPECT_EQ(TypedWords("CLINTEASTWOODS", &model, &index), (Words{"CLINTEASTWOODS"}));
}

TEST(Commonness, OccurrencesPerMillionFromTheModelsUnigram) {
    LanguageModel model(kSmallModel);
    ASSERT_TRUE(model.Load());
    // The unigram is a base ten logarithm of a probability: 10^-2 times a million is 10,000, and
    // 10^-3.5 times a million is about 316.2. A word the model lacks gives no number rather than
    // zero.
    EXPECT_NEAR(*OccurrencesPerMillion(model, "OLD"), 10000, 1);     // log10 -2.0
    EXPECT_NEAR(*OccurrencesPerMillion(model, "SPOT"), 316.2, 0.1);  // log10 -3.5
    EXPECT_EQ(OccurrencesPerMillion(model, "TINSEL"), std::nullopt);
}

TEST(EnglishLists, HoldMostOfTheCommonestBuiltInWords) {
    Session session;
    session.LoadBuiltInWords(ProgramResources());
    EXPECT_TRUE(IsEnglishList(session.Index()));
    // This makes the index anew, so Index() is asked again instead of being kept from before.
    session.KeepUpToLevel(10);
    EXPECT_TRUE(IsEnglishList(session.Index()));
    // TABLE and THE are English words as well, so a few words in common must not be enough.
    const WordIndex french(fakes::SmallDictionary("CHAT\nMAISON\nPAIN\nTABLE\nTHE\n"));
    EXPECT_FALSE(IsEnglishList(french));
}

}  // namespace
}  // namespace quorvel
