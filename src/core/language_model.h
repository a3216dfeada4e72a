// The language model: an n-gram model of a language (CMU Sphinx's general English trigram model by
// default, or any ARPA text or Sphinx binary model), read and scored through libsphinxbase. The one
// owner of the library's state, which loads the model at the first use, never before.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "spin_lock.h"

namespace quorvel {

// The environment variable that names another model file (tests point it at a small one).
inline constexpr const char* kLanguageModelVariable = "QUORVEL_LANGUAGE_MODEL";

// Where the model is looked for: kLanguageModelVariable when set, else Debian's
// pocketsphinx-en-us model (/usr/share/pocketsphinx/model/en-us/en-us.lm.bin).
std::string LanguageModelPath();

// A file that is there but that the library cannot read as a model. Its message says so.
class LanguageModelError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A word of the model; kNoWord for one it does not hold.
using ModelWord = std::int32_t;
inline constexpr ModelWord kNoWord = -1;

// The model of one file. Load() reads it once, from whichever thread asks first; after that every
// call is safe from any thread. The library keeps the history of the last score whose history is
// as long as the model allows (two words in a trigram model) and writes it when the next one's
// differs: those scores are made one at a time under the owner's lock, a lock that spins, since a
// score takes a fraction of a microsecond and the threads of a search ask for them all the time.
// Every other call only reads, and goes at once.
class LanguageModel {
  public:
    explicit LanguageModel(std::string path = LanguageModelPath());
    ~LanguageModel();
    LanguageModel(const LanguageModel&) = delete;
    LanguageModel& operator=(const LanguageModel&) = delete;

    const std::string& Path() const { return path_; }

    // Reads the model the first time it is called. False when no file is at the path: the
    // ranking goes on without it. Throws LanguageModelError for a file that is no model, the
    // first time and every time after.
    bool Load();
    // What a front end tells once when Load() is false: no model at the path, and what to install.
    std::string MissingMessage() const;

    // The model's word for `word` (single-byte, any case: the model's own words are lower case,
    // in UTF-8), kNoWord when the model lacks it or is not loaded.
    ModelWord Word(std::string_view word) const;
    // The markers of a sentence's start and end, which every model holds.
    ModelWord SentenceStart() const { return start_; }
    ModelWord SentenceEnd() const { return end_; }

    // log10 of the probability of `word` after `previous`, which follows `beforeThat`; kNoWord
    // for a history that is not there (the start of the text, or a word the model lacks).
    double Log10Probability(ModelWord word, ModelWord previous, ModelWord beforeThat) const;
    // log10 of the probability of `word` on its own (its unigram).
    double Log10Probability(ModelWord word) const;

    // A word after its history, as Log10Probability(word, previous, beforeThat) takes them.
    struct Asked {
        ModelWord word = kNoWord;
        ModelWord previous = kNoWord;
        ModelWord beforeThat = kNoWord;
    };
    // The scores of each of `asked` into `scores` (as many), the lock taken once for them all:
    // the words of one sentence.
    void Log10Probabilities(std::span<const Asked> asked, std::span<double> scores) const;

  private:
    struct Library;

    void Read();
    // The score of one n-gram; the caller holds the lock when WritesCache says so.
    double Score(const Asked& asked) const;
    bool WritesCache(const Asked& asked) const;

    std::string path_;
    mutable SpinLock lock_;
    enum class State { Unread, Loaded, Missing, Refused } state_ = State::Unread;
    std::string refusal_;
    std::unique_ptr<Library> library_;
    ModelWord start_ = kNoWord;
    ModelWord end_ = kNoWord;
};

}  // namespace quorvel
