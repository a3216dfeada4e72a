// The phrase search's worker: the core's streaming search with sinks that batch and look at the
// stop token.
#include "phrase_search.h"

#include <chrono>
#include <exception>
#include <mutex>
#include <utility>

namespace quorvel {
namespace {

// A batch goes to the window at most this often: under a frame, so rows appear as a stream, and
// not for every anagram, so the window's thread is not flooded.
constexpr auto kBatchTime = std::chrono::milliseconds(10);

}  // namespace

// What the worker hands over to the window's thread, under the mutex.
struct PhraseSearch::Handover {
    std::mutex mutex;
    std::vector<FoundRow> rows;  // found since the last Drain
    quint64 total = 0;
    bool finished = false;
    QString error;
    bool woken = false;  // a Drain is on its way
};

PhraseSearch::PhraseSearch(QObject* parent) : QObject(parent) {}

PhraseSearch::~PhraseSearch() = default;

void PhraseSearch::Start(const WordIndex& index, PhraseQuery query) {
    Stop();
    query_ = std::move(query);
    handover_ = std::make_unique<Handover>();
    running_ = true;
    worker_ = std::jthread([this, &index](std::stop_token stop) { Run(stop, index, query_); });
}

void PhraseSearch::Stop() {
    worker_ = std::jthread();  // asks the worker to stop, and joins it
    running_ = false;
    handover_.reset();  // whatever it handed over and is not drained yet is dropped
}

void PhraseSearch::Run(std::stop_token stop, const WordIndex& index, const PhraseQuery& query) {
    using Clock = std::chrono::steady_clock;
    std::vector<FoundRow> batch;
    std::vector<std::uint8_t> levels;
    quint64 total = 0;
    auto sent = Clock::now() - kBatchTime;  // the first anagram goes at once
    auto handOverNow = [&] {
        if (const auto now = Clock::now(); now - sent >= kBatchTime) {
            HandOver(batch, total, false);
            sent = now;
        }
    };
    auto sink = [&](const PhraseAnagram& anagram) {
        if (stop.stop_requested()) return false;
        if (++total <= kShownRowsLimit) {
            levels.clear();
            for (const std::uint32_t rank : anagram.ranks)
                levels.push_back(index.Level(rank));
            batch.push_back(PhraseRow(anagram.words, levels));
        }
        handOverNow();
        return true;
    };
    // Between anagrams, which may be far apart, the search still looks at the token.
    auto progress = [&](const PhraseProgress&) {
        if (stop.stop_requested()) return false;
        handOverNow();
        return true;
    };
    try {
        const PhraseOutcome outcome = FindPhraseAnagrams(index, query, sink, progress);
        if (!outcome.stopped || !stop.stop_requested()) HandOver(batch, total, true);
    } catch (const std::exception& e) {
        {
            const std::lock_guard lock(handover_->mutex);
            handover_->error = QString::fromLatin1(e.what());
            handover_->finished = true;
        }
        QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
    }
}

void PhraseSearch::HandOver(std::vector<FoundRow>& rows, quint64 total, bool ended) {
    bool wake = false;
    {
        const std::lock_guard lock(handover_->mutex);
        std::move(rows.begin(), rows.end(), std::back_inserter(handover_->rows));
        handover_->total = total;
        handover_->finished = ended;
        wake = !std::exchange(handover_->woken, true) || ended;
    }
    rows.clear();
    // A call by name: Qt makes its event itself, so no object of ours crosses the threads. A call
    // that arrives after its search was stopped finds nothing, or the next search's rows.
    if (wake) QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
}

void PhraseSearch::Drain() {
    if (!running_ || !handover_) return;  // stopped since: its rows are not wanted
    std::vector<FoundRow> rows;
    quint64 total = 0;
    bool finished = false;
    QString error;
    {
        const std::lock_guard lock(handover_->mutex);
        rows.swap(handover_->rows);
        total = handover_->total;
        finished = handover_->finished;
        error = handover_->error;
        handover_->woken = false;
    }
    if (!error.isEmpty()) {
        running_ = false;
        return Q_EMIT Failed(error);
    }
    Q_EMIT Found(rows, total);
    if (!finished) return;
    running_ = false;
    Q_EMIT Finished(total);
}

}  // namespace quorvel
