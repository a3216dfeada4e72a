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

#include "crossword_commands.h"
#include "hooks.h"
#include "match.h"
#include "phrase.h"
#include "progress_line.h"
#include "spell.h"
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

void CheckLengths(int minLength, int maxLength) {
    if (minLength <= maxLength) return;
    throw UsageError{"--min " + to_string(minLength) + " is above --max " + to_string(maxLength)};
}

// --- spell -------------------------------------------------------------------------------------

// A spell request checked: its texts as the window's fields show them. The query points into them.
struct SpellAsked {
    std::string pool;
    std::string contains;
    std::optional<std::string> pattern = {};
    bool blanks = false;
    bool all = false;
    bool count = false;
    int minLength = kSpellDefaultMinLength;
    int maxLength = kSpellDefaultMaxLength;

    SpellQuery Query() const {
        SpellQuery q;
        q.pool = pool;
        q.blanks = blanks;
        q.all = all;
        q.contains = contains;
        q.minLength = minLength;
        q.maxLength = maxLength;
        if (pattern) q.pattern = *pattern;
        return q;
    }
    bool KeepsLength(std::size_t length) const {
        return length >= static_cast<std::size_t>(minLength) &&
               length <= static_cast<std::size_t>(maxLength);
    }
    std::string LengthsAllowed() const {
        return "--min and --max allow " + to_string(minLength) + " to " + to_string(maxLength);
    }
};

// With --all the tiles must fill the pattern's free squares (every one when it has no run, each
// character that its runs cover besides); without a pattern, the pool's length is the only one
// --all can find.
void CheckAll(const SpellAsked& s) {
    if (s.pattern) {
        const CrosswordPattern pattern = CrosswordPattern::Compile(*s.pattern);
        const std::size_t free = pattern.FreeSquares();
        if (pattern.HasRun() ? s.pool.size() >= free : s.pool.size() == free) return;
        // Patterns of letters and "?" alone say so in the words they are written in.
        const bool plain = s.pattern->find_first_of("[@#") == std::string::npos;
        throw UsageError{"--all with --pattern needs " +
                         std::string(pattern.HasRun() ? "at least " : "") +
                         "as many characters in POOL as " +
                         (plain ? "? in PATTERN" : "free squares in PATTERN") + ", not " +
                         to_string(s.pool.size()) + " and " + to_string(free)};
    }
    if (s.KeepsLength(s.pool.size())) return;
    throw UsageError{"--all finds words as long as POOL, " + Characters(s.pool.size()) + "; " +
                     s.LengthsAllowed()};
}

// The pattern must be able to match a length that --min and --max allow.
void CheckPatternLength(const SpellAsked& s, const std::string& typed) {
    const CrosswordPattern pattern = CompiledPattern("--pattern", typed, *s.pattern);
    const std::size_t squares = pattern.MinLength();
    if (pattern.HasRun() && squares <= static_cast<std::size_t>(s.maxLength)) return;
    if (!pattern.HasRun() && s.KeepsLength(squares)) return;
    throw UsageError{"--pattern " + typed + (pattern.HasRun() ? " needs " : " has ") +
                     Characters(squares) + (pattern.HasRun() ? " or more; " : "; ") +
                     s.LengthsAllowed()};
}

SpellAsked CheckedSpell(const Request& r, TerminalEncoding encoding) {
    SpellAsked s{.pool = AddedAndTaken(FieldText(r.arguments[0], encoding), r, encoding, "POOL"),
                 .contains = FieldText(r.contains.value_or(""), encoding),
                 .blanks = r.blanks,
                 .all = r.all,
                 .count = r.count,
                 .minLength = r.minLength.value_or(kSpellDefaultMinLength),
                 .maxLength = r.maxLength.value_or(kSpellDefaultMaxLength)};
    if (s.pool.empty()) throw UsageError{"spell needs at least one character"};
    if (s.pool.size() > kSpellTextLimit) {
        throw UsageError{"spell takes at most " + to_string(kSpellTextLimit) +
                         " characters in POOL, not " + to_string(s.pool.size())};
    }
    CheckLengths(s.minLength, s.maxLength);
    if (r.pattern) {
        s.pattern = FieldText(*r.pattern, encoding);
        CheckPatternLength(s, *r.pattern);
    }
    if (s.all) CheckAll(s);
    return s;
}

// --- match -------------------------------------------------------------------------------------

struct MatchAsked {
    CrosswordPattern pattern;
    LengthRange lengths;
    bool count = false;
};

MatchAsked CheckedMatch(const Request& r, TerminalEncoding encoding) {
    const std::string& typed = r.arguments[0];
    if (typed.empty()) throw UsageError{"match needs a pattern"};
    const int minLength = r.minLength.value_or(1);
    const int maxLength = r.maxLength.value_or(static_cast<int>(kSpellTextLimit));
    CheckLengths(minLength, maxLength);
    MatchAsked m{.pattern = CompiledPattern("match", typed, FieldText(typed, encoding)),
                 .lengths = {.min = static_cast<std::size_t>(minLength),
                             .max = r.maxLength ? static_cast<std::size_t>(*r.maxLength)
                                                : LengthRange().max},
                 .count = r.count};
    return m;
}

// --- phrase ------------------------------------------------------------------------------------

struct PhraseAsked {
    std::string letters;
    std::optional<Light> light;
    std::string contains;
    // --contains as typed, word by word, for messages: one for one with the words of `contains`,
    // since neither the terminal's encoding nor the upper case makes or takes a blank.
    std::vector<std::string> typedWords;
    int maxWords = kPhraseDefaultMaxWords;
    int minLength = kPhraseDefaultMinLength;
    std::optional<std::uint64_t> limit;

    PhraseQuery Query() const {
        return {.letters = letters,
                .maxWords = maxWords,
                .minLength = minLength,
                .contains = contains,
                .limit = limit,
                .light = light};
    }
};

// A light sets the anagrams' words, their number and lengths, and takes every letter.
void CheckLight(const Request& r, const PhraseAsked& p) {
    for (const auto& [option, given] : {std::pair{"--max-words", r.maxWords.has_value()},
                                        std::pair{"--min-length", r.minWordLength.has_value()}}) {
        if (given)
            throw UsageError{std::string(option) +
                             " does not go with --light, which sets the words"};
    }
    const std::size_t letters = PhraseLetterCount(p.letters);
    if (letters == p.light->Squares()) return;
    throw UsageError{"--light " + *r.light + " has " + to_string(p.light->Squares()) +
                     " squares, LETTERS " + to_string(letters) + " letters"};
}

// The words --contains names must fit the anagrams the other options allow.
void CheckContained(const PhraseAsked& p) {
    const std::vector<std::string_view> words = ContainedWords(p.contains);
    if (words.size() > static_cast<std::size_t>(p.maxWords)) {
        throw UsageError{"--contains names " + to_string(words.size()) +
                         " words; --max-words allows " + to_string(p.maxWords)};
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (PhraseLetterCount(words[i]) >= static_cast<std::size_t>(p.minLength)) continue;
        throw UsageError{"--contains " + p.typedWords[i] + " has fewer letters than --min-length " +
                         to_string(p.minLength)};
    }
}

PhraseAsked CheckedPhrase(const Request& r, TerminalEncoding encoding) {
    PhraseAsked p{
        .letters = AddedAndTaken(FieldText(r.arguments[0], encoding), r, encoding, "LETTERS"),
        .light = RequestedLight(r, encoding),
        .contains = FieldText(r.contains.value_or(""), encoding),
        .typedWords = {},
        .maxWords = r.maxWords.value_or(kPhraseDefaultMaxWords),
        .minLength = r.minWordLength.value_or(kPhraseDefaultMinLength),
        .limit = r.limit};
    const std::string typedContains = r.contains.value_or("");
    for (const std::string_view typed : ContainedWords(typedContains))
        p.typedWords.emplace_back(typed);
    const std::size_t letters = PhraseLetterCount(p.letters);
    if (letters == 0) throw UsageError{"phrase needs at least one letter"};
    if (letters > kPhraseLetterLimit) {
        throw UsageError{"phrase takes at most " + to_string(kPhraseLetterLimit) +
                         " letters, not " + to_string(letters)};
    }
    if (p.light) {
        CheckLight(r, p);
        p.maxWords = static_cast<int>(p.light->Slots().size());
    }
    CheckContained(p);
    return p;
}

// Each word that --contains names must be in the word list; the engine would find nothing.
void RefuseUnknownWords(const WordIndex& index, const PhraseAsked& p) {
    const std::vector<std::string_view> words = ContainedWords(p.contains);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (index.Rank(words[i])) continue;
        throw UsageError{"--contains " + p.typedWords[i] + ": no such word in the word list"};
    }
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
        const SpellQuery query = s.Query();
        if (s.count) return out.Line(to_string(CountSpelled(index, query)));
        Spell(index, query, [&out](const SpelledWord& found) { out.Line(found.shown); });
    };
}

Job MatchJob(const Request& r, TerminalEncoding encoding) {
    return [m = CheckedMatch(r, encoding)](Session& session, Output& out) {
        const WordIndex& index = session.Index();
        if (m.count) return out.Line(to_string(CountMatches(index, m.pattern, m.lengths)));
        const std::size_t found =
            MatchWords(index, m.pattern, m.lengths, [&out](const MatchedWord& w) {
                out.Line(w.word);
                return true;
            });
        out.Line(WordsFoundTotal(found));
    };
}

Job PhraseJob(const Request& r, TerminalEncoding encoding) {
    return [p = CheckedPhrase(r, encoding)](Session& session, Output& out) {
        const WordIndex& index = session.Index();
        RefuseUnknownWords(index, p);
        // Millions of anagrams may take minutes, and a few may come seconds apart.
        out.FlushAfter(kPhraseFlushInterval);
        // A terminal shows that a long search goes on; the anagrams printed on the same terminal
        // take the progress line's place, which the next count draws again below them.
        ProgressLine progress(STDERR_FILENO);
        const bool sameTerminal = ::isatty(STDOUT_FILENO) == 1;
        const auto sink = [&](std::span<const std::string_view> anagram) {
            if (sameTerminal) progress.Clear();
            if (p.light) {
                out.Line(p.light->Filled(anagram));
                return true;
            }
            for (std::size_t i = 0; i < anagram.size(); ++i) {
                if (i > 0) out.Write(" ");
                out.Write(anagram[i]);
            }
            out.Line("");
            return true;
        };
        FindPhraseAnagrams(index, p.Query(), sink, [&progress](const PhraseProgress& done) {
            progress.Show(to_string(done.wordsTried) + " words tried, " + to_string(done.anagrams) +
                          " anagrams so far");
        });
    };
}

Job HooksJob(const Request& r, TerminalEncoding encoding) {
    std::string word = FieldText(r.arguments[0], encoding);
    if (word.empty()) throw UsageError{"hooks needs a word"};
    return [word = std::move(word)](Session& session, Output& out) {
        const Hooks hooks = FindHooks(session.Index(), word);
        out.Line(HooksLine("before:", hooks.before));
        out.Line(HooksLine("after:", hooks.after));
    };
}

}  // namespace quorvel
