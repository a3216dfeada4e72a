// Phrase anagrams found and ranked on a worker thread, handed to the window in batches as they
// come, best first, and stopped by the next search: the window goes on answering however long a
// search takes.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "phrase.h"
#include "ranking.h"
#include "word_games.h"
#include "word_index.h"

namespace quorvel {

// What a search ranks its anagrams with besides the words' levels.
struct PhraseRanking {
    // A loaded model, which outlives the search, or nullptr.
    const LanguageModel* model = nullptr;
    // The words near the typed words in WordNet, asked on the window's thread (WordNet's library
    // lives there); none for a list without WordNet (not English).
    std::function<std::vector<Neighbour>(const std::vector<std::string>& typedWords)> neighbours;
};

// One search at a time, on an owned std::jthread that stops at its stop token. It hands what it
// finds over through a mutex, and wakes the window's thread by a queued call that carries nothing,
// so every hand-over is one that ThreadSanitizer sees, though Qt's own locks are outside its view.
// The worker cuts the typed letters into words, asks the window's thread for their neighbours in
// WordNet and waits for them, then ranks each anagram as it comes, on helper threads as well as
// its own (RankingCrew).
//
// Whoever owns a PhraseSearch declares it after the index and the model it reads: the thread is
// this object's last member, so its destruction stops and joins the search before anything it
// reads goes.
class PhraseSearch : public QObject {
    Q_OBJECT

  public:
    explicit PhraseSearch(QObject* parent = nullptr);
    ~PhraseSearch() override;

    // Starts the search for `query` over `index`, after stopping the one before. The index and
    // the model stay as they are until Finished or Failed comes, or Stop returns.
    void Start(const WordIndex& index, PhraseQuery query, PhraseRanking ranking = {});
    // Stops the search running and waits until it reads its index no more; nothing more of it
    // arrives. The search looks at its stop token between anagrams and every few thousand words,
    // so this takes a moment.
    void Stop();
    // Whether a search was started and has neither ended nor been stopped.
    bool Running() const { return running_; }
    // After BestKept: the best kShownRowsLimit rows of the search, best first.
    std::vector<FoundRow> TakeBest() { return std::move(best_); }

  Q_SIGNALS:
    // A batch of anagrams ranked, each in its words' natural order, and how many were found so
    // far. The rows stop at kShownRowsLimit; the count goes on.
    void Found(const std::vector<quorvel::FoundRow>& rows, quint64 total);
    // More than kShownRowsLimit were found: the best of them (TakeBest) are to replace the rows
    // handed over before. Finished follows.
    void BestKept(quint64 total);
    // The search ended by itself, having found `total`; or it failed with `error`.
    void Finished(quint64 total);
    void Failed(const QString& error);

  private:
    struct Handover;

    // On the window's thread: takes what the search has handed over, and answers its question.
    Q_INVOKABLE void Drain();
    void GiveNeighbours();
    // On the worker: the typed words' meaning, then the anagrams ranked into batches, handed over
    // at most every few milliseconds.
    void Run(std::stop_token stop, const WordIndex& index, const PhraseQuery& query,
             const LanguageModel* model);
    bool AwaitMeaning(std::stop_token stop, PhraseMeaning& meaning);
    void Search(std::stop_token stop, const WordIndex& index, const PhraseQuery& query,
                const LanguageModel* model, PhraseMeaning meaning);
    void HandOver(std::vector<FoundRow>& rows, quint64 total, bool ended);
    void HandOverBest(std::vector<FoundRow> best, quint64 total);

    PhraseQuery query_;
    std::function<std::vector<Neighbour>(const std::vector<std::string>&)> neighbours_;
    std::vector<FoundRow> best_;
    std::unique_ptr<Handover> handover_;
    bool running_ = false;
    // Last: destroyed first, it stops and joins the search before the members above go.
    std::jthread worker_;
};

}  // namespace quorvel
