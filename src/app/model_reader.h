// The language model read on a worker thread at the first ask, never at start: the window's thread
// waits for it nowhere, and shows what needs it once it is there.
#pragma once

#include <QObject>
#include <QString>
#include <mutex>
#include <string>
#include <thread>

#include "language_model.h"

namespace quorvel {

// One model for its owner's life, read once. Like PhraseSearch, the worker hands over through a
// mutex and wakes the window's thread by a queued call that carries nothing. Its thread is its
// last member, so its destruction waits for a read under way (which cannot be cut short) before
// the model goes.
class ModelReader : public QObject {
    Q_OBJECT

  public:
    // The model at `path` (LanguageModelPath()'s unless told).
    explicit ModelReader(std::string path = LanguageModelPath(), QObject* parent = nullptr);
    ~ModelReader() override;

    // Starts reading the model on the worker, the first time it is called; then nothing.
    void Read();
    // The model once read, safe to use from any thread; nullptr before, and when it is missing or
    // is no model.
    const LanguageModel* Model() const { return ready_ ? &model_ : nullptr; }
    // Whether the read has ended, with the model or without it.
    bool Ended() const { return ended_; }
    // Why there is no model, once the read has ended without it.
    const QString& Why() const { return why_; }

  Q_SIGNALS:
    // The read has ended, with the model or without it (Why says why).
    void ReadEnded();

  private:
    // On the window's thread: takes what the worker has handed over.
    Q_INVOKABLE void Drain();

    LanguageModel model_;
    bool asked_ = false;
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
