// What a word means, from WordNet 3.0: its base forms by WordNet's own morphology (detachment
// rules and exception lists), and for each part of speech its senses with gloss, examples and
// synonyms. The one owner of WordNet's library, which keeps its state in globals.
#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };

// "noun", "verb", "adjective", "adverb"
std::string_view PartOfSpeechName(PartOfSpeech part);

struct Sense {
    std::string gloss;                  // what it means, without the examples
    std::vector<std::string> examples;  // each without its double quotes
    std::vector<std::string> synonyms;  // the sense's other words, upper case: "RUNNING PLAY"
};

// The senses of one base form as one part of speech, the most used first.
struct Entry {
    std::string baseForm;  // upper case, a blank between the words of a collocation
    PartOfSpeech partOfSpeech = PartOfSpeech::Noun;
    std::vector<Sense> senses;
};

// Everything WordNet holds for a word: the nouns first, then the verbs, adjectives and adverbs;
// within a part of speech the word itself first, then its other base forms (GEESE: GOOSE).
struct WordDefinition {
    std::vector<Entry> entries;  // none: WordNet does not know the word

    // The base forms the entries name, each once, in their order: RUNNING, RUN.
    std::vector<std::string> BaseForms() const;
};

// A word near a phrase in WordNet, and how near: 1 for a synonym or a derivation, less the
// further off.
struct Neighbour {
    std::string word;  // upper case, one word: a collocation's words come each on its own
    double nearness = 0;
};

// WordNet's data is not where it was looked for. Its message says what to install.
class WordNetMissing : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Where WordNet's data is looked for: WNSEARCHDIR when set (WordNet's own convention), else
// /usr/share/wordnet (Debian's wordnet-base).
std::string WordNetDirectory();

// The one owner of WordNet's library. It opens the data at the first lookup, never before, so a
// program that never asks pays nothing. Not thread-safe: the library keeps its open files and
// buffers in globals, so every lookup must come from one thread, and one Definitions at a time
// may be in use in a process (the one that opens last holds the files).
class Definitions {
  public:
    explicit Definitions(std::string directory = WordNetDirectory());
    ~Definitions();
    Definitions(Definitions&&) noexcept;
    Definitions& operator=(Definitions&&) = delete;

    const std::string& Directory() const { return directory_; }
    bool IsOpen() const { return open_; }

    // The definitions of `word` (single-byte text, any case; a blank or "_" joins the words of a
    // collocation). Throws WordNetMissing when the data is not in the directory; it is looked for
    // once.
    WordDefinition Lookup(std::string_view word);

    // The words near a phrase's `words` (single-byte, any case) in WordNet: of each word, and of
    // each run of two or three adjacent words as one collocation (MORSE CODE), in every sense,
    // its synonyms, the words of its gloss and the words of the synsets it points at (its
    // derivations, hypernyms and theirs, hyponyms and the other relations). Each word once, at
    // its nearest, in word order; the phrase's own words are not among them. Throws
    // WordNetMissing as Lookup does.
    std::vector<Neighbour> Neighbours(std::span<const std::string> words);

  private:
    class MappedStream;

    void Open();
    void MapIndexesAndData();
    std::string_view DataOf(PartOfSpeech part) const;
    std::string MissingMessage() const;
    void AddNeighbours(const std::string& lemma, std::map<std::string, double>& near) const;

    std::string directory_;
    bool open_ = false;
    bool missing_ = false;
    std::vector<MappedStream> mapped_;
};

}  // namespace quorvel
