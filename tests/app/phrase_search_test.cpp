// The phrase search's workers driven directly: batches that add up to the whole search, a search
// cancelled mid-way by the next one or stopped, and a failure. Also run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "dictionary.h"
#include "phrase.h"
#include "phrase_search.h"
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

}  // namespace
