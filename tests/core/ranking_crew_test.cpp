// The crew over the small ARPA model (a trigram model: its full histories are scored under the
// model's lock, shorter ones without) and a few words: with any number of helpers it gives back
// every anagram ranked as one ranker ranks it, in the order queued; it takes more after Finish;
// and it stops mid-way when it goes, with no helper left behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "language_model.h"
#include "ranking.h"
#include "ranking_crew.h"
#include "small_dictionary.h"
#include "word_index.h"

namespace quorvel {
namespace {

const std::string kSmallModel = std::string(QUORVEL_MODEL_FIXTURE) + "/small.arpa";

constexpr const char* kWords =
    "ACTION\nCODE\nCODES\nCOME\nCOUNTRY\nDOTS\nELECTIONS\nHERE\nLISTEN\nOLD\nRESULT\nSIDE\n"
    "SPOT\nSTOP\nTHE\nTINSEL\nWEST\nZYZZYVA\n";

struct Taken {
    std::vector<std::uint32_t> found;
    RankedPhrase ranked;
};

class Crew : public ::testing::Test {
  protected:
    Crew() : index_(fakes::SmallDictionary(kWords)), model_(kSmallModel) {
        EXPECT_TRUE(model_.Load());
        // Every choice of two, three and four different words, in the order of their ranks and
        // backwards: thousands of anagrams, so that many blocks go between the threads.
        const auto n = static_cast<std::uint32_t>(index_.Count());
        for (std::uint32_t a = 0; a < n; ++a) {
            for (std::uint32_t b = 0; b < n; ++b) {
                if (b == a) continue;
                anagrams_.push_back({a, b});
                for (std::uint32_t c = 0; c < n; ++c) {
                    if (c == a || c == b) continue;
                    anagrams_.push_back({a, b, c});
                    if ((a + b + c) % 3 == 0) anagrams_.push_back({c, b, a, (a + 1) % n});
                }
            }
        }
    }

    PhraseMeaning Meaning() const { return {.typedWords = {"CODE", "WEST"}, .neighbours = {}}; }
    RankingCrew::Take Keep(std::vector<Taken>& taken) const {
        return [&taken](std::span<const std::uint32_t> found, RankedPhrase& ranked) {
            taken.push_back({.found = {found.begin(), found.end()}, .ranked = std::move(ranked)});
        };
    }

    WordIndex index_;
    LanguageModel model_;
    std::vector<std::vector<std::uint32_t>> anagrams_;
};

TEST_F(Crew, RanksAsOneRankerDoesInTheOrderQueued) {
    PhraseRanker alone(index_, &model_, Meaning());
    for (const unsigned helpers : {0u, 1u, 3u}) {
        SCOPED_TRACE(helpers);
        std::vector<Taken> taken;
        RankingCrew crew(index_, &model_, Meaning(), Keep(taken), helpers);
        for (const auto& anagram : anagrams_)
            crew.Add(anagram);
        crew.Finish();
        ASSERT_EQ(taken.size(), anagrams_.size());
        for (std::size_t i = 0; i < anagrams_.size(); ++i) {
            const RankedPhrase expected = alone.Rank(anagrams_[i]);
            ASSERT_EQ(taken[i].found, anagrams_[i]) << i;
            ASSERT_EQ(taken[i].ranked.words, expected.words) << i;
            ASSERT_EQ(taken[i].ranked.score, expected.score) << i;
        }
    }
}

TEST_F(Crew, TakesMoreAfterFinishAndFlushSendsWhatWaits) {
    std::vector<Taken> taken;
    RankingCrew crew(index_, &model_, Meaning(), Keep(taken), 1);
    crew.Add(anagrams_[0]);  // the first goes at once
    EXPECT_EQ(taken.size(), 1u);
    for (std::size_t i = 1; i < 100; ++i)
        crew.Add(anagrams_[i]);
    crew.Finish();
    EXPECT_EQ(taken.size(), 100u);
    crew.Add(anagrams_[100]);
    crew.Add(anagrams_[101]);
    crew.Flush();
    crew.Finish();
    ASSERT_EQ(taken.size(), 102u);
    EXPECT_EQ(taken.back().found, anagrams_[101]);
}

// A crew that goes mid-way (a search stopped by the next keystroke) stops its helpers, whatever
// they were ranking, and hands nothing more over.
TEST_F(Crew, GoesMidWayWithoutWaitingForTheRest) {
    std::vector<Taken> taken;
    {
        RankingCrew crew(index_, &model_, Meaning(), Keep(taken), 2);
        for (int round = 0; round < 20; ++round) {
            for (const auto& anagram : anagrams_)
                crew.Add(anagram);
        }
    }
    EXPECT_GT(taken.size(), 0u);
    EXPECT_LT(taken.size(), 20 * anagrams_.size());
}

}  // namespace
}  // namespace quorvel
