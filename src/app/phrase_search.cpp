// The phrase search's worker: the core's streaming search with sinks that rank, batch and look at
// the stop token, and the question of the typed words' neighbours put to the window's thread.
#include "phrase_search.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <span>
#include <utility>

#include "ranking_crew.h"
#include "row_handover.h"

namespace quorvel {
namespace {

// A batch goes to the window at most this often: under a frame, so rows appear as a stream, and
// not for every anagram, so the window's thread is not flooded.
constexpr auto kBatchTime = std::chrono::milliseconds(10);
// The window merges each batch into the rows it shows, best first, at a cost that grows with them:
// the batches come less often as they grow, one millisecond later for each thousand rows shown
// (every 100 ms at 100,000), which took the window's share of a search of 445,546 phrases from
// two thirds of the worker's time to a few per cent.
constexpr std::uint64_t kRowsPerMillisecond = 1000;

std::chrono::milliseconds BatchTime(std::uint64_t rowsShown) {
    return std::max(kBatchTime, std::chrono::milliseconds(rowsShown / kRowsPerMillisecond));
}
// The rows of the best kept are made this many at a time between looks at the stop token.
constexpr std::size_t kRowsBetweenLooks = 4096;

// An anagram ranked as the page shows it: its words in their natural order, its rating. Its words
// and levels are gathered on the stack when there are few (as there nearly always are): the page
// makes 200,000 rows of a big search, and two allocations each cost a tenth of the rows' time.
FoundRow RankedRow(const WordIndex& index, const RankedPhrase& phrase) {
    constexpr std::size_t kFew = 16;
    const std::size_t n = phrase.words.size();
    std::array<std::string_view, kFew> fewWords;
    std::array<std::uint8_t, kFew> fewLevels{};
    std::vector<std::string_view> manyWords(n > kFew ? n : 0);
    std::vector<std::uint8_t> manyLevels(n > kFew ? n : 0);
    const std::span<std::string_view> words = n > kFew ? std::span(manyWords) : std::span(fewWords);
    const std::span<std::uint8_t> levels = n > kFew ? std::span(manyLevels) : std::span(fewLevels);
    for (std::size_t i = 0; i < n; ++i) {
        words[i] = index.Word(phrase.words[i]);
        levels[i] = index.Level(phrase.words[i]);
    }
    FoundRow row = PhraseRow(words.first(n), levels.first(n));
    row.rating = phrase.score;
    return row;
}

// Best first as the page sorts phrases at first, so that the window finds them in its order.
bool BetterRow(const FoundRow& a, const FoundRow& b) {
    return RowBefore(a, b, RowKey::Rating, true);
}

}  // namespace

// What the worker and the window's thread hand each other, under the mutex: the rows, and besides
// them the best of all at the end, the worker's question (the typed words) and the window's answer
// (their neighbours).
struct PhraseSearch::Handover : RowHandover<FoundRow> {
    using RowHandover<FoundRow>::mutex_;

    // On the worker: the best of all, in place of every row before; the window's thread is to be
    // woken.
    void GiveBest(std::vector<FoundRow> rows, quint64 total) {
        const std::lock_guard lock(mutex_);
        rows_.clear();
        best = std::move(rows);
        bestKept = true;
        total_ = total;
        finished_ = true;
    }
    // On the window's thread: what Take gives, and the best of all into `kept` when they came.
    Taken TakeWithBest(std::vector<FoundRow>& kept, bool& bestCame) {
        const std::lock_guard lock(mutex_);
        bestCame = std::exchange(bestKept, false);
        if (bestCame) kept = std::move(best);
        return TakeLocked();
    }

    std::vector<FoundRow> best;
    bool bestKept = false;
    std::optional<std::vector<std::string>> typedWords;
    std::optional<std::vector<Neighbour>> neighbours;
    std::condition_variable_any answered;
};

PhraseSearch::PhraseSearch(QObject* parent) : QObject(parent) {}

PhraseSearch::~PhraseSearch() = default;

void PhraseSearch::Start(const WordIndex& index, PhraseQuery query, PhraseRanking ranking) {
    Stop();
    query_ = std::move(query);
    neighbours_ = std::move(ranking.neighbours);
    handover_ = std::make_unique<Handover>();
    running_ = true;
    worker_ = std::jthread([this, &index, model = ranking.model](std::stop_token stop) {
        Run(stop, index, query_, model);
    });
}

void PhraseSearch::Stop() {
    worker_ = std::jthread();  // asks the worker to stop, and joins it
    running_ = false;
    handover_.reset();  // whatever it handed over and is not drained yet is dropped
    best_.clear();
}

void PhraseSearch::Run(std::stop_token stop, const WordIndex& index, const PhraseQuery& query,
                       const LanguageModel* model) {
    try {
        PhraseMeaning meaning{.typedWords = TypedWords(query.letters, model, &index),
                              .neighbours = {}};
        if (AwaitMeaning(stop, meaning)) Search(stop, index, query, model, std::move(meaning));
    } catch (const std::exception& e) {
        handover_->Fail(QString::fromLatin1(e.what()));
        QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
    }
}

// Asks the window's thread for the typed words' neighbours and waits for them; false when the
// search was stopped first.
bool PhraseSearch::AwaitMeaning(std::stop_token stop, PhraseMeaning& meaning) {
    if (!neighbours_) return true;
    std::unique_lock lock(handover_->mutex_);
    handover_->typedWords = meaning.typedWords;
    QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
    if (!handover_->answered.wait(lock, stop, [this] { return handover_->neighbours.has_value(); }))
        return false;
    meaning.neighbours = std::move(*handover_->neighbours);
    return true;
}

void PhraseSearch::Search(std::stop_token stop, const WordIndex& index, const PhraseQuery& query,
                          const LanguageModel* model, PhraseMeaning meaning) {
    using Clock = std::chrono::steady_clock;
    constexpr quint64 kShown = kShownRowsLimit;
    std::vector<FoundRow> batch;
    BestPhrases best(kShownRowsLimit);
    quint64 total = 0;
    auto sent = Clock::now() - kBatchTime;  // the first anagram goes at once
    auto handOverNow = [&] {
        if (const auto now = Clock::now(); now - sent >= BatchTime(std::min(total, kShown))) {
            HandOver(batch, total, false);
            sent = now;
        }
    };
    // Ranked on the helpers' threads as well as this one, each back here in the order found.
    RankingCrew crew(index, model, std::move(meaning),
                     [&](std::span<const std::uint32_t>, RankedPhrase& ranked) {
                         if (++total <= kShownRowsLimit) batch.push_back(RankedRow(index, ranked));
                         if (best.Wants(ranked)) best.Add(std::move(ranked));
                         handOverNow();
                     });
    auto sink = [&](const PhraseAnagram& anagram) {
        if (stop.stop_requested()) return false;
        crew.Add(anagram.ranks);
        return true;
    };
    // Between anagrams, which may be far apart, the search still looks at the token, and what is
    // found goes to be ranked without waiting for more.
    auto progress = [&](const PhraseProgress&) {
        if (stop.stop_requested()) return false;
        crew.Flush();
        handOverNow();
        return true;
    };
    const PhraseOutcome outcome = FindPhraseAnagrams(index, query, sink, progress);
    if (outcome.stopped && stop.stop_requested()) return;
    crew.Finish();
    if (total <= kShownRowsLimit) return HandOver(batch, total, true);
    // More were found than are shown: the best of all take the place of the first ones.
    std::vector<FoundRow> rows;
    rows.reserve(kShownRowsLimit);
    for (const RankedPhrase& phrase : best.Take()) {
        if (rows.size() % kRowsBetweenLooks == 0 && stop.stop_requested()) return;
        rows.push_back(RankedRow(index, phrase));
    }
    std::sort(rows.begin(), rows.end(), BetterRow);
    HandOverBest(std::move(rows), total);
}

void PhraseSearch::HandOver(std::vector<FoundRow>& rows, quint64 total, bool ended) {
    // A call by name: Qt makes its event itself, so no object of ours crosses the threads. A call
    // that arrives after its search was stopped finds nothing, or the next search's rows.
    if (handover_->Give(rows, total, ended))
        QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
}

void PhraseSearch::HandOverBest(std::vector<FoundRow> best, quint64 total) {
    handover_->GiveBest(std::move(best), total);
    QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
}

// The worker's question answered here, where WordNet lives.
void PhraseSearch::GiveNeighbours() {
    std::vector<std::string> typedWords;
    {
        const std::lock_guard lock(handover_->mutex_);
        if (!handover_->typedWords || handover_->neighbours) return;
        typedWords = *handover_->typedWords;
    }
    std::vector<Neighbour> near = neighbours_(typedWords);
    {
        const std::lock_guard lock(handover_->mutex_);
        handover_->neighbours = std::move(near);
    }
    handover_->answered.notify_all();
}

void PhraseSearch::Drain() {
    if (!running_ || !handover_) return;  // stopped since: its rows are not wanted
    GiveNeighbours();
    bool bestKept = false;
    const Handover::Taken taken = handover_->TakeWithBest(best_, bestKept);
    if (!taken.error.isEmpty()) {
        running_ = false;
        return Q_EMIT Failed(taken.error);
    }
    bestKept ? Q_EMIT BestKept(taken.total) : Q_EMIT Found(taken.rows, taken.total);
    if (!taken.finished) return;
    running_ = false;
    Q_EMIT Finished(taken.total);
}

}  // namespace quorvel
