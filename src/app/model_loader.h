// The word games page's language model, read on a worker at its first use (never at start), and
// how common each word of the dictionary is, a table by rank made on the worker once the model is
// there: the window's thread waits for neither.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "language_model.h"
#include "word_index.h"

namespace quorvel {

// The model the page ranks with: the file that the setting kLanguageModelSetting names, for any
// list, as the companion's --model; else LanguageModelPath()'s (QUORVEL_LANGUAGE_MODEL's, or
// Debian's English model), for English lists only.
struct ModelChoice {
    std::string path;
    bool named = false;  // by the setting
};
// The key of the setting, in the program's settings file (~/.config/quorvel/quorvel.conf).
inline constexpr char kLanguageModelSetting[] = "languageModel";
ModelChoice ChosenModel();

// One model for the page's life, read once. Like PhraseSearch, the worker hands over through a
// mutex and wakes the window's thread by a queued call that carries nothing.
//
// Its owner declares it after the index it reads, and whatever reads its model (the phrase
// search) after it: the thread is its last member, so its destruction stops and joins the worker
// before anything it reads goes.
class ModelLoader : public QObject {
    Q_OBJECT

  public:
    explicit ModelLoader(QObject* parent = nullptr);
    ~ModelLoader() override;

    // Reads the model on the worker, the first time, from `path` (later paths are not looked at:
    // the first one is the page's), then makes the table of `index`'s words (TableMade). Stops
    // the work for an index before. The index stays as it is until TableMade comes or Stop
    // returns.
    void Start(const std::string& path, const WordIndex& index);
    // Stops the worker: a table under way is left (nothing more of it arrives), a read under way
    // is waited for, since it cannot be cut short.
    void Stop();

    // The model once read, for any thread; nullptr before, and when it is missing or refused.
    const LanguageModel* Model() const { return state_ == State::Ready ? &*model_ : nullptr; }
    // Whether the read has ended, with the model or without it.
    bool Read() const { return state_ == State::Ready || state_ == State::Unavailable; }

  Q_SIGNALS:
    // The read ended, once: with the model (`why` empty), or without it, and why (no file at the
    // path, or a file that is no model).
    void ReadEnded(const QString& why);
    // How common each word of the index is, by rank: occurrences per million, kNoCommonness where
    // the model lacks the word.
    void TableMade(const std::vector<float>& byRank);

  private:
    struct Handover;

    // On the window's thread: takes what the worker has handed over.
    Q_INVOKABLE void Drain();
    // On the worker.
    void Run(std::stop_token stop, const WordIndex& index);
    std::optional<std::vector<float>> Table(std::stop_token stop, const WordIndex& index) const;

    enum class State { Unasked, Reading, Ready, Unavailable } state_ = State::Unasked;
    std::optional<LanguageModel> model_;
    std::unique_ptr<Handover> handover_;
    // Last: destroyed first, it stops and joins the worker before the members above go.
    std::jthread worker_;
};

}  // namespace quorvel
