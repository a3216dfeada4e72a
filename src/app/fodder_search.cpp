// The fodder's anagrams on their worker: the core's streaming search with sinks that batch, keep
// each answer once and look at the stop token.
#include "fodder_search.h"

#include <chrono>
#include <exception>
#include <mutex>
#include <utility>

#include "word_games.h"

namespace quorvel {
namespace {

// A batch goes to the window at most this often: under a frame, so rows appear as a stream, and
// not for every answer, so the window's thread is not flooded.
constexpr auto kBatchTime = std::chrono::milliseconds(10);

}  // namespace

FodderSearch::FodderSearch(QObject* parent) : QObject(parent) {}

FodderSearch::~FodderSearch() = default;

void FodderSearch::Start(const WordIndex& index, ClueText text, Light light) {
    Stop();
    text_ = std::move(text);
    light_ = std::move(light);
    handover_ = std::make_unique<RowHandover<AnswerRow>>();
    running_ = true;
    worker_ = std::jthread([this, &index](std::stop_token stop) { Run(stop, index); });
}

void FodderSearch::Stop() {
    worker_ = std::jthread();  // asks the worker to stop, and joins it
    running_ = false;
    handover_.reset();  // whatever it handed over and is not drained yet is dropped
}

void FodderSearch::Run(std::stop_token stop, const WordIndex& index) {
    using Clock = std::chrono::steady_clock;
    std::vector<AnswerRow> batch;
    FirstOfEachAnswer first;
    quint64 total = 0;
    auto sent = Clock::now() - kBatchTime;  // the first answer goes at once
    auto handOverNow = [&] {
        if (const auto now = Clock::now(); now - sent >= kBatchTime) {
            HandOver(batch, total, false);
            sent = now;
        }
    };
    auto sink = [&](const CrypticAnswer& answer) {
        if (stop.stop_requested()) return false;
        if (!first.IsFirst(answer)) return true;
        if (++total <= kShownRowsLimit) batch.push_back(MakeAnswerRow(index, light_, answer));
        handOverNow();
        return true;
    };
    // Between answers, which may be far apart, the search still looks at the token.
    auto progress = [&](std::uint64_t) {
        if (stop.stop_requested()) return false;
        handOverNow();
        return true;
    };
    try {
        if (FindFodderAnagrams(index, text_, light_, sink, progress) || !stop.stop_requested())
            HandOver(batch, total, true);
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

void FodderSearch::Fail(const char* error) {
    handover_->Fail(QString::fromLatin1(error));
    QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
}

void FodderSearch::HandOver(std::vector<AnswerRow>& rows, quint64 total, bool ended) {
    // A call by name: Qt makes its event itself, so no object of ours crosses the threads. A call
    // that arrives after its search was stopped finds nothing, or the next search's rows.
    if (handover_->Give(rows, total, ended))
        QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
}

void FodderSearch::Drain() {
    if (!running_ || !handover_) return;  // stopped since: its rows are not wanted
    const RowHandover<AnswerRow>::Taken taken = handover_->Take();
    if (!taken.error.isEmpty()) {
        running_ = false;
        return Q_EMIT Failed(taken.error);
    }
    if (!taken.rows.empty()) Q_EMIT Found(taken.rows, taken.total);
    if (!taken.finished) return;
    running_ = false;
    Q_EMIT Finished(taken.total);
}

}  // namespace quorvel
