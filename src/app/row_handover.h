// What a search's worker hands the window's thread: the rows found since the window last took
// them, how many were found, and whether the search ended or failed. The worker wakes the window's
// thread by a queued call that carries nothing, once for each take and at the end, so that the
// window's thread is not flooded with calls; no object of ours crosses the threads but this, under
// its mutex.
#pragma once

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace quorvel {

template <typename Row>
class RowHandover {
  public:
    // What the window's thread takes at once.
    struct Taken {
        std::vector<Row> rows;
        quint64 total = 0;
        bool finished = false;
        QString error;
    };

    // On the worker: moves `rows` over (leaving it empty) with the count so far, and whether the
    // search has ended. True when the window's thread is to be woken.
    bool Give(std::vector<Row>& rows, quint64 total, bool ended) {
        const std::lock_guard lock(mutex_);
        std::move(rows.begin(), rows.end(), std::back_inserter(rows_));
        rows.clear();
        total_ = total;
        finished_ = ended;
        return !std::exchange(woken_, true) || ended;
    }
    // On the worker: the search failed with `error`; the window's thread is to be woken.
    void Fail(QString error) {
        const std::lock_guard lock(mutex_);
        error_ = std::move(error);
        finished_ = true;
    }
    // On the window's thread.
    Taken Take() {
        const std::lock_guard lock(mutex_);
        return TakeLocked();
    }

  protected:
    // Take, for a caller that holds the mutex.
    Taken TakeLocked() {
        Taken taken{.rows = {}, .total = total_, .finished = finished_, .error = error_};
        taken.rows.swap(rows_);
        woken_ = false;
        return taken;
    }

    // For what a search hands over besides its rows too, under the same mutex.
    std::mutex mutex_;
    std::vector<Row> rows_;  // found since the last Take
    quint64 total_ = 0;
    bool finished_ = false;

  private:
    QString error_;
    bool woken_ = false;  // a wake-up call is on its way
};

}  // namespace quorvel
