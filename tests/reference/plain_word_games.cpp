// The plain word games and the checks of the engines against them.
#include "plain_word_games.h"

#include <algorithm>
#include <span>

#include "match.h"
#include "printable.h"
#include "word_order.h"

namespace quorvel::reference {
namespace {

// Models three word games by brute force and compares the engines with them. PlainSpell,
// PlainPhraseAnagrams and PlainHooks each walk the words PlainDistinctWords returns, so they start
// from the same word order. SpellDifference, PhraseDifference and HooksDifference give one query
// to both the engine and the model and return a text about the first mismatch, or nothing.
// Crossword patterns go from PlainSquares to PlainMatch. A malformed one has to be turned aside
// first, since PlainSpell throws on it once a word reaches the pattern test.
std::string Joined(const std::vector<std::string>& words) {
    std::string out = "[";
    for (const std::string& w : words) {
        if (out.size() > 1) out += ' ';
        out += support::Printable(w);
    }
    return out + "]";
}

// Case is kept and everything else is dropped: "DON'T" gives "DONT".
std::string LettersOnly(std::string_view text) {
    std::string letters;
    for (const char c : text)
        if (IsLatin1Letter(c)) letters += c;
    return letters;
}

// Takes each character of `part` out of `whole` (first unused copy); false when one is missing.
bool TakeEach(std::string_view part, std::string& whole) {
    // Copies are told apart by position, so taking "AA" from "ABA" uses positions 0 and 2 and
    // leaves "B".
    std::vector<bool> used(whole.size(), false);
    for (const char c : part) {
        std::size_t at = 0;
        while (at < whole.size() && (used[at] || whole[at] != c))
            ++at;
        // Leaves before `whole` is written, so a failed take changes nothing. PlainSpellWord
        // relies on this when it falls back to a blank.
        if (at == whole.size()) return false;
        used[at] = true;
    }
    std::string rest;
    for (std::size_t i = 0; i < whole.size(); ++i)
        if (!used[i]) rest += whole[i];
    whole = rest;
    return true;
}

// One square of a crossword pattern, or a run ("*").
struct PlainSquare {
    char kind = '?';    // 'A' a character standing for itself, '?', '@', '#', '[' a set, '*'
    std::string chars;  // the character, or the set's
    bool negated = false;

    // The character is compared as it stands: a lower case or accented letter is neither '@' nor
    // '#'. A '?' takes the default; a '*' does not get here, as PlainMatch handles runs itself.
    bool Allows(char c) const {
        const bool vowel = std::string_view("AEIOU").find(c) != std::string_view::npos;
        switch (kind) {
            case 'A':
                return c == chars[0];
            case '@':
                return vowel;
            case '#':
                return c >= 'A' && c <= 'Z' && !vowel;
            case '[':
                // With the set "AB", 'C' is not found, which a plain set refuses and a negated one
                // allows.
                return (chars.find(c) != std::string::npos) != negated;
            default:
                return true;
        }
    }
};

bool StandsForItself(char c) {
    return IsLatin1Letter(c) || (c >= '0' && c <= '9') || c == '\'' || c == '-';
}

// The characters of a set written out: a "-" with a character on each side stands for those
// from the one to the other that stand for themselves; nothing when such a range goes backwards.
std::optional<std::string> SetMembers(const std::string& inside) {
    std::string members;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        // A "-" without a character on both sides is an ordinary member. In "A-C-E" the range A to
        // C is used up first, so the second "-" and the E stand alone: "ABC-E".
        if (i + 2 >= inside.size() || inside[i + 1] != '-') {
            members += inside[i];
            continue;
        }
        // Unsigned values put accented letters after the ASCII ones; as signed chars they could be
        // negative and turn a range round.
        const auto first = static_cast<unsigned char>(inside[i]);
        const auto last = static_cast<unsigned char>(inside[i + 2]);
        if (last < first) return std::nullopt;
        // The wider counter lets the loop end when `last` is 255. Characters between the ends that
        // are no squares are passed over: "9-A" gives "9A".
        for (unsigned c = first; c <= last; ++c)
            if (StandsForItself(static_cast<char>(c))) members += static_cast<char>(c);
        i += 2;
    }
    return members;
}

// The squares of a crossword pattern read character by character, or nothing when it is malformed.
std::optional<std::vector<PlainSquare>> PlainSquares(std::string_view typed) {
    // Only the pattern is put in upper case; the words it is matched with are not changed.
    const std::string pattern = UpperCaseLatin1(typed);
    std::vector<PlainSquare> squares;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (StandsForItself(c)) {
            squares.push_back({'A', std::string(1, c)});
        } else if (c == '?' || c == '@' || c == '#' || c == '*') {
            squares.push_back({c, ""});
        } else if (c == '[') {
            PlainSquare set{'[', ""};
            std::size_t end = pattern.find(']', i);
            if (end == std::string::npos) return std::nullopt;
            // For "[^AB]" at 0, `end` is 4 and `inside` is "^AB", which becomes a negated "AB". A
            // '^' further on is refused as a member.
            std::string inside = pattern.substr(i + 1, end - i - 1);
            if (!inside.empty() && inside[0] == '^') {
                set.negated = true;
                inside.erase(0, 1);
            }
            // Refuses both "[]" and "[^]".
            if (inside.empty()) return std::nullopt;
            for (const char m : inside)
                if (!StandsForItself(m)) return std::nullopt;
            const std::optional<std::string> members = SetMembers(inside);
            if (!members) return std::nullopt;
            set.chars = *members;
            squares.push_back(set);
            // The loop's own step then moves past the ']'.
            i = end;
        } else {
            return std::nullopt;
        }
    }
    return squares;
}

// Whether the squares from `s` on match `word` from `w` on; `fixed` marks the characters that
// squares standing for themselves cover. A run takes as few characters as it can.
bool PlainMatch(const std::vector<PlainSquare>& squares, std::size_t s, std::string_view word,
                std::size_t w, std::vector<bool>& fixed) {
    // Both must end together. An empty pattern therefore matches only an empty word.
    if (s == squares.size()) return w == word.size();
    if (squares[s].kind == '*') {
        // Starts with an empty run and may go as far as the word's end, so a '*' can cover nothing
        // or all that is left.
        for (std::size_t end = w; end <= word.size(); ++end) {
            // A shorter run may have failed after marking this character. For "*AB" on "AAB", the
            // empty run marks position 0 as fixed before the B fails; the run of one must clear
            // it, leaving only 1 and 2 fixed.
            if (end > w) fixed[end - 1] = false;
            if (PlainMatch(squares, s + 1, word, end, fixed)) return true;
        }
        return false;
    }
    if (w == word.size() || !squares[s].Allows(word[w])) return false;
    fixed[w] = squares[s].kind == 'A';
    return PlainMatch(squares, s + 1, word, w + 1, fixed);
}

// The shown text of `word` when the pool spells it under `query`, else nothing.
std::optional<std::string> PlainSpellWord(const std::string& word, const SpellQuery& query) {
    if (!query.lengths.Keeps(word.size())) return std::nullopt;
    std::vector<bool> fixed(word.size(), false);
    // Without a pattern nothing is fixed and the whole word comes from the pool. `value()` throws
    // on a malformed pattern, which SpellDifference rules out beforehand.
    if (query.pattern && !PlainMatch(PlainSquares(*query.pattern).value(), 0, word, 0, fixed)) {
        return std::nullopt;
    }
    std::string tiles;
    int blanks = 0;
    for (const char c : query.pool) {
        // With blanks off, a '?' stays in the pool as an ordinary tile.
        if (query.blanks && c == '?') {
            ++blanks;
        } else {
            tiles += c;
        }
    }
    std::string shown = word;
    std::size_t free = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (fixed[i]) continue;
        ++free;
        // A real tile goes before a blank, and TakeEach removes it from `tiles` so that it serves
        // only once.
        if (TakeEach(std::string(1, word[i]), tiles)) continue;
        if (blanks == 0) return std::nullopt;
        --blanks;
        // Lower case shows where a blank stands: "CAT" from the pool "CT?" with blanks is shown as
        // "CaT".
        shown[i] = LowerCaseLatin1(word[i]);
    }
    // Each free square has used exactly one tile or blank, so equal counts mean an empty pool.
    // "CAT" from "CAT?" has 3 against 4 and is dropped.
    if (query.all && free != query.pool.size()) return std::nullopt;
    std::string rest = word;
    // Taken from the whole word, fixed squares included. Order does not matter but repeats do:
    // "AA" needs two As.
    if (!TakeEach(query.contains, rest)) return std::nullopt;
    return shown;
}

}  // namespace

std::vector<std::string> PlainDistinctWords(const WordList& dictionary) {
    std::vector<std::string> items(dictionary.Items().begin(), dictionary.Items().end());
    std::stable_sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) {
        return CompareWords(a, b) < 0;
    });
    std::vector<std::string> distinct;
    for (const std::string& item : items) {
        // Looks through all the words kept, not just the last: "cat", "CAT", "cat" tie in word
        // order, so equal texts need not be neighbours. Texts that differ in case both stay.
        if (std::find(distinct.begin(), distinct.end(), item) == distinct.end())
            distinct.push_back(item);
    }
    return distinct;
}

std::vector<PlainSpelled> PlainSpell(const WordList& dictionary, const SpellQuery& query) {
    std::vector<PlainSpelled> found;
    for (const std::string& word : PlainDistinctWords(dictionary)) {
        if (const auto shown = PlainSpellWord(word, query)) found.push_back({word, *shown});
    }
    // Longest first; the stable sort keeps word order among words of one length.
    std::stable_sort(found.begin(), found.end(), [](const PlainSpelled& a, const PlainSpelled& b) {
        return a.word.size() > b.word.size();
    });
    return found;
}

namespace {

// A backtracking search. `words` and `letters` run in parallel by index and are held by reference,
// so both must outlive the search.
struct PhraseSearch {
    const std::vector<std::string>& words;
    const std::vector<std::string>& letters;  // of each word
    const PhraseQuery& query;
    std::vector<std::vector<std::string>> found;
    std::vector<std::string> chosen;

    // `first` is the lowest index that may still be chosen and `left` holds the letters still to
    // be used up.
    void From(std::size_t first, const std::string& left) {
        // Tested ahead of the word limit, so that an anagram of exactly `maxWords` words is
        // recorded. A phrase without letters gives none, because nothing has been chosen.
        if (left.empty() && !chosen.empty()) {
            found.push_back(chosen);
            return;
        }
        if (static_cast<int>(chosen.size()) >= query.maxWords) return;
        for (std::size_t i = first; i < words.size(); ++i) {
            const int length = static_cast<int>(letters[i].size());
            // A word without letters would leave `rest` as it was and could be chosen again and
            // again, so it is skipped whatever `minLength` says.
            if (length == 0 || length < query.minLength) continue;
            std::string rest = left;
            if (!TakeEach(letters[i], rest)) continue;
            chosen.push_back(words[i]);
            // Going on from `i` lets a word repeat, yet gives each choice of words in one order
            // only: indexes 2 and 5 come as 2, 5 and not as 5, 2.
            From(i, rest);
            chosen.pop_back();
        }
    }
};

bool HoldsAll(const std::vector<std::string>& anagram, std::string_view contains) {
    std::vector<std::string> left = anagram;
    std::size_t at = 0;
    // Running on to `at == size()` is harmless: it gives one empty word, which is skipped. Empty
    // or doubly spaced `contains` texts thus ask for nothing extra.
    while (at <= contains.size()) {
        const std::size_t end = std::min(contains.find(' ', at), contains.size());
        const std::string word(contains.substr(at, end - at));
        at = end + 1;
        if (word.empty()) continue;
        const auto it = std::find(left.begin(), left.end(), word);
        if (it == left.end()) return false;
        // One word of the anagram answers one wanted word, so "TO TO" needs "TO" twice.
        left.erase(it);
    }
    return true;
}

}  // namespace

std::vector<std::vector<std::string>> PlainPhraseAnagrams(const WordList& dictionary,
                                                          const PhraseQuery& query) {
    const std::vector<std::string> words = PlainDistinctWords(dictionary);
    std::vector<std::string> letters;
    // An item with other characters than letters, apostrophes and hyphens is no word: no letters.
    for (const std::string& word : words) {
        const bool isWord = std::all_of(word.begin(), word.end(), [](char c) {
            return IsLatin1Letter(c) || c == '\'' || c == '-';
        });
        // The empty entry keeps `letters` in step with `words`, and the search passes over it.
        letters.push_back(isWord ? LettersOnly(word) : "");
    }
    PhraseSearch search{words, letters, query, {}, {}};
    search.From(0, LettersOnly(query.letters));
    std::vector<std::vector<std::string>> kept;
    for (const auto& anagram : search.found)
        if (HoldsAll(anagram, query.contains)) kept.push_back(anagram);
    // Sorted by plain string comparison, as SetDifference expects of its second list.
    std::sort(kept.begin(), kept.end());
    return kept;
}

Hooks PlainHooks(const WordList& dictionary, std::string_view word) {
    Hooks hooks;
    for (const std::string& longer : PlainDistinctWords(dictionary)) {
        if (longer.size() != word.size() + 1) continue;
        // For "AT", "CAT" adds C before and "ATE" adds E after. The tests are independent: for
        // "A", the word "AA" adds to both.
        if (longer.substr(1) == word) hooks.before += longer.front();
        if (longer.substr(0, word.size()) == word) hooks.after += longer.back();
    }
    return hooks;
}

namespace {

// A malformed pattern: the engine must refuse it, counting or not.
std::optional<std::string> RefusedPattern(const WordIndex& index, const SpellQuery& query) {
    int refused = 0;
    try {
        Spell(index, query, [](const SpelledWord&) {});
    } catch (const PatternError&) {
        ++refused;
    }
    try {
        CountSpelled(index, query);
    } catch (const PatternError&) {
        ++refused;
    }
    // Refusal by just one of the two calls is reported as well.
    if (refused == 2) return std::nullopt;
    return "the malformed pattern " + support::Printable(*query.pattern) + " is taken";
}

}  // namespace

std::optional<std::string> SpellDifference(const WordIndex& index, const WordList& dictionary,
                                           const SpellQuery& query) {
    // Comes first because PlainSpell cannot take a malformed pattern.
    if (query.pattern && !PlainSquares(*query.pattern)) return RefusedPattern(index, query);
    std::vector<PlainSpelled> fast;
    const std::size_t given = Spell(index, query, [&fast](const SpelledWord& found) {
        fast.push_back({std::string(found.word), std::string(found.shown)});
    });
    const std::vector<PlainSpelled> plain = PlainSpell(dictionary, query);
    std::string what =
        "pool " + support::Printable(query.pool) + (query.blanks ? " blanks" : "") +
        (query.all ? " all" : "") + " contains " + support::Printable(query.contains) + " min " +
        std::to_string(query.lengths.min) + " max " + std::to_string(query.lengths.max) +
        (query.pattern ? " pattern " + support::Printable(*query.pattern) : "") + ": ";
    if (given != fast.size()) return what + "the count returned is not the words given";
    if (CountSpelled(index, query) != plain.size()) return what + "CountSpelled differs";
    // Goes to the end of the longer list, so a missing or surplus word at the end is found too;
    // the side that ran out reads "nothing".
    for (std::size_t i = 0; i < std::max(fast.size(), plain.size()); ++i) {
        if (i < fast.size() && i < plain.size() && fast[i] == plain[i]) continue;
        const auto side = [i](const std::vector<PlainSpelled>& list) {
            return i < list.size() ? support::Printable(list[i].word) + " as " +
                                         support::Printable(list[i].shown)
                                   : std::string("nothing");
        };
        return what + "word " + std::to_string(i) + " is " + side(fast) + ", plainly " +
               side(plain);
    }
    return std::nullopt;
}

namespace {

using Anagrams = std::vector<std::vector<std::string>>;

struct FastAnagrams {
    Anagrams found;  // in the order given
    PhraseOutcome outcome;
};

FastAnagrams RunPhrase(const WordIndex& index, const PhraseQuery& query) {
    FastAnagrams fast;
    fast.outcome = FindPhraseAnagrams(index, query, [&fast](const PhraseAnagram& anagram) {
        fast.found.emplace_back(anagram.words.begin(), anagram.words.end());
        return true;
    });
    return fast;
}

// Each anagram in word order, none twice.
std::optional<std::string> ShapeDifference(const Anagrams& found,
                                           const std::vector<std::string>& order) {
    // A word's rank is its index in `order`. Unlike CompareWords, this tells apart spellings that
    // tie. An unknown word ranks after all others.
    const auto rank = [&order](const std::string& w) {
        return std::find(order.begin(), order.end(), w) - order.begin();
    };
    for (const auto& anagram : found) {
        if (!std::is_sorted(anagram.begin(), anagram.end(),
                            [&](const auto& a, const auto& b) { return rank(a) < rank(b); }))
            return Joined(anagram) + " is not in word order";
    }
    // Sorting a copy brings equal anagrams side by side.
    Anagrams sorted = found;
    std::sort(sorted.begin(), sorted.end());
    const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
    if (twice != sorted.end()) return Joined(*twice) + " comes twice";
    return std::nullopt;
}

// `fast` is a copy, so sorting it leaves the caller's order alone for the check under a limit.
// `plain` must come sorted.
std::optional<std::string> SetDifference(Anagrams fast, const Anagrams& plain) {
    std::sort(fast.begin(), fast.end());
    for (std::size_t i = 0; i < std::max(fast.size(), plain.size()); ++i) {
        if (i < fast.size() && i < plain.size() && fast[i] == plain[i]) continue;
        return "anagram " + std::to_string(i) + " is " +
               (i < fast.size() ? Joined(fast[i]) : "nothing") + ", plainly " +
               (i < plain.size() ? Joined(plain[i]) : "nothing");
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PhraseDifference(const WordIndex& index, const WordList& dictionary,
                                            const PhraseQuery& query) {
    const std::string what = "phrase " + support::Printable(query.letters) + " words " +
                             std::to_string(query.maxWords) + " min " +
                             std::to_string(query.minLength) + " contains " +
                             support::Printable(query.contains) + ": ";
    // The full run comes first, as the limited one is judged by its beginning.
    PhraseQuery unlimited = query;
    unlimited.limit.reset();
    const FastAnagrams all = RunPhrase(index, unlimited);
    if (all.outcome.anagrams != all.found.size() || all.outcome.stopped)
        return what + "the outcome does not tell what was given";
    if (auto shape = ShapeDifference(all.found, PlainDistinctWords(dictionary)))
        return what + *shape;
    if (auto sets = SetDifference(all.found, PlainPhraseAnagrams(dictionary, query)))
        return what + *sets;
    if (!query.limit) return std::nullopt;
    // Under a limit: the first anagrams of the same search, and word that it stopped early.
    const FastAnagrams first = RunPhrase(index, query);
    const std::size_t expected = std::min<std::size_t>(*query.limit, all.found.size());
    if (first.found != Anagrams(all.found.begin(), all.found.begin() + expected))
        return what + "under a limit of " + std::to_string(*query.limit) +
               " the anagrams are not the first ones";
    // Reaching the limit counts as stopping even if nothing was left: with 3 anagrams, a limit of
    // 3 must report it and a limit of 4 must not.
    if (first.outcome.anagrams != expected ||
        first.outcome.stopped != (*query.limit <= all.found.size()))
        return what + "under a limit the outcome does not tell what was given";
    return std::nullopt;
}

std::optional<std::string> HooksDifference(const WordIndex& index, const WordList& dictionary,
                                           std::string_view word) {
    const Hooks fast = FindHooks(index, word);
    const Hooks plain = PlainHooks(dictionary, word);
    // Compared as strings, so the order and repeats of the hook letters count too.
    if (fast.before == plain.before && fast.after == plain.after) return std::nullopt;
    return "hooks of " + support::Printable(word) + ": " + support::Printable(fast.before) + " " +
           support::Printable(fast.after) + ", plainly " + support::Printable(plain.before) + " " +
           support::Printable(plain.after);
}

}  // namespace quorvel::reference
