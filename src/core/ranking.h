// Answers best first: phrase anagrams scored by how natural their words are together and how
// common (the language model, the words' levels where it lacks them) and by how near they are to
// the typed phrase in WordNet; single words by how common they are.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "definitions.h"
#include "language_model.h"
#include "word_index.h"

namespace quorvel {

// How common a word is: how often the model expects it in a million words of running text;
// nullopt when the model lacks the word. `model` must be loaded.
std::optional<double> OccurrencesPerMillion(const LanguageModel& model, std::string_view word);

// How common a word is, to order words by: log10 of its probability in the model (loaded, or
// nullptr), or, where the model lacks it, an estimate from the word's level (levels.h).
double CommonnessLog10(const LanguageModel* model, std::string_view word, std::uint8_t level);

// Whether `index` is of an English list: it holds most of the built-in list's commonest words
// (those of level 10). A list of another language is ranked without the English model and
// without WordNet.
bool IsEnglishList(const WordIndex& index);

// The words of a typed phrase (single-byte, upper case): its words between blanks, or, typed as
// one run, the run cut where the model finds the likeliest words (CLINTEASTWOOD: CLINT EASTWOOD);
// without a model (nullptr), or when `index` holds the run as a word (ENDEARMENTS, which the
// model lacks), the run as one word. Only letters count, as in phrase anagrams.
std::vector<std::string> TypedWords(std::string_view typed, const LanguageModel* model,
                                    const WordIndex* index = nullptr);

// What the typed phrase means to the ranking: its words, and the words near them in WordNet.
struct PhraseMeaning {
    std::vector<std::string> typedWords;
    std::vector<Neighbour> neighbours;
};

// The meaning of `typed`, with WordNet's neighbours when `wordnet` is given and its data is there
// (call it from the thread that uses `wordnet`); `model` and `index` as TypedWords takes them. A
// front end whose WordNet lives on another thread than its model calls TypedWords, then
// Definitions::Neighbours, each on its own thread.
PhraseMeaning MeaningOf(std::string_view typed, const LanguageModel* model, Definitions* wordnet,
                        const WordIndex* index = nullptr);

// One anagram ranked: its words in their natural order, and its score (the higher the better, in
// the model's units: log10 of a probability, with what the levels and WordNet add).
struct RankedPhrase {
    std::vector<std::uint32_t> words;  // ranks in the index
    double score = 0;
};

// The scores of pairs of words, by a key of 64 bits, in a table of open addressing: a search
// looks pairs up millions of times, and std::unordered_map took twice as long.
class PairScores {
  public:
    // Where the score of `key` (any but ~0) is kept; `fresh` says it was not there before, and is
    // for the caller to fill in. Valid until the next call.
    float* Find(std::uint64_t key, bool& fresh);
    // Asks the cache for the line where `key` is looked for first, so that the look-ups of one
    // anagram's pairs wait for memory together, not one after another.
    void Prefetch(std::uint64_t key) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[Home(key) & (slots_.size() - 1)]);
    }

  private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    // A key beside its score, so that a look-up touches one line of the cache, not two; in three
    // words of 32 bits, not a key of 64 and a score (16 bytes with padding): a big search keeps a
    // million pairs and more.
    struct Slot {
        std::uint32_t keyHigh = ~std::uint32_t{0};
        std::uint32_t keyLow = ~std::uint32_t{0};
        float score = 0;

        std::uint64_t Key() const { return (std::uint64_t{keyHigh} << 32) | keyLow; }
    };
    static std::size_t Home(std::uint64_t key) { return (key * 0x9E3779B97F4A7C15u) >> 32; }
    void Grow();

    std::vector<Slot> slots_;
    std::size_t used_ = 0;
};

// Ranks the anagrams of one typed phrase. It keeps what it learns of each word and each pair of
// words, so one ranker serves one search, on one thread; the model it reads may be shared.
class PhraseRanker {
  public:
    // `model`: a loaded model, or nullptr to rank without one. The index and the model must
    // outlive the ranker.
    PhraseRanker(const WordIndex& index, const LanguageModel* model, const PhraseMeaning& meaning);

    // The anagram of these words (ranks in the index, in any order), ranked.
    RankedPhrase Rank(std::span<const std::uint32_t> words);
    // The same into `ranked`, whose room for words is used again: a search that keeps few of
    // many anagrams then allocates for those it keeps.
    void Rank(std::span<const std::uint32_t> words, RankedPhrase& ranked);

  private:
    struct Facts {
        ModelWord word = kNoWord;
        double unigram = 0;        // log10, the model's or the level's
        double nearness = 0;       // to the typed phrase in WordNet, 0 to 1
        bool typed = false;        // a typed word, or one of its forms
        bool sharesPiece = false;  // not typed, but shares a long piece with a typed word
        // The word at the start of a sentence as the whole model scores it, unrounded; the end
        // after the word as Follows gives it.
        double opening = 0;
        double last = 0;
    };

    const Facts& FactsOf(std::uint32_t rank);
    double Follows(ModelWord previous, const Facts& word);
    static std::uint64_t PairKey(ModelWord previous, ModelWord word) {
        return (std::uint64_t{static_cast<std::uint32_t>(previous)} << 32) |
               static_cast<std::uint32_t>(word);
    }
    void BestOrder(std::span<const std::uint32_t> words, std::vector<std::uint32_t>& order);
    void GreedyOrder();
    void LookUpPairs();
    void ExactOrder();
    double Natural(std::span<const std::uint32_t> order);
    bool TypedAgain(std::span<const std::uint32_t> words);

    const WordIndex& index_;
    const LanguageModel* model_;
    std::vector<std::string> typedWords_;
    std::string typedLetters_;
    std::unordered_map<std::string, double> near_;  // by each form of each neighbour
    // Each word's facts, found by its rank: its place in facts_ and one, or 0 before it is met. A
    // deque, so that the facts given out stay where they are as more come.
    std::vector<std::uint32_t> factPlaces_;
    std::deque<Facts> facts_;
    PairScores pairs_;
    // Room kept from anagram to anagram: the facts of its words, their best order as places
    // among them, and what ExactOrder's walk writes.
    std::vector<Facts> wordFacts_;
    std::vector<std::size_t> order_;
    std::vector<double> pair_;
    std::vector<double> best_;
    std::vector<std::uint8_t> before_;
    std::vector<std::string_view> left_;
    // What Natural adds up: each word's term, those asked of the model (at askedAt_) filled in
    // from askedScores_.
    std::vector<double> terms_;
    std::vector<LanguageModel::Asked> asked_;
    std::vector<std::size_t> askedAt_;
    std::vector<double> askedScores_;
};

// Whether `a` goes before `b` best first: the higher score first, then by the words' ranks, so
// that the order is the same from run to run.
bool BetterPhrase(const RankedPhrase& a, const RankedPhrase& b);

// Best first, as BetterPhrase orders them.
void SortBestFirst(std::vector<RankedPhrase>& phrases);

// The best anagrams of a search as they come: all of them, or only the best `keep`, so that asking
// for a few of millions keeps a few. Those kept gather up to a quarter as many again, then the best
// `keep` of them are chosen (std::nth_element) and the worst of these bars every later one not
// better: a few comparisons an anagram, where a heap took some forty for each that came in.
class BestPhrases {
  public:
    explicit BestPhrases(std::optional<std::uint64_t> keep) : keep_(keep) {}

    void Add(RankedPhrase phrase);
    // Whether Add would keep `phrase` now.
    bool Wants(const RankedPhrase& phrase) const {
        return !keep_ || (*keep_ > 0 && (!barred_ || BetterPhrase(phrase, kept_[*keep_ - 1])));
    }
    // What was kept, best first; the keeper is left empty.
    std::vector<RankedPhrase> Take();

  private:
    void KeepTheBest();

    std::optional<std::uint64_t> keep_;
    std::vector<RankedPhrase> kept_;
    bool barred_ = false;  // kept_[*keep_ - 1] is the worst of the best chosen last
};

}  // namespace quorvel
