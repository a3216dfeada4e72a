// The phrase search's worker: the core's streaming search with a sink that batches and can stop.
#include "phrase_search.h"

#include <chrono>
#include <exception>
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

PhraseSearch::PhraseSearch(QObject* parent) : QObject(parent) {
    // Two: a cancelled search may take a moment to see its flag, the next one starts meanwhile.
    pool_.setMaxThreadCount(2);
}

PhraseSearch::~PhraseSearch() {
    Stop();
}

void PhraseSearch::Start(const WordIndex& index, PhraseRequest request, LevelOf levelOf) {
    Cancel();
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    running_ = true;
    pool_.start([this, &index, request = std::move(request), levelOf = std::move(levelOf),
                 cancelled = cancelled_, generation = generation_] {
        Run(index, request, levelOf, *cancelled, generation);
    });
}

void PhraseSearch::Cancel() {
    if (cancelled_) cancelled_->store(true, std::memory_order_relaxed);
    ++generation_;  // whatever the old search posted and is still on its way is dropped
    running_ = false;
}

void PhraseSearch::Stop() {
    Cancel();
    pool_.waitForDone();
}

void PhraseSearch::Run(const WordIndex& index, const PhraseRequest& request, const LevelOf& levelOf,
                       const std::atomic<bool>& cancelled, quint64 generation) {
    using Clock = std::chrono::steady_clock;
    std::vector<FoundRow> batch;
    std::vector<std::uint8_t> levels;
    quint64 total = 0;
    auto sent = Clock::now() - kBatchTime;  // the first anagram goes at once
    const PhraseQuery query{request.letters, request.maxWords, request.minLength, request.contains,
                            std::nullopt};
    auto sendNow = [&] {
        if (const auto now = Clock::now(); now - sent >= kBatchTime) {
            Post(generation, std::exchange(batch, {}), total);
            sent = now;
        }
    };
    auto sink = [&](std::span<const std::string_view> words) {
        if (cancelled.load(std::memory_order_relaxed)) return false;
        if (++total <= kShownRowsLimit) {
            levels.clear();
            for (const std::string_view word : words)
                levels.push_back(levelOf(word));
            batch.push_back(PhraseRow(words, levels));
        }
        sendNow();
        return true;
    };
    // Between anagrams, which may be far apart, the search still looks at the flag.
    auto progress = [&](const PhraseProgress&) {
        if (cancelled.load(std::memory_order_relaxed)) throw Cancelled{};
        sendNow();
    };
    try {
        FindPhraseAnagrams(index, query, sink, progress);
    } catch (const Cancelled&) {
        return;
    } catch (const std::exception& e) {
        return PostFailure(generation, QString::fromLatin1(e.what()));
    }
    if (cancelled.load(std::memory_order_relaxed)) return;
    Post(generation, std::move(batch), total);
    PostEnd(generation, total);
}

void PhraseSearch::PostEnd(quint64 generation, quint64 total) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, total] {
            if (generation != generation_) return;
            running_ = false;
            Q_EMIT Finished(total);
        },
        Qt::QueuedConnection);
}

void PhraseSearch::PostFailure(quint64 generation, const QString& error) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, error] {
            if (generation != generation_) return;
            running_ = false;
            Q_EMIT Failed(error);
        },
        Qt::QueuedConnection);
}

void PhraseSearch::Post(quint64 generation, std::vector<FoundRow> rows, quint64 total) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, rows = std::move(rows), total] {
            if (generation == generation_) Q_EMIT Found(rows, total);
        },
        Qt::QueuedConnection);
}

}  // namespace quorvel
