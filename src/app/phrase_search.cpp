// The phrase search's workers: the core's streaming search with sinks that batch and can stop.
#include "phrase_search.h"

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <utility>

#include "phrase.h"

namespace quorvel {
namespace {

// A batch goes to the window at most this often: under a frame, so rows appear as a stream, and
// not for every anagram, so the window's thread is not flooded.
constexpr auto kBatchTime = std::chrono::milliseconds(10);

// Thrown from the progress sink to leave a search cancelled while it finds nothing for a while.
struct Cancelled {};

}  // namespace

// One search: what the worker reads, and what it hands over under the mutex.
struct PhraseSearch::Search {
    Search(const WordIndex& i, PhraseRequest r, LevelOf l)
        : index(i), request(std::move(r)), levelOf(std::move(l)) {}

    const WordIndex& index;
    PhraseRequest request;
    LevelOf levelOf;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> ended{false};  // the worker is done with it

    std::mutex mutex;
    std::vector<FoundRow> rows;  // found since the last Drain
    quint64 total = 0;
    bool finished = false;
    QString error;
    bool woken = false;  // a Drain is on its way
};

PhraseSearch::PhraseSearch(QObject* parent) : QObject(parent) {}

PhraseSearch::~PhraseSearch() {
    Stop();
}

void PhraseSearch::Start(const WordIndex& index, PhraseRequest request, LevelOf levelOf) {
    Cancel();
    JoinEnded();
    current_ = std::make_shared<Search>(index, std::move(request), std::move(levelOf));
    workers_.push_back({std::thread([this, search = current_] { Run(*search); }), current_});
}

void PhraseSearch::Cancel() {
    if (current_) current_->cancelled.store(true);
    current_.reset();  // whatever it handed over and is not drained yet is dropped
}

void PhraseSearch::Stop() {
    Cancel();
    for (Worker& worker : workers_)
        worker.thread.join();
    workers_.clear();
}

void PhraseSearch::JoinEnded() {
    std::erase_if(workers_, [](Worker& worker) {
        if (!worker.search->ended.load()) return false;
        worker.thread.join();
        return true;
    });
}

void PhraseSearch::Run(Search& search) {
    using Clock = std::chrono::steady_clock;
    std::vector<FoundRow> batch;
    std::vector<std::uint8_t> levels;
    quint64 total = 0;
    auto sent = Clock::now() - kBatchTime;  // the first anagram goes at once
    auto handOverNow = [&] {
        if (const auto now = Clock::now(); now - sent >= kBatchTime) {
            HandOver(search, batch, total, false);
            sent = now;
        }
    };
    auto sink = [&](std::span<const std::string_view> words) {
        if (search.cancelled.load(std::memory_order_relaxed)) return false;
        if (++total <= kShownRowsLimit) {
            levels.clear();
            for (const std::string_view word : words)
                levels.push_back(search.levelOf(word));
            batch.push_back(PhraseRow(words, levels));
        }
        handOverNow();
        return true;
    };
    // Between anagrams, which may be far apart, the search still looks at the flag.
    auto progress = [&](const PhraseProgress&) {
        if (search.cancelled.load(std::memory_order_relaxed)) throw Cancelled{};
        handOverNow();
    };
    const PhraseRequest& r = search.request;
    try {
        FindPhraseAnagrams(search.index, {r.letters, r.maxWords, r.minLength, r.contains, {}}, sink,
                           progress);
        HandOver(search, batch, total, true);
    } catch (const Cancelled&) {
    } catch (const std::exception& e) {
        const std::lock_guard lock(search.mutex);
        search.error = QString::fromLatin1(e.what());
        search.finished = true;
    }
    search.ended.store(true);
    // The last word goes to the window's thread however the search ended.
    if (!search.cancelled.load()) QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
}

void PhraseSearch::HandOver(Search& search, std::vector<FoundRow>& rows, quint64 total,
                            bool ended) {
    bool wake = false;
    {
        const std::lock_guard lock(search.mutex);
        std::move(rows.begin(), rows.end(), std::back_inserter(search.rows));
        search.total = total;
        search.finished = ended;
        wake = !std::exchange(search.woken, true);
    }
    rows.clear();
    // A call by name: Qt makes its event itself, so no object of ours crosses the threads.
    if (wake && !ended) QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
}

void PhraseSearch::Drain() {
    if (!current_) return;  // cancelled since: its rows are not wanted
    const std::shared_ptr<Search> search = current_;
    std::vector<FoundRow> rows;
    quint64 total = 0;
    bool finished = false;
    QString error;
    {
        const std::lock_guard lock(search->mutex);
        rows.swap(search->rows);
        total = search->total;
        finished = search->finished;
        error = search->error;
        search->woken = false;
    }
    Q_EMIT Found(rows, total);
    if (!finished) return;
    current_.reset();
    if (error.isEmpty()) {
        Q_EMIT Finished(total);
    } else {
        Q_EMIT Failed(error);
    }
}

}  // namespace quorvel
