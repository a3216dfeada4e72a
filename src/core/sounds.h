// What words sound like, from the CMU pronouncing dictionary: the one owner of its data, read at
// the first lookup, and the words that share a reading with a word (its homophones).
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quorvel {

// The pronouncing dictionary is not where it was looked for. Its message says what to install.
class PronunciationsMissing : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The file the dictionary is read from, in the folder below.
inline constexpr std::string_view kPronunciationsFile = "cmudict-en-us.dict";

// Where the pronouncing dictionary is looked for: QUORVEL_CMUDICT_DIR when set, else the folder
// of Debian's pocketsphinx-en-us.
std::string PronunciationsDirectory();

// The one owner of the pronouncing dictionary: lines "word PH ON EMES", words in lower case and
// sorted byte by byte, a word's other readings as "word(2) ..." after it, lines ended by LF (or CR
// LF). It maps the file at the first lookup, never before, and keeps it, with what it has found.
// Not thread-safe: one thread looks up at a time.
class Pronunciations {
  public:
    explicit Pronunciations(std::string directory = PronunciationsDirectory());
    ~Pronunciations();
    Pronunciations(Pronunciations&&) noexcept;
    Pronunciations& operator=(Pronunciations&&) = delete;

    const std::string& Directory() const { return directory_; }
    bool IsLoaded() const { return mapped_ != nullptr; }

    // The words that sound like `word` (single-byte, any case) by one of its readings: each other
    // word that has that reading among its own, upper case, each once, in the dictionary's order.
    // None for a word it does not know. Throws PronunciationsMissing when the file cannot be
    // read; it is looked for once.
    std::vector<std::string> SoundsLike(std::string_view word);
    // The same for each of `words`; those not asked before are looked up together.
    std::vector<std::vector<std::string>> SoundsLike(std::span<const std::string_view> words);

  private:
    class MappedFile;

    void Open();
    void LookUp(const std::vector<std::string>& asked);

    std::string directory_;
    bool missing_ = false;
    std::unique_ptr<MappedFile> mapped_;
    // What has been found, by the word asked in lower case.
    std::unordered_map<std::string, std::vector<std::string>> found_;
};

}  // namespace quorvel
