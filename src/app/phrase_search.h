// Phrase anagrams found on a worker thread, handed to the window in batches as they come, and
// stopped by the next search: the window goes on answering however long a search takes.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

#include "phrase.h"
#include "word_games.h"
#include "word_index.h"

namespace quorvel {

// One search at a time, on an owned std::jthread that stops at its stop token. It hands what it
// finds over through a mutex, and wakes the window's thread by a queued call that carries nothing,
// so every hand-over is one that ThreadSanitizer sees, though Qt's own locks are outside its view.
//
// Whoever owns a PhraseSearch declares it after the index it searches: the thread is this
// object's last member, so its destruction stops and joins the search before anything it reads
// goes.
class PhraseSearch : public QObject {
    Q_OBJECT

  public:
    explicit PhraseSearch(QObject* parent = nullptr);
    ~PhraseSearch() override;

    // Starts the search for `query` over `index`, after stopping the one before. The index stays
    // as it is until Finished or Failed comes, or Stop returns.
    void Start(const WordIndex& index, PhraseQuery query);
    // Stops the search running and waits until it reads its index no more; nothing more of it
    // arrives. The search looks at its stop token between anagrams and every few thousand words,
    // so this takes a moment.
    void Stop();
    // Whether a search was started and has neither ended nor been stopped.
    bool Running() const { return running_; }

  Q_SIGNALS:
    // A batch of anagrams, in the order found, and how many were found so far (the rows stop
    // at kShownRowsLimit; the count goes on).
    void Found(const std::vector<quorvel::FoundRow>& rows, quint64 total);
    // The search ended by itself, having found `total`; or it failed with `error`.
    void Finished(quint64 total);
    void Failed(const QString& error);

  private:
    struct Handover;

    // On the window's thread: takes what the search has handed over.
    Q_INVOKABLE void Drain();
    // On the worker: the anagrams into batches, handed over at most every few milliseconds.
    void Run(std::stop_token stop, const WordIndex& index, const PhraseQuery& query);
    void HandOver(std::vector<FoundRow>& rows, quint64 total, bool ended);

    PhraseQuery query_;
    std::unique_ptr<Handover> handover_;
    bool running_ = false;
    // Last: destroyed first, it stops and joins the search before the members above go.
    std::jthread worker_;
};

}  // namespace quorvel
