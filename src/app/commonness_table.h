// How common each word of the dictionary is, a table by rank made on a worker once the window's
// language model is read: the window's thread waits for neither.
#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "model_reader.h"
#include "word_index.h"

namespace quorvel {

// Like PhraseSearch, the worker hands over through a mutex and wakes the window's thread by a
// queued call that carries nothing.
//
// Its owner declares it after the index it reads, and the reader is declared before it (the
// window's): the thread is its last member, so its destruction stops and joins the worker before
// anything it reads goes.
class CommonnessTable : public QObject {
    Q_OBJECT

  public:
    explicit CommonnessTable(ModelReader& reader, QObject* parent = nullptr);
    ~CommonnessTable() override;

    // Makes the table of `index`'s words on the worker once the model is read (asking for the
    // read), and stops the work for an index before. The index stays as it is until TableMade
    // comes or Stop returns. Nothing comes when the model is missing.
    void Start(const WordIndex& index);
    // Stops the worker: a table under way is left, and nothing more of it arrives.
    void Stop();

  Q_SIGNALS:
    // How common each word of the index is, by rank: occurrences per million, kNoCommonness where
    // the model lacks the word.
    void TableMade(const std::vector<float>& byRank);

  private:
    struct Handover;

    void ModelRead();
    // On the window's thread: takes what the worker has handed over.
    Q_INVOKABLE void Drain();
    // On the worker: the table, or nullopt when stopped first.
    static std::optional<std::vector<float>> Table(std::stop_token stop, const WordIndex& index,
                                                   const LanguageModel& model);

    ModelReader& reader_;
    const WordIndex* waiting_ = nullptr;  // the index whose table waits for the model's read
    std::unique_ptr<Handover> handover_;
    // Last: destroyed first, it stops and joins the worker before the members above go.
    std::jthread worker_;
};

}  // namespace quorvel
