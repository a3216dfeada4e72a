// The language model through libsphinxbase: ngram_model_read reads ARPA text and Sphinx's binary
// models alike; every call of the library stays in this file, under the owner's lock.
#include "language_model.h"

#include <sphinxbase/err.h>
#include <sphinxbase/logmath.h>
#include <sphinxbase/ngram_model.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <mutex>

#include "query_rules.h"

namespace quorvel {
namespace {

// Where Debian's pocketsphinx-en-us puts its general English model.
constexpr const char* kDebianModel = "/usr/share/pocketsphinx/model/en-us/en-us.lm.bin";

// The library's scores are logarithms to this base, in whole numbers.
constexpr double kLogBase = 1.0001;
// An ARPA text may open with lines of its own before its "\\data\\" line; this many are looked at.
constexpr int kLinesBeforeData = 1000;

// How many words of a history the library is given: up to the first it lacks.
std::int32_t HistoryLength(const LanguageModel::Asked& asked) {
    return asked.previous == kNoWord ? 0 : asked.beforeThat == kNoWord ? 1 : 2;
}

// A word as the model spells it: lower case, in UTF-8.
std::string ModelSpelling(std::string_view word) {
    std::string spelled;
    for (const char c : word) {
        const unsigned char lower = LowerCaseLatin1(static_cast<unsigned char>(c));
        if (lower < 0x80) {
            spelled += static_cast<char>(lower);
        } else {
            spelled += static_cast<char>(0xC0 | (lower >> 6));
            spelled += static_cast<char>(0x80 | (lower & 0x3F));
        }
    }
    return spelled;
}

// Whether the counts that an ARPA text announces after its "\\data\\" line are whole numbers
// that its size can hold: the library allocates what they say before it reads a line, and ends
// the process when that fails. A file without that line is left to the library (a binary model,
// or no model).
bool CountsBelievable(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(0, std::ios::end);
    const auto size = static_cast<unsigned long long>(std::max<std::streamoff>(file.tellg(), 0));
    file.seekg(0);
    std::string line;
    for (int lines = 0; lines < kLinesBeforeData; ++lines) {
        if (!std::getline(file, line)) return true;
        if (line.starts_with("\\data\\")) break;
    }
    if (!line.starts_with("\\data\\")) return true;
    int order = 0;
    while (std::getline(file, line) && !line.empty() && line != "\r") {
        const std::string expected = "ngram " + std::to_string(++order) + "=";
        if (!line.starts_with(expected)) return false;
        unsigned long long count = 0;
        const char* end = line.data() + line.size() - (line.ends_with('\r') ? 1 : 0);
        const auto [stop, error] = std::from_chars(line.data() + expected.size(), end, count);
        // Every n-gram takes a line of a few characters at least.
        if (error != std::errc() || stop != end || count == 0 || count > size / 4) return false;
    }
    return order > 0;
}

}  // namespace

struct LanguageModel::Library {
    logmath_t* logMath = nullptr;
    ngram_model_t* model = nullptr;
    // The library keeps the history of the last score whose history is as long as the model
    // allows (two words in a trigram model), and writes it when the next such score's differs;
    // a shorter history, and every other call that scores, only reads.
    std::int32_t writingHistory = 0;

    Library() = default;
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        if (model != nullptr) ngram_model_free(model);
        if (logMath != nullptr) logmath_free(logMath);
    }

    double Log10(std::int32_t score) const { return logmath_log_to_log10(logMath, score); }

    // A model read whole: a binary file cut short reads without complaint, its words missing,
    // so the last word must be there and be found by its own spelling.
    bool Whole() const {
        const std::int32_t words = ngram_model_get_counts(model)[0];
        if (words <= 0) return false;
        const char* last = ngram_word(model, words - 1);
        return last != nullptr && *last != '\0' && ngram_wid(model, last) == words - 1 &&
               ngram_wid(model, "<s>") != ngram_unknown_wid(model) &&
               ngram_wid(model, "</s>") != ngram_unknown_wid(model);
    }
};

std::string LanguageModelPath() {
    const char* set = std::getenv(kLanguageModelVariable);
    return set != nullptr && *set != '\0' ? set : kDebianModel;
}

LanguageModel::LanguageModel(std::string path) : path_(std::move(path)) {}

LanguageModel::~LanguageModel() = default;

void LanguageModel::Read() {
    if (access(path_.c_str(), F_OK) != 0) {
        state_ = State::Missing;
        return;
    }
    state_ = State::Refused;
    refusal_ = path_ + ": not a language model (an ARPA text or a Sphinx binary model)";
    if (!CountsBelievable(path_)) return;
    // The library tells of its work and its errors on standard error; ours is one message.
    err_set_logfp(nullptr);
    auto library = std::make_unique<Library>();
    library->logMath = logmath_init(kLogBase, 0, 0);
    library->model = ngram_model_read(nullptr, path_.c_str(), NGRAM_AUTO, library->logMath);
    if (library->model == nullptr || !library->Whole()) return;
    library->writingHistory = ngram_model_get_size(library->model) - 1;
    start_ = ngram_wid(library->model, "<s>");
    end_ = ngram_wid(library->model, "</s>");
    library_ = std::move(library);
    refusal_.clear();
    state_ = State::Loaded;
}

bool LanguageModel::Load() {
    const std::lock_guard guard(lock_);
    if (state_ == State::Unread) Read();
    if (state_ == State::Refused) throw LanguageModelError(refusal_);
    return state_ == State::Loaded;
}

std::string LanguageModel::MissingMessage() const {
    return "no language model at " + path_ + " (the Debian package pocketsphinx-en-us)";
}

ModelWord LanguageModel::Word(std::string_view word) const {
    const std::lock_guard guard(lock_);
    if (!library_) return kNoWord;
    const ModelWord found = ngram_wid(library_->model, ModelSpelling(word).c_str());
    return found == ngram_unknown_wid(library_->model) ? kNoWord : found;
}

double LanguageModel::Score(const Asked& asked) const {
    std::int32_t history[2] = {asked.previous, asked.beforeThat};
    std::int32_t used = 0;
    return library_->Log10(
        ngram_ng_score(library_->model, asked.word, history, HistoryLength(asked), &used));
}

bool LanguageModel::WritesCache(const Asked& asked) const {
    return HistoryLength(asked) >= library_->writingHistory;
}

double LanguageModel::Log10Probability(ModelWord word, ModelWord previous,
                                       ModelWord beforeThat) const {
    const Asked asked{.word = word, .previous = previous, .beforeThat = beforeThat};
    if (!WritesCache(asked)) return Score(asked);
    const std::lock_guard guard(lock_);
    return Score(asked);
}

void LanguageModel::Log10Probabilities(std::span<const Asked> asked,
                                       std::span<double> scores) const {
    const bool writes = std::any_of(asked.begin(), asked.end(),
                                    [this](const Asked& one) { return WritesCache(one); });
    std::unique_lock guard(lock_, std::defer_lock);
    if (writes) guard.lock();
    for (std::size_t i = 0; i < asked.size(); ++i)
        scores[i] = Score(asked[i]);
}

double LanguageModel::Log10Probability(ModelWord word) const {
    return Log10Probability(word, kNoWord, kNoWord);
}

}  // namespace quorvel
