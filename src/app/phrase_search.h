// Phrase anagrams found on a worker thread, handed to the window in batches as they come, and
// cancelled by the next search: the window goes on answering however long a search takes.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "word_games.h"
#include "word_index.h"

namespace quorvel {

// What to look for, as PhraseQuery says, in texts of its own.
struct PhraseRequest {
    std::string letters;
    std::string contains;  // words between blanks
    int maxWords = 3;
    int minLength = 2;
};

// Each search runs on a std::thread of its own and hands what it finds over through a mutex; the
// window's thread is only woken by a queued call that carries nothing. Every hand-over is thus
// one that ThreadSanitizer sees, though Qt's own locks are outside its view.
class PhraseSearch : public QObject {
    Q_OBJECT

  public:
    // The level of a word of the index searched; called on the worker, so it only reads.
    using LevelOf = std::function<std::uint8_t(std::string_view word)>;

    explicit PhraseSearch(QObject* parent = nullptr);
    ~PhraseSearch() override;

    // Starts the search for `request` over `index`, cancelling the one before. The index and
    // `levelOf` stay as they are until Finished comes or Stop returns.
    void Start(const WordIndex& index, PhraseRequest request, LevelOf levelOf);
    // The search running stops soon, and nothing more of it arrives.
    void Cancel();
    // Cancels, and waits until no search reads its index any more (before the dictionary changes).
    void Stop();
    // Whether a search was started and has neither ended nor been cancelled.
    bool Running() const { return current_ != nullptr; }

  Q_SIGNALS:
    // A batch of anagrams, in the order found, and how many were found so far (the rows stop
    // at kShownRowsLimit; the count goes on).
    void Found(const std::vector<quorvel::FoundRow>& rows, quint64 total);
    // The search ended by itself, having found `total`; or it failed with `error`.
    void Finished(quint64 total);
    void Failed(const QString& error);

  private:
    struct Search;
    struct Worker {
        std::thread thread;
        std::shared_ptr<Search> search;
    };

    // On the window's thread: takes what the current search has handed over.
    Q_INVOKABLE void Drain();
    // On the worker: the anagrams into batches, handed over at most every few milliseconds.
    void Run(Search& search);
    void HandOver(Search& search, std::vector<FoundRow>& rows, quint64 total, bool ended);
    // Joins the workers whose search has ended.
    void JoinEnded();

    std::shared_ptr<Search> current_;
    std::vector<Worker> workers_;
};

}  // namespace quorvel
