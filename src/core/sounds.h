// What words sound like, from the CMU pronouncing dictionary: the one owner of its data, read at
// the first lookup, and the words that share a reading with a word (its homophones).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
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

// The one owner of the pronouncing dictionary: lines "word PH ON EMES", a word's other readings as
// "word(2) ...". It reads the file at the first lookup, never before, and keeps it. Not
// thread-safe: one thread looks up at a time.
class Pronunciations {
  public:
    explicit Pronunciations(std::string directory = PronunciationsDirectory());

    const std::string& Directory() const { return directory_; }
    bool IsLoaded() const { return loaded_; }

    // The words that sound like `word` (single-byte, any case) by one of its readings: each other
    // word that has that reading among its own, upper case, each once, in the dictionary's order.
    // None for a word it does not know. Throws PronunciationsMissing when the file cannot be
    // read; it is looked for once.
    std::vector<std::string> SoundsLike(std::string_view word);

  private:
    // One line: its word (without "(2)") and its reading, as places in text_.
    struct Entry {
        std::uint32_t word = 0;
        std::uint32_t reading = 0;
        std::uint16_t wordLength = 0;
        std::uint16_t readingLength = 0;
    };
    // Entries by a key (the word, or the reading), found by hashing: open addressing, each slot
    // an entry's index + 1, 0 for none.
    struct Table {
        std::vector<std::uint32_t> slots;
        std::size_t mask = 0;
    };

    void Load();
    void Index();
    std::string_view WordOf(const Entry& e) const { return {text_.data() + e.word, e.wordLength}; }
    std::string_view ReadingOf(const Entry& e) const {
        return {text_.data() + e.reading, e.readingLength};
    }
    void Put(Table& table, std::uint64_t hash, std::uint32_t entry);
    template <typename KeyOf>
    std::vector<std::uint32_t> Find(const Table& table, std::string_view key, KeyOf keyOf) const;

    std::string directory_;
    bool loaded_ = false;
    bool missing_ = false;
    std::string text_;
    std::vector<Entry> entries_;
    Table byWord_;
    Table byReading_;
};

}  // namespace quorvel
