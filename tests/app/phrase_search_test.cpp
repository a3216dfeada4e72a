// The phrase search's workers driven directly: batches that add up to the whole search, a search
// cancelled mid-way by the next one or stopped, a failure, the typed words' neighbours asked of
// the window's thread, and the best rows kept when more are found than are shown. Also run under
// ThreadSanitizer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dictionary.h"
#include "language_model.h"
#include "phrase.h"
#include "phrase_search.h"
#include "ranking.h"
#include "word_index.h"

namespace {

using namespace quorvel;

// A search over more anagrams than it can find in a moment: it is still running when told to stop.
const PhraseQuery kLong{.letters = "CLINTEASTWOODISHERE", .maxWords = 4};

const WordIndex& BuiltInIndex() {
    static const WordIndex index = [] {
        WordList words;
        LoadBuiltInWords(words, ProgramResources());
        return WordIndex(words);
    }();
    return index;
}

// What a search has handed to the window's thread.
struct Received {
    std::vector<FoundRow> rows;
    quint64 total = 0;
    bool finished = false;
    QString error;

    explicit Received(PhraseSearch& search) {
        QObject::connect(&search, &PhraseSearch::Found,
                         [this](const std::vector<FoundRow>& batch, quint64 found) {
                             rows.insert(rows.end(), batch.begin(), batch.end());
                             total = found;
                         });
        QObject::connect(&search, &PhraseSearch::BestKept, [this, &search](quint64 found) {
            rows = search.TakeBest();
            total = found;
        });
        QObject::connect(&search, &PhraseSearch::Finished, [this] { finished = true; });
        QObject::connect(&search, &PhraseSearch::Failed, [this](const QString& e) { error = e; });
    }
};

std::uint64_t Anagrams(const PhraseQuery& query) {
    return FindPhraseAnagrams(BuiltInIndex(), query, [](auto) { return true; }).anagrams;
}

TEST(PhraseSearch, TheBatchesAddUpToTheWholeSearch) {
    PhraseSearch search;
    Received received(search);
    const PhraseQuery request{.letters = "CLINTEASTWOOD", .maxWords = 2, .minLength = 3};
    search.Start(BuiltInIndex(), request);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.finished; }, 60000));
    EXPECT_FALSE(search.Running());
    EXPECT_EQ(received.total, Anagrams(request));
    EXPECT_EQ(received.rows.size(), received.total);
}

TEST(PhraseSearch, ASearchCancelledMidWayByTheNextGivesNothingMore) {
    PhraseSearch search;
    Received received(search);
    search.Start(BuiltInIndex(), kLong);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.rows.empty(); }, 60000));
    EXPECT_TRUE(search.Running());
    const PhraseQuery next{.letters = "TEACAT", .maxWords = 3};
    search.Start(BuiltInIndex(), next);
    received.rows.clear();
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.finished; }, 60000));
    EXPECT_EQ(received.total, Anagrams(next));
    ASSERT_EQ(received.rows.size(), received.total);
    for (const FoundRow& row : received.rows)
        EXPECT_EQ(row.length, 6) << row.shown;
}

TEST(PhraseSearch, StopWaitsForTheWorkerMidWay) {
    PhraseSearch search;
    Received received(search);
    search.Start(BuiltInIndex(), kLong);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.rows.empty(); }, 60000));
    search.Stop();
    EXPECT_FALSE(search.Running());
    const std::size_t rows = received.rows.size();
    QCoreApplication::processEvents();
    EXPECT_EQ(received.rows.size(), rows);
    EXPECT_FALSE(received.finished);
}

TEST(PhraseSearch, AFailureIsReported) {
    PhraseSearch search;
    Received received(search);
    search.Start(BuiltInIndex(), {.letters = std::string(300, 'A')});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.error.isEmpty(); }, 60000));
    EXPECT_FALSE(search.Running());
    EXPECT_FALSE(received.finished);
}

// The worker asks the window's thread for the neighbours of the typed words, cut where the model
// finds words, and ranks with the answer: a word near them rises.
TEST(PhraseSearch, AsksTheWindowsThreadForTheTypedWordsNeighbours) {
    LanguageModel model(QUORVEL_MODEL_FIXTURE "/small.arpa");
    ASSERT_TRUE(model.Load());
    const PhraseQuery query{.letters = "CLINTEASTWOOD", .maxWords = 2};
    std::map<std::string, double> ratings[2];
    for (const double nearness : {0.0, 1.0}) {
        PhraseSearch search;
        Received received(search);
        std::vector<std::vector<std::string>> asked;
        search.Start(BuiltInIndex(), query,
                     {.model = &model, .neighbours = [&](const std::vector<std::string>& typed) {
                          EXPECT_EQ(QThread::currentThread(),
                                    QCoreApplication::instance()->thread());
                          asked.push_back(typed);
                          return std::vector<Neighbour>{{.word = "SCOWL", .nearness = nearness}};
                      }});
        ASSERT_TRUE(QTest::qWaitFor([&] { return received.finished; }, 60000));
        EXPECT_EQ(asked, (std::vector<std::vector<std::string>>{{"CLINT", "EASTWOOD"}}));
        ASSERT_EQ(received.rows.size(), Anagrams(query));
        for (const FoundRow& row : received.rows)
            ratings[nearness > 0][row.shown] = row.rating;
    }
    int near = 0;
    for (const auto& [shown, rating] : ratings[0]) {
        const bool isNear = shown.find("SCOWL") != std::string::npos;
        near += isNear ? 1 : 0;
        if (isNear) {
            EXPECT_GT(ratings[1].at(shown), rating) << shown;
        } else {
            EXPECT_EQ(ratings[1].at(shown), rating) << shown;
        }
    }
    EXPECT_GT(near, 0);
}

// More anagrams than the rows shown: the best of all of them take the first ones' place, best
// first, when the search ends.
TEST(PhraseSearch, KeepsTheBestRowsOfAllWhenMoreAreFound) {
    const PhraseQuery query{.letters = "THEMEANINGOFLIFE", .maxWords = 5};
    PhraseSearch search;
    Received received(search);
    search.Start(BuiltInIndex(), query);
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.finished; }, 120000));
    ASSERT_GT(received.total, kShownRowsLimit);
    EXPECT_EQ(received.total, Anagrams(query));
    ASSERT_EQ(received.rows.size(), kShownRowsLimit);
    EXPECT_TRUE(
        std::is_sorted(received.rows.begin(), received.rows.end(),
                       [](const FoundRow& a, const FoundRow& b) { return a.rating > b.rating; }));
    // Every anagram ranked here, without a model as the search was: none left out is better.
    PhraseRanker ranker(BuiltInIndex(), nullptr, {.typedWords = {"THEMEANINGOFLIFE"}});
    std::vector<double> all;
    FindPhraseAnagrams(BuiltInIndex(), query, [&](const PhraseAnagram& anagram) {
        all.push_back(ranker.Rank(anagram.ranks).score);
        return true;
    });
    std::sort(all.begin(), all.end(), std::greater<>());
    EXPECT_EQ(received.rows.front().rating, all.front());
    EXPECT_EQ(received.rows.back().rating, all[kShownRowsLimit - 1]);
}

}  // namespace
