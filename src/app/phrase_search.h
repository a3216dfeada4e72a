// Phrase anagrams found on a worker thread, handed to the window in batches as they come, and
// cancelled by the next search: the window goes on answering however long a search takes.
#pragma once

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
    // Whether a search was started and has neither finished nor been cancelled.
    bool Running() const { return running_; }

  Q_SIGNALS:
    // A batch of anagrams, in the order found, and how many were found so far (the rows stop
    // at kShownRowsLimit; the count goes on).
    void Found(const std::vector<quorvel::FoundRow>& rows, quint64 total);
    // The search ended by itself, having found `total`; or it failed with `error`.
    void Finished(quint64 total);
    void Failed(const QString& error);

  private:
    // One search on the worker: the anagrams into batches, each posted to the window.
    void Run(const WordIndex& index, const PhraseRequest& request, const LevelOf& levelOf,
             const std::atomic<bool>& cancelled, quint64 generation);
    // What the worker hands to the window's thread, dropped there if a newer search has begun.
    void Post(quint64 generation, std::vector<FoundRow> rows, quint64 total);
    void PostEnd(quint64 generation, quint64 total);
    void PostFailure(quint64 generation, const QString& error);

    QThreadPool pool_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    quint64 generation_ = 0;  // of the search whose results are wanted; read on the window's thread
    bool running_ = false;
};

}  // namespace quorvel
