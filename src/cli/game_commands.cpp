// The word games' commands: each request checked into what its engine is asked, so that bad use is
// told before the word list is read, and a job that runs it over the session's word index and
// writes what the engine finds as it comes.
#include "game_commands.h"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "best_first.h"
#include "crossword_commands.h"
#include "hooks.h"
#include "match.h"
#include "phrase.h"
#include "progress_line.h"
#include "ranking.h"
#include "ranking_crew.h"
#include "spell.h"
#include "word_games.h"
#include "word_index.h"

namespace quorvel {
namespace {

using std::to_string;

// How long found anagrams may wait in the output's buffer before the next one comes.
constexpr std::chrono::milliseconds kPhraseFlushInterval{50};

// "1 character", "3 characters"
std::string Characters(std::size_t count) {
    return to_string(count) + (count == 1 ? " character" : " characters");
}

// The pattern compiled; a malformed one is bad use, told with what was typed: "--pattern C[T:
// the ..." or "match C[T: the ...".
CrosswordPattern CompiledPattern(std::string_view label, std::string_view typed,
                                 std::string_view pattern) {
    try {
        return CrosswordPattern::Compile(pattern);
    } catch (const PatternError& e) {
        throw UsageError{std::string(label) + " " + std::string(typed) + ": " + e.what()};
    }
}

// What --best, --show-score and --model ask of a command.
struct BestAsked {
    bool best = false;
    bool showScore = false;
    std::optional<std::string> modelFile;
};

BestAsked CheckedBest(const Request& r) {
    if (r.showScore && !r.best) throw UsageError{"--show-score goes with --best"};
    if (r.modelFile && !r.best) throw UsageError{"--model goes with --best"};
    return {.best = r.best, .showScore = r.showScore, .modelFile = r.modelFile};
}

// A word of a ranked list, with its commonness after a tab when --show-score asks for it.
void WordLine(Output& out, std::string_view shown, std::string_view word, const BestAsked& b,
              const LanguageModel* model) {
    if (!b.showScore) return out.Line(shown);
    out.Write(shown);
    out.Write("\t");
    out.Line(OccurrencesText(model, word));
}

void CheckLengths(int minLength, int maxLength) {
    if (minLength <= maxLength) return;
    throw UsageError{"--min " + to_string(minLength) + " is above --max " + to_string(maxLength)};
}

// --- spell -------------------------------------------------------------------------------------

// A spell request checked: the query, its texts as the window's fields show them, and whether only
// the count is asked.
struct SpellAsked {
    SpellQuery query;
    bool count = false;
    BestAsked best = {};

    std::string LengthsAllowed() const {
        return "--min and --max allow " + to_string(query.lengths.min) + " to " +
               to_string(query.lengths.max);
    }
};

// With --all the tiles must fill the pattern's free squares (every one when it has no run, each
// character that its runs cover besides); without a pattern, the pool's length is the only one
// --all can find.
void CheckAll(const SpellAsked& s) {
    const std::string& pool = s.query.pool;
    if (s.query.pattern) {
        const CrosswordPattern pattern = CrosswordPattern::Compile(*s.query.pattern);
        const std::size_t free = pattern.FreeSquares();
        if (pattern.HasRun() ? pool.size() >= free : pool.size() == free) return;
        // Patterns of letters and "?" alone say so in the words they are written in.
        const bool plain = s.query.pattern->find_first_of("[@#") == std::string::npos;
        throw UsageError{"--all with --pattern needs " +
                         std::string(pattern.HasRun() ? "at least " : "") +
                         "as many characters in POOL as " +
                         (plain ? "? in PATTERN" : "free squares in PATTERN") + ", not " +
                         to_string(pool.size()) + " and " + to_string(free)};
    }
    if (s.query.lengths.Keeps(pool.size())) return;
    throw UsageError{"--all finds words as long as POOL, " + Characters(pool.size()) + "; " +
                     s.LengthsAllowed()};
}

// The pattern must be able to match a length that --min and --max allow.
void CheckPatternLength(const SpellAsked& s, const std::string& typed) {
    const CrosswordPattern pattern = CompiledPattern("--pattern", typed, *s.query.pattern);
    const std::size_t squares = pattern.MinLength();
    if (pattern.HasRun() && squares <= s.query.lengths.max) return;
    if (!pattern.HasRun() && s.query.lengths.Keeps(squares)) return;
    throw UsageError{"--pattern " + typed + (pattern.HasRun() ? " needs " : " has ") +
                     Characters(squares) + (pattern.HasRun() ? " or more; " : "; ") +
                     s.LengthsAllowed()};
}

SpellAsked CheckedSpell(const Request& r, TerminalEncoding encoding) {
    const int minLength = r.minLength.value_or(kSpellDefaultMinLength);
    const int maxLength = r.maxLength.value_or(kSpellDefaultMaxLength);
    SpellAsked s{
        .query = {.pool = AddedAndTaken(FieldText(r.arguments[0], encoding), r, encoding, "POOL"),
                  .blanks = r.blanks,
                  .all = r.all,
                  .contains = FieldText(r.contains.value_or(""), encoding),
                  .lengths = {static_cast<std::size_t>(minLength),
                              static_cast<std::size_t>(maxLength)},
                  .pattern = std::nullopt},
        .count = r.count,
        .best = CheckedBest(r)};
    const std::string& pool = s.query.pool;
    if (pool.empty()) throw UsageError{"spell needs at least one character"};
    if (pool.size() > kSpellTextLimit) {
        throw UsageError{"spell takes at most " + to_string(kSpellTextLimit) +
                         " characters in POOL, not " + to_string(pool.size())};
    }
    CheckLengths(minLength, maxLength);
    if (r.pattern) {
        s.query.pattern = FieldText(*r.pattern, encoding);
        CheckPatternLength(s, *r.pattern);
    }
    if (s.query.all) CheckAll(s);
    return s;
}

// --- match -------------------------------------------------------------------------------------

struct MatchAsked {
    MatchQuery query;
    bool count = false;
    BestAsked best = {};
};

MatchAsked CheckedMatch(const Request& r, TerminalEncoding encoding) {
    const std::string& typed = r.arguments[0];
    if (typed.empty()) throw UsageError{"match needs a pattern"};
    const int minLength = r.minLength.value_or(1);
    const int maxLength = r.maxLength.value_or(static_cast<int>(kSpellTextLimit));
    CheckLengths(minLength, maxLength);
    MatchAsked m{.query = {.pattern = FieldText(typed, encoding),
                           .lengths = {.min = static_cast<std::size_t>(minLength),
                                       .max = r.maxLength ? static_cast<std::size_t>(*r.maxLength)
                                                          : LengthRange().max}},
                 .count = r.count,
                 .best = CheckedBest(r)};
    (void)CompiledPattern("match", typed,
                          m.query.pattern);  // bad use is told before the list is read
    return m;
}

// --- phrase ------------------------------------------------------------------------------------

struct PhraseAsked {
    PhraseQuery query;
    // --contains as typed, word by word, for messages: one for one with the words of `contains`,
    // since neither the terminal's encoding nor the upper case makes or takes a blank.
    std::vector<std::string> typedWords;
    BestAsked best = {};
};

// A light sets the anagrams' words, their number and lengths, and takes every letter.
void CheckLight(const Request& r, const PhraseAsked& p) {
    for (const auto& [option, given] : {std::pair{"--max-words", r.maxWords.has_value()},
                                        std::pair{"--min-length", r.minWordLength.has_value()}}) {
        if (given)
            throw UsageError{std::string(option) +
                             " does not go with --light, which sets the words"};
    }
    const std::size_t letters = PhraseLetterCount(p.query.letters);
    if (letters == p.query.light->Squares()) return;
    throw UsageError{"--light " + *r.light + " has " + to_string(p.query.light->Squares()) +
                     " squares, LETTERS " + to_string(letters) + " letters"};
}

// The words --contains names must fit the anagrams the other options allow.
void CheckContained(const PhraseAsked& p) {
    const std::vector<std::string_view> words = ContainedWords(p.query.contains);
    if (words.size() > static_cast<std::size_t>(p.query.maxWords)) {
        throw UsageError{"--contains names " + to_string(words.size()) +
                         " words; --max-words allows " + to_string(p.query.maxWords)};
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (PhraseLetterCount(words[i]) >= static_cast<std::size_t>(p.query.minLength)) continue;
        throw UsageError{"--contains " + p.typedWords[i] + " has fewer letters than --min-length " +
                         to_string(p.query.minLength)};
    }
}

PhraseAsked CheckedPhrase(const Request& r, TerminalEncoding encoding) {
    PhraseAsked p{.query = {.letters = AddedAndTaken(FieldText(r.arguments[0], encoding), r,
                                                     encoding, "LETTERS"),
                            .maxWords = r.maxWords.value_or(kPhraseDefaultMaxWords),
                            .minLength = r.minWordLength.value_or(kPhraseDefaultMinLength),
                            .contains = FieldText(r.contains.value_or(""), encoding),
                            .limit = r.limit,
                            .light = RequestedLight(r, encoding)},
                  .typedWords = {},
                  .best = CheckedBest(r)};
    const std::string typedContains = r.contains.value_or("");
    for (const std::string_view typed : ContainedWords(typedContains))
        p.typedWords.emplace_back(typed);
    const std::size_t letters = PhraseLetterCount(p.query.letters);
    if (letters == 0) throw UsageError{"phrase needs at least one letter"};
    if (letters > kPhraseLetterLimit) {
        throw UsageError{"phrase takes at most " + to_string(kPhraseLetterLimit) +
                         " letters, not " + to_string(letters)};
    }
    if (p.query.light) {
        CheckLight(r, p);
        p.query.maxWords = static_cast<int>(p.query.light->Slots().size());
    }
    CheckContained(p);
    return p;
}

// Each word that --contains names must be in the word list; the engine would find nothing.
void RefuseUnknownWords(const WordIndex& index, const PhraseAsked& p) {
    const std::vector<std::string_view> words = ContainedWords(p.query.contains);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (index.Rank(words[i])) continue;
        throw UsageError{"--contains " + p.typedWords[i] + ": no such word in the word list"};
    }
}

// One ranked anagram: its words (as they fill the light, with one), and its score with
// --show-score.
void WriteRanked(const WordIndex& index, const PhraseAsked& p, const RankedPhrase& phrase,
                 Output& out) {
    std::vector<std::string_view> words;
    for (const std::uint32_t rank : phrase.words)
        words.push_back(index.Word(rank));
    if (p.query.light) {
        out.Write(p.query.light->Filled(words));
    } else {
        for (std::size_t w = 0; w < words.size(); ++w) {
            if (w > 0) out.Write(" ");
            out.Write(words[w]);
        }
    }
    if (p.best.showScore) {
        out.Write("\t");
        out.Write(RatingText(phrase.score));
    }
    out.Line("");
}

// Every anagram found and ranked, then written best first, each in its words' natural order, with
// its score after a tab when asked; --limit keeps the best.
void WriteBestPhrases(const WordIndex& index, const PhraseAsked& p, Output& out) {
    RankingSources sources(p.best.modelFile, index);
    const LanguageModel* model = sources.Model();
    const PhraseQuery& query = p.query;
    BestPhrases best(query.limit);
    // Into a light the words keep its order, ranked as they would be in their best one.
    RankingCrew crew(index, model, MeaningOf(query.letters, model, sources.WordNet(), &index),
                     [&](std::span<const std::uint32_t> found, RankedPhrase& ranked) {
                         if (query.light) ranked.words.assign(found.begin(), found.end());
                         if (best.Wants(ranked)) best.Add(std::move(ranked));
                     });
    PhraseQuery everyAnagram = query;
    everyAnagram.limit.reset();
    {
        ProgressLine progress(STDERR_FILENO);
        const auto sink = [&](const PhraseAnagram& anagram) {
            crew.Add(anagram.ranks);
            return true;
        };
        FindPhraseAnagrams(index, everyAnagram, sink, [&progress](const PhraseProgress& done) {
            progress.Show(to_string(done.wordsTried) + " words tried, " + to_string(done.anagrams) +
                          " anagrams so far");
            return true;
        });
        crew.Finish();
    }
    for (const RankedPhrase& phrase : best.Take())
        WriteRanked(index, p, phrase, out);
}

// The characters of one side of a word's hooks, those that make the commonest words first.
std::string MostCommonFirst(const WordIndex& index, std::string_view word, std::string characters,
                            bool before, const LanguageModel* model) {
    const auto rankOf = [&](char c) {
        const std::string made = before ? c + std::string(word) : std::string(word) + c;
        return *index.Rank(made);
    };
    std::vector<char> sorted(characters.begin(), characters.end());
    SortMostCommonFirst(sorted, rankOf, index, model);
    return {sorted.begin(), sorted.end()};
}

// One line: "before:" or "after:", then each character with a blank before it.
std::string HooksLine(std::string_view side, std::string_view characters) {
    std::string line(side);
    for (const char c : characters) {
        line += ' ';
        line += c;
    }
    return line;
}

}  // namespace

Job SpellJob(const Request& r, TerminalEncoding encoding) {
    return [s = CheckedSpell(r, encoding)](Session& session, Output& out) {
        const WordIndex& index = session.Index();
        if (s.count) return out.Line(to_string(CountSpelled(index, s.query)));
        if (!s.best.best) {
            Spell(index, s.query, [&out](const SpelledWord& found) { out.Line(found.shown); });
            return;
        }
        std::vector<std::pair<std::size_t, std::string>> found;
        Spell(index, s.query, [&](const SpelledWord& word) {
            found.emplace_back(word.rank, std::string(word.shown));
        });
        RankingSources sources(s.best.modelFile, index);
        const LanguageModel* model = sources.Model();
        SortMostCommonFirst(
            found, [](const auto& w) { return w.first; }, index, model);
        for (const auto& [rank, shown] : found)
            WordLine(out, shown, index.Word(rank), s.best, model);
    };
}

Job MatchJob(const Request& r, TerminalEncoding encoding) {
    return [m = CheckedMatch(r, encoding)](Session& session, Output& out) {
        const WordIndex& index = session.Index();
        if (m.count) return out.Line(to_string(CountMatches(index, m.query)));
        std::vector<MatchedWord> matched;
        const std::size_t found = MatchWords(index, m.query, [&](const MatchedWord& w) {
            m.best.best ? matched.push_back(w) : out.Line(w.word);
            return true;
        });
        if (m.best.best) {
            RankingSources sources(m.best.modelFile, index);
            const LanguageModel* model = sources.Model();
            SortMostCommonFirst(
                matched, [](const MatchedWord& w) { return w.rank; }, index, model);
            for (const MatchedWord& w : matched)
                WordLine(out, w.word, w.word, m.best, model);
        }
        out.Line(WordsFoundTotal(found));
    };
}

Job PhraseJob(const Request& r, TerminalEncoding encoding) {
    return [p = CheckedPhrase(r, encoding)](Session& session, Output& out) {
        const WordIndex& index = session.Index();
        RefuseUnknownWords(index, p);
        if (p.best.best) return WriteBestPhrases(index, p, out);
        // Millions of anagrams may take minutes, and a few may come seconds apart.
        out.FlushAfter(kPhraseFlushInterval);
        // A terminal shows that a long search goes on; the anagrams printed on the same terminal
        // take the progress line's place, which the next count draws again below them.
        ProgressLine progress(STDERR_FILENO);
        const bool sameTerminal = ::isatty(STDOUT_FILENO) == 1;
        const auto sink = [&](const PhraseAnagram& anagram) {
            if (sameTerminal) progress.Clear();
            if (p.query.light) {
                out.Line(p.query.light->Filled(anagram.words));
                return true;
            }
            for (std::size_t i = 0; i < anagram.words.size(); ++i) {
                if (i > 0) out.Write(" ");
                out.Write(anagram.words[i]);
            }
            out.Line("");
            return true;
        };
        FindPhraseAnagrams(index, p.query, sink, [&progress](const PhraseProgress& done) {
            progress.Show(to_string(done.wordsTried) + " words tried, " + to_string(done.anagrams) +
                          " anagrams so far");
            return true;
        });
    };
}

Job HooksJob(const Request& r, TerminalEncoding encoding) {
    std::string word = FieldText(r.arguments[0], encoding);
    if (word.empty()) throw UsageError{"hooks needs a word"};
    return [word = std::move(word), b = CheckedBest(r)](Session& session, Output& out) {
        const WordIndex& index = session.Index();
        Hooks hooks = FindHooks(index, word);
        if (b.best) {
            RankingSources sources(b.modelFile, index);
            const LanguageModel* model = sources.Model();
            hooks.before = MostCommonFirst(index, word, hooks.before, true, model);
            hooks.after = MostCommonFirst(index, word, hooks.after, false, model);
        }
        out.Line(HooksLine("before:", hooks.before));
        out.Line(HooksLine("after:", hooks.after));
    };
}

}  // namespace quorvel
