// The score of an anagram, in log10 units: the model's probability of its words in their best
// order, the rarest word counted again, a share of each word's cost given back, a step up for each
// word near the typed phrase in WordNet, a step down for typed words (or long pieces of them) used
// again; an anagram of only the typed words goes last.
#include "ranking.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "levels.h"
#include "query_rules.h"

namespace quorvel {
namespace {

// The weights were chosen on one half of a set of famous anagram pairs (bench/anagram_pairs.tsv)
// and are checked on the other.
// The rarest word counts this much again: one obscure word spoils a phrase of common ones, though
// a famous answer often holds one odd word (OFT, NIL). Anything from 0 to 0.5 did as well on the
// tune half; 0.2 put the check half's median place at 5.5, where 0.5 put it at 8 (so that half
// is no longer quite unseen).
constexpr double kRarestWeight = 0.2;
// Each word gains this much back of what its probability costs: the model makes every word cost
// 2 to 6, which would leave a long apt phrase behind every short dull one.
constexpr double kPerWord = 2.0;
// Each word as near the typed phrase as a synonym gains this much.
constexpr double kMeaningWeight = 3.0;
// An anagram loses this much for the typed words it uses again, in the share of the letters.
constexpr double kTypedShareWeight = -4.0;
// A word that has this many letters in a row in common with a typed word (CONSIDER and
// CONSIDERATE, SELECT and ELECTION) counts as a typed word used again: an anagram that keeps a
// piece of the phrase says it again in part. Shorter pieces (THAT in THATCHER) are left alone: a
// good anagram often holds one.
constexpr std::size_t kShortestPiece = 5;
// A word likelier than this (log10) says nothing of what a phrase means: THE, OF, WHICH.
constexpr double kTooCommon = -2.5;
// An anagram made of the typed words again is no anagram: it goes after every other.
constexpr double kTypedAgain = -1000;
// Each word of a typed run costs this much besides its probability when the run is cut into
// words: a long word before two short ones that spell it.
constexpr double kPiecePenalty = -3.0;
// The longest word looked for in a typed run.
constexpr std::size_t kLongestPiece = 24;
// Up to this many words the best order is found exactly (over subsets, 2^n n^2 steps); beyond,
// greedily, each next word the likeliest after the one before.
constexpr std::size_t kExactOrderWords = 8;

constexpr double kUnreached = -std::numeric_limits<double>::infinity();

// log10 of a word's probability when the model lacks it, by its level: the tenth percentile of
// the model's own words of that level (pocketsphinx-en-us: -5.52 at level 10, -6.27 at 20, -7.02
// at 35, -7.16 at 40, -7.45 at 50), since the words it lacks are the rarer ones.
double LevelLog10(std::uint8_t level) {
    switch (level) {
        case 10:
            return -5.5;
        case 20:
            return -6.3;
        case 35:
            return -7.0;
        case 40:
            return -7.2;
        case 50:
            return -7.5;
        default:
            return -8.0;
    }
}

// A word and its forms without an ending of inflection (DOTS: DOT; STEALING: STEAL, STEALE),
// each of three letters or more: what a word of WordNet and a word of an anagram are matched by.
std::vector<std::string> Forms(std::string_view word) {
    std::vector<std::string> forms{std::string(word)};
    const auto add = [&](std::size_t cut, std::string_view ending) {
        if (word.size() < cut + 3 - ending.size()) return;
        forms.push_back(std::string(word.substr(0, word.size() - cut)) + std::string(ending));
    };
    if (word.ends_with("IES") || word.ends_with("IED")) add(3, "Y");
    if (word.ends_with("ES") || word.ends_with("ED")) add(2, "");
    if ((word.ends_with('S') && !word.ends_with("SS")) || word.ends_with("ED")) add(1, "");
    if (word.ends_with("ING")) {
        add(3, "");
        add(3, "E");
    }
    return forms;
}

bool SameWordForms(std::string_view a, std::string_view b) {
    const std::vector<std::string> formsOfA = Forms(a);
    for (const std::string& form : Forms(b)) {
        if (std::find(formsOfA.begin(), formsOfA.end(), form) != formsOfA.end()) return true;
    }
    return false;
}

// Whether `a` and `b` have kShortestPiece letters in a row in common.
bool SharePiece(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i + kShortestPiece <= a.size(); ++i) {
        if (b.find(a.substr(i, kShortestPiece)) != std::string_view::npos) return true;
    }
    return false;
}

// The letters of a text, upper case; blanks and punctuation dropped.
std::string LettersOf(std::string_view text) {
    std::string letters;
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (IsLatin1Letter(u)) letters += static_cast<char>(UpperCaseLatin1(u));
    }
    return letters;
}

// A run of letters cut into the model's likeliest words, or left whole when no cut reaches its
// end (a word the model lacks).
std::vector<std::string> CutRun(const std::string& run, const LanguageModel& model) {
    const std::size_t n = run.size();
    std::vector<double> best(n + 1, kUnreached);
    std::vector<std::size_t> from(n + 1, 0);
    best[0] = 0;
    for (std::size_t end = 1; end <= n; ++end) {
        for (std::size_t start = end > kLongestPiece ? end - kLongestPiece : 0; start < end;
             ++start) {
            if (best[start] == kUnreached) continue;
            const ModelWord word = model.Word(std::string_view(run).substr(start, end - start));
            if (word == kNoWord) continue;
            const double score = best[start] + model.Log10Probability(word) + kPiecePenalty;
            if (score > best[end]) {
                best[end] = score;
                from[end] = start;
            }
        }
    }
    if (best[n] == kUnreached) return {run};
    std::vector<std::string> words;
    for (std::size_t end = n; end > 0; end = from[end])
        words.insert(words.begin(), run.substr(from[end], end - from[end]));
    return words;
}

}  // namespace

double CommonnessLog10(const LanguageModel* model, std::string_view word, std::uint8_t level) {
    const ModelWord found = model != nullptr ? model->Word(word) : kNoWord;
    return found != kNoWord ? model->Log10Probability(found) : LevelLog10(level);
}

std::optional<double> OccurrencesPerMillion(const LanguageModel& model, std::string_view word) {
    const ModelWord found = model.Word(word);
    if (found == kNoWord) return std::nullopt;
    return 1e6 * std::pow(10.0, model.Log10Probability(found));
}

bool IsEnglishList(const WordIndex& index) {
    const auto commonest = [](std::uint8_t level) { return level == kLevels[0]; };
    const std::span<const std::uint8_t> builtIn = BuiltInLevels();
    std::size_t held = 0;
    for (std::size_t rank = 0; rank < index.Count(); ++rank)
        held += commonest(index.Level(rank)) ? 1 : 0;
    const auto all = std::count_if(builtIn.begin(), builtIn.end(), commonest);
    return 2 * held >= static_cast<std::size_t>(all);
}

std::vector<std::string> TypedWords(std::string_view typed, const LanguageModel* model,
                                    const WordIndex* index) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= typed.size()) {
        const std::size_t blank = std::min(typed.find(' ', start), typed.size());
        std::string word = LettersOf(typed.substr(start, blank - start));
        if (!word.empty()) words.push_back(std::move(word));
        start = blank + 1;
    }
    if (words.size() != 1 || model == nullptr) return words;
    if (index != nullptr && index->Rank(words[0])) return words;
    return CutRun(words[0], *model);
}

PhraseMeaning MeaningOf(std::string_view typed, const LanguageModel* model, Definitions* wordnet,
                        const WordIndex* index) {
    PhraseMeaning meaning{.typedWords = TypedWords(typed, model, index), .neighbours = {}};
    if (wordnet == nullptr) return meaning;
    try {
        meaning.neighbours = wordnet->Neighbours(meaning.typedWords);
    } catch (const WordNetMissing&) {
        // Without WordNet the ranking goes on with the model and the levels.
    }
    return meaning;
}

PhraseRanker::PhraseRanker(const WordIndex& index, const LanguageModel* model,
                           const PhraseMeaning& meaning)
    : index_(index), model_(model), typedWords_(meaning.typedWords), factPlaces_(index.Count(), 0) {
    for (const std::string& word : typedWords_)
        typedLetters_ += word;
    for (const Neighbour& neighbour : meaning.neighbours) {
        for (std::string& form : Forms(neighbour.word)) {
            double& kept = near_[std::move(form)];
            kept = std::max(kept, neighbour.nearness);
        }
    }
}

float* PairScores::Find(std::uint64_t key, bool& fresh) {
    // Up to three in four slots used: most look-ups find their pair, a step or two from its home,
    // and each thread of a search keeps a table of its own.
    if (4 * (used_ + 1) > 3 * slots_.size()) Grow();
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = Home(key) & mask;
    while (slots_[at].Key() != key && slots_[at].Key() != kEmpty)
        at = (at + 1) & mask;
    Slot& slot = slots_[at];
    fresh = slot.Key() == kEmpty;
    if (fresh) {
        slot.keyHigh = static_cast<std::uint32_t>(key >> 32);
        slot.keyLow = static_cast<std::uint32_t>(key);
        ++used_;
    }
    return &slot.score;
}

void PairScores::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(old.size() * 2, 1024), Slot{});
    used_ = 0;
    for (const Slot& slot : old) {
        if (slot.Key() == kEmpty) continue;
        bool fresh = false;
        *Find(slot.Key(), fresh) = slot.score;
    }
}

// A table by rank, not a hash map: a search looks its words up millions of times, and the map
// took a twentieth of the ranking's time.
const PhraseRanker::Facts& PhraseRanker::FactsOf(std::uint32_t rank) {
    std::uint32_t& place = factPlaces_[rank];
    if (place != 0) return facts_[place - 1];
    Facts& facts = facts_.emplace_back();
    place = static_cast<std::uint32_t>(facts_.size());
    const std::string_view word = index_.Word(rank);
    facts.word = model_ != nullptr ? model_->Word(word) : kNoWord;
    facts.unigram = facts.word != kNoWord ? model_->Log10Probability(facts.word)
                                          : LevelLog10(index_.Level(rank));
    for (const std::string& form : Forms(word)) {
        const auto near = near_.find(form);
        if (near != near_.end() && facts.unigram <= kTooCommon)
            facts.nearness = std::max(facts.nearness, near->second);
    }
    facts.typed = std::any_of(typedWords_.begin(), typedWords_.end(),
                              [&](const std::string& typed) { return SameWordForms(word, typed); });
    facts.sharesPiece = !facts.typed && std::any_of(typedWords_.begin(), typedWords_.end(),
                                                    [&](const std::string& typed) {
                                                        return SharePiece(word, typed);
                                                    });
    if (model_ != nullptr) {
        facts.opening = facts.word == kNoWord ? facts.unigram
                                              : model_->Log10Probability(
                                                    facts.word, model_->SentenceStart(), kNoWord);
        facts.last = Follows(facts.word, Facts{.word = model_->SentenceEnd()});
    }
    return facts;
}

// log10 of the probability of `word` after `previous` (kNoWord: after a word the model lacks).
double PhraseRanker::Follows(ModelWord previous, const Facts& word) {
    if (word.word == kNoWord || previous == kNoWord) return word.unigram;
    bool fresh = false;
    float* score = pairs_.Find(PairKey(previous, word.word), fresh);
    if (fresh) *score = static_cast<float>(model_->Log10Probability(word.word, previous, kNoWord));
    return *score;
}

// The order of `words` (whose facts are in facts_) that the model's pairs of words find
// likeliest, from the start of a sentence to its end.
void PhraseRanker::BestOrder(std::span<const std::uint32_t> words,
                             std::vector<std::uint32_t>& order) {
    order.assign(words.begin(), words.end());
    if (model_ == nullptr || words.size() < 2) return;
    words.size() > kExactOrderWords ? GreedyOrder() : ExactOrder();
    for (std::size_t i = 0; i < order_.size(); ++i)
        order[i] = words[order_[i]];
}

// Each next word the likeliest after the one before.
void PhraseRanker::GreedyOrder() {
    const std::vector<Facts>& facts = wordFacts_;
    order_.resize(facts.size());
    for (std::size_t i = 0; i < order_.size(); ++i)
        order_[i] = i;
    ModelWord previous = model_->SentenceStart();
    for (std::size_t place = 0; place < order_.size(); ++place) {
        for (std::size_t i = place + 1; i < order_.size(); ++i) {
            if (Follows(previous, facts[order_[i]]) > Follows(previous, facts[order_[place]]))
                std::swap(order_[place], order_[i]);
        }
        previous = facts[order_[place]].word;
    }
}

// The scores of the pairs of the anagram's words in pair_: word i then word j at i * n + j (a word
// never follows itself), then each word after the start of a sentence, then the end after each
// word.
void PhraseRanker::LookUpPairs() {
    const std::vector<Facts>& facts = wordFacts_;
    const std::size_t n = facts.size();
    pair_.resize(n * n + 2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j)
            if (i != j) pairs_.Prefetch(PairKey(facts[i].word, facts[j].word));
    }
    for (std::size_t i = 0; i < n; ++i) {
        // After the start of a sentence, rounded as the pair table keeps a pair's score.
        pair_[n * n + i] =
            facts[i].word == kNoWord ? facts[i].opening : static_cast<float>(facts[i].opening);
        pair_[n * n + n + i] = facts[i].last;
        for (std::size_t j = 0; j < n; ++j)
            pair_[i * n + j] = i == j ? kUnreached : Follows(facts[i].word, facts[j]);
    }
}

// The best order over subsets: best_[set * n + last] is the likeliest order of the words of `set`
// that ends with `last`, reached from the one before it. The pairs' scores are looked up first,
// since the walk takes each 2^n times.
void PhraseRanker::ExactOrder() {
    const std::size_t n = wordFacts_.size();
    LookUpPairs();
    const double* first = pair_.data() + n * n;
    const double* last = first + n;
    const std::size_t sets = std::size_t{1} << n;
    best_.assign(sets * n, kUnreached);
    before_.resize(sets * n);
    for (std::size_t i = 0; i < n; ++i)
        best_[(std::size_t{1} << i) * n + i] = first[i];
    // Each set's last words are its members, each step's next words the others: their bits.
    for (std::size_t set = 1; set < sets; ++set) {
        for (std::size_t members = set; members != 0; members &= members - 1) {
            const auto from = static_cast<std::size_t>(std::countr_zero(members));
            const double here = best_[set * n + from];
            for (std::size_t others = ~set & (sets - 1); others != 0; others &= others - 1) {
                const auto next = static_cast<std::size_t>(std::countr_zero(others));
                const std::size_t to = (set | (std::size_t{1} << next)) * n + next;
                const double score = here + pair_[from * n + next];
                if (score <= best_[to]) continue;
                best_[to] = score;
                before_[to] = static_cast<std::uint8_t>(from);
            }
        }
    }
    std::size_t at = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (best_[(sets - 1) * n + i] + last[i] > best_[(sets - 1) * n + at] + last[at]) at = i;
    }
    order_.resize(n);
    for (std::size_t set = sets - 1, place = n; place > 0; --place) {
        order_[place - 1] = at;
        const std::size_t previous = before_[set * n + at];
        set &= ~(std::size_t{1} << at);
        at = previous;
    }
}

// log10 of the probability of the words in this order as a sentence, by the whole model; without
// a model, of each word on its own.
double PhraseRanker::Natural(std::span<const std::uint32_t> order) {
    double score = 0;
    if (model_ == nullptr) {
        for (const std::uint32_t rank : order)
            score += FactsOf(rank).unigram;
        return score;
    }
    // The first word's score is kept in its facts, and so is a word's the model lacks; the rest
    // are asked of the model at once, then the terms are added in the sentence's order.
    terms_.clear();
    asked_.clear();
    askedAt_.clear();
    ModelWord previous = model_->SentenceStart();
    ModelWord beforeThat = kNoWord;
    const auto ask = [&](ModelWord word) {
        askedAt_.push_back(terms_.size());
        asked_.push_back({.word = word, .previous = previous, .beforeThat = beforeThat});
        terms_.push_back(0);
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Facts& facts = FactsOf(order[i]);
        if (i == 0) {
            terms_.push_back(facts.opening);
        } else if (facts.word == kNoWord || previous == kNoWord) {
            terms_.push_back(facts.unigram);
        } else {
            ask(facts.word);
        }
        beforeThat = previous;
        previous = facts.word;
    }
    if (previous != kNoWord) ask(model_->SentenceEnd());
    askedScores_.resize(asked_.size());
    model_->Log10Probabilities(asked_, askedScores_);
    for (std::size_t k = 0; k < askedAt_.size(); ++k)
        terms_[askedAt_[k]] = askedScores_[k];
    for (const double term : terms_)
        score += term;
    return score;
}

// Whether the anagram only says the typed phrase again: each word a typed word or one of its
// forms (ELECTIONS RESULT), or the words the typed letters in their order (COUNTRY SIDE THE).
bool PhraseRanker::TypedAgain(std::span<const std::uint32_t> words) {
    if (std::all_of(wordFacts_.begin(), wordFacts_.end(), [](const Facts& f) { return f.typed; }))
        return true;
    std::vector<std::string_view>& left = left_;
    left.clear();
    for (const std::uint32_t rank : words)
        left.push_back(index_.Word(rank));
    // The words laid on the typed letters from the start, each where it fits.
    std::string_view letters = typedLetters_;
    while (!left.empty()) {
        const auto fits = std::find_if(left.begin(), left.end(), [&](std::string_view word) {
            // The first letters told apart before a call to compare the rest: most differ.
            return word.empty() || (!letters.empty() && word.front() == letters.front() &&
                                    letters.starts_with(word));
        });
        if (fits == left.end()) return false;
        letters.remove_prefix(fits->size());
        left.erase(fits);
    }
    return letters.empty();
}

RankedPhrase PhraseRanker::Rank(std::span<const std::uint32_t> words) {
    RankedPhrase ranked;
    Rank(words, ranked);
    return ranked;
}

void PhraseRanker::Rank(std::span<const std::uint32_t> words, RankedPhrase& ranked) {
    wordFacts_.clear();
    for (const std::uint32_t rank : words)
        wordFacts_.push_back(FactsOf(rank));
    BestOrder(words, ranked.words);
    double rarest = 0;
    double meaning = 0;
    double typedShare = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Facts& facts = wordFacts_[i];
        rarest = std::min(rarest, facts.unigram);
        meaning += facts.nearness;
        if (facts.typed || facts.sharesPiece)
            typedShare += static_cast<double>(index_.Word(words[i]).size());
    }
    typedShare /= static_cast<double>(std::max<std::size_t>(typedLetters_.size(), 1));
    ranked.score = Natural(ranked.words) + kRarestWeight * rarest +
                   kPerWord * static_cast<double>(words.size()) + kMeaningWeight * meaning +
                   kTypedShareWeight * typedShare;
    if (TypedAgain(words)) ranked.score += kTypedAgain;
}

bool BetterPhrase(const RankedPhrase& a, const RankedPhrase& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.words < b.words;
}

void SortBestFirst(std::vector<RankedPhrase>& phrases) {
    std::sort(phrases.begin(), phrases.end(), BetterPhrase);
}

void BestPhrases::Add(RankedPhrase phrase) {
    if (!keep_) return kept_.push_back(std::move(phrase));
    if (!Wants(phrase)) return;
    kept_.push_back(std::move(phrase));
    if (kept_.size() > *keep_ && kept_.size() - *keep_ > *keep_ / 4) KeepTheBest();
}

void BestPhrases::KeepTheBest() {
    if (kept_.size() <= *keep_) return;
    const auto worst = kept_.begin() + static_cast<std::ptrdiff_t>(*keep_ - 1);
    std::nth_element(kept_.begin(), worst, kept_.end(), BetterPhrase);
    kept_.erase(worst + 1, kept_.end());
    barred_ = true;
}

std::vector<RankedPhrase> BestPhrases::Take() {
    if (keep_) KeepTheBest();
    SortBestFirst(kept_);
    barred_ = false;
    return std::move(kept_);
}

}  // namespace quorvel
