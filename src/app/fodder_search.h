// The anagrams of a clue's fodder found on a worker thread, handed to the Crossword page in batches
// as they come, and stopped by the next search: the page goes on answering however long they take.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

#include "crossword_rows.h"
#include "cryptic.h"
#include "light.h"
#include "row_handover.h"
#include "word_index.h"

namespace quorvel {

// One search at a time, on an owned std::jthread that stops at its stop token, handing over as
// PhraseSearch does: through a mutex, waking the window's thread by a queued call that carries
// nothing. Whoever owns it declares it after the index it searches: the thread is its last member,
// so its destruction stops and joins the search before anything it reads goes.
class FodderSearch : public QObject {
    Q_OBJECT

  public:
    explicit FodderSearch(QObject* parent = nullptr);
    ~FodderSearch() override;

    // Starts FindFodderAnagrams over `index` after stopping the search before. The index stays as
    // it is until Finished or Failed comes, or Stop returns.
    void Start(const WordIndex& index, ClueText text, Light light);
    // Stops the search running and waits until it reads its index no more; nothing more of it
    // arrives.
    void Stop();
    // Whether a search was started and has neither ended nor been stopped.
    bool Running() const { return running_; }

  Q_SIGNALS:
    // A batch of answers, each answer once, and how many were found so far (the rows stop at
    // kShownRowsLimit; the count goes on).
    void Found(const std::vector<quorvel::AnswerRow>& rows, quint64 total);
    // The search ended by itself, having found `total`; or it failed with `error`.
    void Finished(quint64 total);
    void Failed(const QString& error);

  private:
    // On the window's thread: takes what the search has handed over.
    Q_INVOKABLE void Drain();
    // On the worker: the answers into batches, handed over at most every few milliseconds.
    void Run(std::stop_token stop, const WordIndex& index);
    void HandOver(std::vector<AnswerRow>& rows, quint64 total, bool ended);
    void Fail(const char* error);

    ClueText text_{""};
    Light light_;
    std::unique_ptr<RowHandover<AnswerRow>> handover_;
    bool running_ = false;
    // Last: destroyed first, it stops and joins the search before the members above go.
    std::jthread worker_;
};

}  // namespace quorvel
