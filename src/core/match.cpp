// The crossword pattern compiled into squares, matched segment by segment, and the search over the
// word index that merges its length groups back into word order.
#include "match.h"

#include <algorithm>
#include <utility>

#include "query_rules.h"

namespace quorvel {
namespace {


// A light's squares take letters alone: its hyphens part words, and answers are spelled in letters.
bool StandsForItself(unsigned char c, bool lettersOnly) {
    return IsLatin1Letter(c) || (!lettersOnly && ((c >= '0' && c <= '9') || c == '\'' || c == '-'));
}

bool IsVowel(unsigned char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// "character 3", counting from 1.
std::string CharacterAt(std::size_t offset) {
    return "character " + std::to_string(offset + 1);
}

// The character at `offset` as a message shows it: quoted when it prints as itself in any
// terminal, else only by its place.
std::string Named(std::string_view pattern, std::size_t offset) {
    const unsigned char c = Code(pattern[offset]);
    if (c == ' ') return "a blank at " + CharacterAt(offset);
    if (c > ' ' && c < 0x7F)
        return std::string("\"") + pattern[offset] + "\" at " + CharacterAt(offset);
    return CharacterAt(offset);
}

}  // namespace

CrosswordPattern CrosswordPattern::Compile(std::string_view typed) {
    const std::string pattern = UpperCaseLatin1(typed);
    return CompileRange(pattern, 0, pattern.size(), Language::Pattern);
}

CrosswordPattern CrosswordPattern::CompileLightSquares(std::string_view text, std::size_t begin,
                                                       std::size_t end) {
    return CompileRange(text, begin, end, Language::Light);
}

CrosswordPattern CrosswordPattern::CompileRange(std::string_view pattern, std::size_t begin,
                                                std::size_t end, Language language) {
    CrosswordPattern compiled;
    for (std::size_t i = begin; i < end; ++i) {
        const unsigned char c = Code(pattern[i]);
        if (c == '*' && language == Language::Pattern) {
            compiled.AddRun();
            continue;
        }
        Square square;
        if (c == '[') {
            i = ReadSet(pattern, i, end, square, language);
        } else if (!ReadSquare(c, square, language)) {
            throw PatternError(Named(pattern, i) + (language == Language::Pattern
                                                        ? " is not in the pattern language"
                                                        : " is not a square of a light"),
                               i);
        }
        compiled.AddSquare(square);
    }
    compiled.Finish();
    return compiled;
}

// The square of a character outside a set; false for one outside the language.
bool CrosswordPattern::ReadSquare(unsigned char c, Square& square, Language language) {
    if (StandsForItself(c, language == Language::Light)) {
        square = Itself(c);
        return true;
    }
    if (c != '?' && c != '@' && c != '#') return false;
    for (unsigned k = 0; k < 256; ++k) {
        const auto u = static_cast<unsigned char>(k);
        const bool consonant = u >= 'A' && u <= 'Z' && !IsVowel(u);
        if (c == '?' || (c == '@' && IsVowel(u)) || (c == '#' && consonant)) square.Add(u);
    }
    return true;
}

CrosswordPattern::Square CrosswordPattern::Itself(unsigned char c) {
    Square square;
    square.Add(c);
    square.fixed = true;
    square.character = static_cast<char>(c);
    return square;
}

CrosswordPattern::Square CrosswordPattern::AnyCharacter() {
    Square square;
    for (std::uint64_t& bits : square.bits)
        bits = ~std::uint64_t{0};
    return square;
}

CrosswordPattern CrosswordPattern::QuestionMarks(std::string_view pattern) {
    CrosswordPattern compiled;
    for (const char c : pattern)
        compiled.AddSquare(c == '?' ? AnyCharacter() : Itself(Code(c)));
    compiled.Finish();
    return compiled;
}

CrosswordPattern CrosswordPattern::Fragment(std::string_view fragment, FragmentKind kind) {
    CrosswordPattern compiled;
    if (kind == FragmentKind::InsideNotFirst) compiled.AddSquare(AnyCharacter());
    if (kind != FragmentKind::BeginsWith) compiled.AddRun();
    for (const char c : fragment)
        compiled.AddSquare(Itself(Code(c)));
    if (kind == FragmentKind::BeginsWith) compiled.AddSquare(AnyCharacter());
    if (kind != FragmentKind::EndsWith) compiled.AddRun();
    compiled.Finish();
    return compiled;
}

// Reads the set whose "[" is at `at` into `square`; gives the place of its "]", before `end`. A "-" between
// two of its characters makes a range: every character from the one to the other (in Latin-1
// order) that stands for itself, so that [0-Z] holds the digits and A to Z, not the signs between.
// First or last in the set, a "-" is itself.
std::size_t CrosswordPattern::ReadSet(std::string_view pattern, std::size_t at, std::size_t end,
                                      Square& square, Language language) {
    const bool lettersOnly = language == Language::Light;
    const auto member = [pattern, lettersOnly](std::size_t i) {
        if (!StandsForItself(Code(pattern[i]), lettersOnly))
            throw PatternError(Named(pattern, i) + " cannot stand in a set", i);
        return Code(pattern[i]);
    };
    std::size_t i = at + 1;
    const bool negated = i < end && pattern[i] == '^';
    if (negated) ++i;
    bool empty = true;
    for (; i < end && pattern[i] != ']'; ++i) {
        const unsigned char first = member(i);
        unsigned char last = first;
        if (i + 2 < end && pattern[i + 1] == '-' && pattern[i + 2] != ']') {
            last = member(i + 2);
            if (last < first)
                throw PatternError("the range at " + CharacterAt(i) + " goes backwards", i);
            i += 2;
        }
        for (unsigned c = first; c <= last; ++c)
            if (StandsForItself(static_cast<unsigned char>(c), lettersOnly))
                square.Add(static_cast<unsigned char>(c));
        empty = false;
    }
    if (i == end) throw PatternError("the \"[\" at " + CharacterAt(at) + " has no \"]\"", at);
    if (empty) throw PatternError("the set at " + CharacterAt(at) + " is empty", at);
    if (negated) {
        for (std::uint64_t& bits : square.bits)
            bits = ~bits;
    }
    return i;
}

void CrosswordPattern::AddRun() {
    EndSegment();
    hasRun_ = true;
}

void CrosswordPattern::AddSquare(const Square& square) {
    squares_.push_back(square);
    if (square.fixed) fixed_ += square.character;
}

// The last segment, what a word must hold, and the squares at the word's ends, checked first.
void CrosswordPattern::Finish() {
    EndSegment();
    needed_ = LetterSetOf(fixed_);
    for (const bool fixed : {true, false}) {
        const auto anchor = [&](const Segment& segment, bool fromEnd) {
            for (const std::size_t j : segment.checks) {
                const std::size_t square = segment.first + j;
                if (squares_[square].fixed == fixed)
                    anchored_.push_back({fromEnd ? segment.count - j : j, fromEnd, square});
            }
        };
        anchor(segments_.front(), false);
        if (hasRun_) anchor(segments_.back(), true);
    }
}

void CrosswordPattern::EndSegment() {
    Segment segment;
    segment.first = segments_.empty() ? 0 : segments_.back().first + segments_.back().count;
    segment.count = squares_.size() - segment.first;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t j = 0; j < segment.count; ++j) {
            const Square& square = squares_[segment.first + j];
            const bool any = std::all_of(std::begin(square.bits), std::end(square.bits),
                                         [](std::uint64_t b) { return b == ~std::uint64_t{0}; });
            if (!any && square.fixed == (pass == 0)) segment.checks.push_back(j);
        }
    }
    segments_.push_back(std::move(segment));
}

bool CrosswordPattern::SegmentAt(const Segment& segment, std::string_view word,
                                 std::size_t at) const {
    const Square* squares = squares_.data() + segment.first;
    return std::all_of(segment.checks.begin(), segment.checks.end(),
                       [&](std::size_t j) { return squares[j].Allows(Code(word[at + j])); });
}

// Moves `at` to the first place from it where `segment` fits before `end`, if there is one. A
// fixed square is looked for with find(), which skips the places that cannot hold it at once.
bool CrosswordPattern::Place(const Segment& segment, std::string_view word, std::size_t& at,
                             std::size_t end) const {
    if (segment.checks.empty()) return at + segment.count <= end;
    const std::size_t j = segment.checks.front();
    const Square& first = squares_[segment.first + j];
    for (std::size_t start = at; start + segment.count <= end; ++start) {
        if (first.fixed) {
            const std::size_t found = word.find(first.character, start + j);
            if (found == std::string_view::npos || found - j + segment.count > end) return false;
            start = found - j;
        }
        if (SegmentAt(segment, word, start)) {
            at = start;
            return true;
        }
    }
    return false;
}

// Whether the pattern matches `word`, and where each segment then begins. The first segment is
// held to the start and the last to the end; each one between goes where it first fits, which
// never loses a match since a run after it takes whatever it leaves.
bool CrosswordPattern::Align(std::string_view word, std::vector<std::size_t>* starts) const {
    const std::size_t n = word.size();
    if (n < MinLength() || n > MaxLength()) return false;
    for (const Anchored& a : anchored_) {
        const Square& square = squares_[a.square];
        const char c = word[a.fromEnd ? n - a.at : a.at];
        if (square.fixed ? c != square.character : !square.Allows(Code(c))) return false;
    }
    if (starts != nullptr) starts->assign(segments_.size(), 0);
    if (!hasRun_) return true;
    const std::size_t end = n - segments_.back().count;
    std::size_t at = segments_.front().count;
    for (std::size_t k = 1; k + 1 < segments_.size(); ++k) {
        if (!Place(segments_[k], word, at, end)) return false;
        if (starts != nullptr) (*starts)[k] = at;
        at += segments_[k].count;
    }
    if (starts != nullptr) starts->back() = end;
    return true;
}

bool CrosswordPattern::Matches(std::string_view word, std::vector<bool>& fixed) const {
    std::vector<std::size_t> starts;
    if (!Align(word, &starts)) return false;
    fixed.assign(word.size(), false);
    for (std::size_t k = 0; k < segments_.size(); ++k) {
        for (std::size_t j = 0; j < segments_[k].count; ++j)
            if (squares_[segments_[k].first + j].fixed) fixed[starts[k] + j] = true;
    }
    return true;
}

namespace {

using SameLength = WordIndex::SameLength;

// The words of a length group that the pattern matches, one at a time. The letter sets rule
// most words out before their text is read (over wbritish-insane, CPU time: ???????MENT 0.06 ms
// with them, 0.16 without; C*T*N 0.9 and 1.5; [AEIOU]?[^AEIOU]*ING 1.8 and 3.1), a block at a
// time without a branch per word, since whether a word passes follows no pattern a branch
// predictor could learn (C*T*N took 1.45 ms with the branch).
class Cursor {
  public:
    Cursor(const SameLength& same, const CrosswordPattern& pattern)
        : same_(&same), pattern_(&pattern) {
        Advance();
    }

    bool Done() const { return done_; }
    std::size_t Rank() const { return same_->ranks[match_]; }
    MatchedWord Found() const { return {same_->Text(match_), Rank()}; }

    // On to the next word that the pattern matches, or Done().
    void Advance() {
        for (;;) {
            while (taken_ < passed_.size()) {
                const std::uint32_t i = passed_[taken_++];
                if (pattern_->Matches(same_->Text(i))) {
                    match_ = i;
                    return;
                }
            }
            if (scanned_ == same_->Count()) {
                done_ = true;
                return;
            }
            ScanBlock();
        }
    }

  private:
    static constexpr std::size_t kBlock = 1024;

    void ScanBlock() {
        const std::uint64_t needed = pattern_->NeededLetters();
        const std::size_t end = std::min(scanned_ + kBlock, same_->Count());
        passed_.resize(end - scanned_);
        std::size_t count = 0;
        for (std::size_t i = scanned_; i < end; ++i) {
            passed_[count] = static_cast<std::uint32_t>(i);
            count += (needed & ~same_->letterSets[i]) == 0 ? 1 : 0;
        }
        passed_.resize(count);
        taken_ = 0;
        scanned_ = end;
    }

    const SameLength* same_;
    const CrosswordPattern* pattern_;
    std::vector<std::uint32_t> passed_;  // the words of the block scanned last that passed
    std::size_t taken_ = 0;
    std::size_t scanned_ = 0;
    std::size_t match_ = 0;
    bool done_ = false;
};

// A cursor on the first match of each length group that both the pattern and `lengths` allow.
std::vector<Cursor> Cursors(const WordIndex& index, const CrosswordPattern& pattern,
                            LengthRange lengths) {
    const std::size_t shortest = std::max(lengths.min, pattern.MinLength());
    const std::size_t longest = std::min(lengths.max, pattern.MaxLength());
    std::vector<Cursor> cursors;
    for (const SameLength& same : index.Lengths()) {
        if (same.length < shortest || same.length > longest) continue;
        Cursor cursor(same, pattern);
        if (!cursor.Done()) cursors.push_back(std::move(cursor));
    }
    return cursors;
}

}  // namespace

std::size_t MatchWords(const WordIndex& index, const CrosswordPattern& pattern, LengthRange lengths,
                       const MatchSink& sink) {
    std::vector<Cursor> cursors = Cursors(index, pattern, lengths);
    // Each group is in word order: a heap of their next words, least rank on top, gives the next.
    const auto later = [](const Cursor& a, const Cursor& b) { return a.Rank() > b.Rank(); };
    std::make_heap(cursors.begin(), cursors.end(), later);
    std::size_t given = 0;
    while (!cursors.empty()) {
        std::pop_heap(cursors.begin(), cursors.end(), later);
        Cursor& first = cursors.back();
        ++given;
        if (!sink(first.Found())) break;
        first.Advance();
        if (first.Done()) {
            cursors.pop_back();
        } else {
            std::push_heap(cursors.begin(), cursors.end(), later);
        }
    }
    return given;
}

std::size_t CountMatches(const WordIndex& index, const CrosswordPattern& pattern,
                         LengthRange lengths) {
    std::size_t count = 0;
    for (Cursor& cursor : Cursors(index, pattern, lengths)) {
        for (; !cursor.Done(); cursor.Advance())
            ++count;
    }
    return count;
}

std::size_t MatchWords(const WordIndex& index, const MatchQuery& query, const MatchSink& sink) {
    return MatchWords(index, CrosswordPattern::Compile(query.pattern), query.lengths, sink);
}

std::size_t CountMatches(const WordIndex& index, const MatchQuery& query) {
    return CountMatches(index, CrosswordPattern::Compile(query.pattern), query.lengths);
}

}  // namespace quorvel
