// The language model the pages rank with, read on a worker thread at the first ask, never at
// start: the window's thread waits for it nowhere, and shows what needs it once it is there. The
// window holds one reader for its pages, so the model is read once, whichever page asks first.
#pragma once

#include <QObject>
#include <QString>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "language_model.h"

namespace quorvel {

// The model to rank with: the file that the setting kLanguageModelSetting names, for any list, as
// the companion's --model; else LanguageModelPath()'s (QUORVEL_LANGUAGE_MODEL's, or Debian's
// English model), for English lists only.
struct ModelChoice {
    std::string path;
    bool named = false;  // by the setting
};
// The key of the setting, in the program's settings file (~/.config/quorvel/quorvel.conf).
inline constexpr char kLanguageModelSetting[] = "languageModel";
ModelChoice ChosenModel();

// One model for its owner's life, read once. Like PhraseSearch, the worker hands over through a
// mutex and wakes the window's thread by a queued call that carries nothing. Its thread is its
// last member, so its destruction waits for a read under way (which cannot be cut short) before
// the model goes; whatever reads the model on other threads is declared after the reader.
class ModelReader : public QObject {
    Q_OBJECT

  public:
    explicit ModelReader(QObject* parent = nullptr);
    ~ModelReader() override;

    // Whether the model ranks a list: the setting's for any list, the default only English ones.
    // The choice is made at the first ask.
    bool RanksList(bool english);
    // Starts reading the chosen model on the worker, the first time it is called; then nothing.
    void Read();
    // The model once read, safe to use from any thread; nullptr before, and when it is missing or
    // is no model.
    const LanguageModel* Model() const { return ready_ ? &*model_ : nullptr; }
    // Whether the read has ended, with the model or without it.
    bool Ended() const { return ended_; }
    // Why there is no model, once the read has ended without it.
    const QString& Why() const { return why_; }

  Q_SIGNALS:
    // The read has ended, with the model or without it (Why says why).
    void ReadEnded();

  private:
    const ModelChoice& Choice();
    // On the window's thread: takes what the worker has handed over.
    Q_INVOKABLE void Drain();

    std::optional<ModelChoice> choice_;
    std::optional<LanguageModel> model_;  // made at the first Read
    bool ended_ = false;
    bool ready_ = false;
    QString why_;
    // What the worker hands over.
    std::mutex mutex_;
    bool read_ = false;
    std::string failure_;
    // Last: destroyed first, it waits for the read before the model goes.
    std::jthread worker_;
};

}  // namespace quorvel
