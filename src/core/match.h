// Crossword patterns: a pattern compiled once into squares, each the set of characters it allows,
// with the runs ("*") between them; and the search that streams the words of an index it matches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "query_rules.h"
#include "word_index.h"

namespace quorvel {

// A pattern that cannot be read: the message says what is wrong and where, counting characters
// from 1; Offset() is that character's place from 0.
class PatternError : public std::invalid_argument {
  public:
    PatternError(const std::string& message, std::size_t offset)
        : std::invalid_argument(message), offset_(offset) {}
    std::size_t Offset() const { return offset_; }

  private:
    std::size_t offset_;
};

// A compiled pattern. It matches a word whole: every square one character, every run any number
// of characters, none too.
class CrosswordPattern {
  public:
    // The crossword language, case aside (the pattern is upper-cased as typed text is):
    //   a letter (accented ones too), digit, apostrophe or hyphen   itself
    //   ?       any one character
    //   *       any run of characters, the empty run too
    //   [ABC]   one of these characters; [^ABC] any one character but these
    //   [A-F]   a range: any one of the characters from A to F that stand for themselves
    //   @       a vowel: A E I O U;   #   a letter A to Z that is not a vowel
    // In a set only characters that stand for themselves; a "-" first or last in it is itself.
    // Throws PatternError for a "[" without its "]", an empty set, a range that goes backwards
    // (Z-A), or a character outside the language (a blank, "!", a "]" alone ...).
    static CrosswordPattern Compile(std::string_view pattern);
    // The window's pattern: "?" is any one character, every other character itself, exactly.
    static CrosswordPattern QuestionMarks(std::string_view pattern);
    // The squares of one word of a crossword light, text[begin, end): the language above without
    // runs, where only letters stand for themselves (in a set too). `text` is the whole light,
    // upper-cased already; messages and offsets count from its start.
    static CrosswordPattern CompileLightSquares(std::string_view text, std::size_t begin,
                                                std::size_t end);
    // The fragment search of `kind` for `fragment`, every character of which stands for itself:
    // "*F" (ends with it), "?*F*" (holds it after its first character, whether or not it begins
    // with it too), "F?*" (begins with it and goes on).
    static CrosswordPattern Fragment(std::string_view fragment, FragmentKind kind);

    bool Matches(std::string_view word) const {
        // Most words are ruled out by their length alone: that much is told here, without a call.
        return word.size() >= MinLength() && word.size() <= MaxLength() && Align(word, nullptr);
    }
    // The same; when it matches, `fixed` (one flag a character of the word) tells the characters
    // that a letter of the pattern standing for itself covers. Runs take as few characters as
    // they can, the first run first, so where a letter lands is always the same.
    bool Matches(std::string_view word, std::vector<bool>& fixed) const;

    // The lengths of the words it can match: its squares, and no more unless it has a run.
    std::size_t MinLength() const { return squares_.size(); }
    std::size_t MaxLength() const {
        return hasRun_ ? std::numeric_limits<std::size_t>::max() : squares_.size();
    }
    bool HasRun() const { return hasRun_; }
    // The characters of its letters that stand for themselves (its fixed squares), in order.
    const std::string& FixedCharacters() const { return fixed_; }
    // Its squares that are not fixed ("?", sets, "@", "#").
    std::size_t FreeSquares() const { return squares_.size() - fixed_.size(); }
    // What a word it matches must hold: the letter set (LetterSetOf) of its fixed A to Z.
    std::uint64_t NeededLetters() const { return needed_; }

  private:
    // The characters a square allows, a bit each.
    struct Square {
        std::uint64_t bits[4] = {};
        bool fixed = false;  // a character of the pattern standing for itself, `character`
        char character = 0;
        bool Allows(unsigned char c) const { return (bits[c >> 6] >> (c & 63)) & 1; }
        void Add(unsigned char c) { bits[c >> 6] |= std::uint64_t{1} << (c & 63); }
    };
    // The squares between two runs (or an end); checks: its squares that allow less than any
    // character, the fixed ones first, which rule a word out soonest.
    struct Segment {
        std::size_t first = 0;
        std::size_t count = 0;
        std::vector<std::size_t> checks;
    };
    // A square of the first or the last segment, which stand at a word's ends: where its
    // character is, counted from the start, or back from the end.
    struct Anchored {
        std::size_t at = 0;
        bool fromEnd = false;
        std::size_t square = 0;  // its index in squares_
    };

    // What a pattern's characters may be: the whole language, or a light's squares.
    enum class Language { Pattern, Light };

    static CrosswordPattern CompileRange(std::string_view pattern, std::size_t begin,
                                         std::size_t end, Language language);
    static Square Itself(unsigned char c);
    static Square AnyCharacter();
    void AddSquare(const Square& square);
    void AddRun();
    void EndSegment();
    void Finish();
    bool SegmentAt(const Segment& segment, std::string_view word, std::size_t at) const;
    bool Place(const Segment& segment, std::string_view word, std::size_t& at,
               std::size_t end) const;
    bool Align(std::string_view word, std::vector<std::size_t>* starts) const;
    static bool ReadSquare(unsigned char c, Square& square, Language language);
    static std::size_t ReadSet(std::string_view pattern, std::size_t at, std::size_t end,
                               Square& square, Language language);

    std::vector<Square> squares_;
    std::vector<Segment> segments_;  // with runs: the first is at the start, the last at the end
    bool hasRun_ = false;
    std::string fixed_;
    std::uint64_t needed_ = 0;
    std::vector<Anchored> anchored_;  // the fixed ones first
};

// What to look for: a crossword pattern, as typed text (upper-cased by the caller), and the word
// lengths kept.
struct MatchQuery {
    std::string pattern;
    LengthRange lengths;
};

// One word found: its text (valid as long as the index) and its rank in the index.
struct MatchedWord {
    std::string_view word;
    std::size_t rank = 0;
};

// Takes each word found; returns false to stop the search.
using MatchSink = std::function<bool(const MatchedWord& found)>;

// Gives `sink` each word of `index` that `pattern` matches and whose length `lengths` keeps, in
// word order, until the sink returns false; returns how many it gave. Lengths the pattern cannot
// match are never looked at. An exception that the sink throws passes through.
std::size_t MatchWords(const WordIndex& index, const CrosswordPattern& pattern, LengthRange lengths,
                       const MatchSink& sink);

// How many words MatchWords would give to a sink that never stops it.
std::size_t CountMatches(const WordIndex& index, const CrosswordPattern& pattern,
                         LengthRange lengths);

// The same for a query, its pattern compiled first (PatternError for a malformed one).
std::size_t MatchWords(const WordIndex& index, const MatchQuery& query, const MatchSink& sink);
std::size_t CountMatches(const WordIndex& index, const MatchQuery& query);

}  // namespace quorvel
