// The crossword pattern compiled into squares, matched segment by segment, and the search over the
// word index that merges its length groups back into word order.
#include "match.h"

#include <algorithm>

#include "query_rules.h"

namespace quorvel {
namespace {

unsigned char Code(char c) {
    return static_cast<unsigned char>(c);
}

bool StandsForItself(unsigned char c) {
    return IsLatin1Letter(c) || (c >= '0' && c <= '9') || c == '\'' || c == '-';
}

bool IsVowel(unsigned char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// "character 3", counting from 1.
std::string Place(std::size_t offset) {
    return "character " + std::to_string(offset + 1);
}

// The character at `offset` as a message shows it: quoted when it prints as itself in any
// terminal, else only by its place.
std::string Named(std::string_view pattern, std::size_t offset) {
    const unsigned char c = Code(pattern[offset]);
    if (c == ' ') return "a blank at " + Place(offset);
    if (c > ' ' && c < 0x7F) return std::string("\"") + pattern[offset] + "\" at " + Place(offset);
    return Place(offset);
}

}  // namespace

CrosswordPattern CrosswordPattern::Compile(std::string_view typed) {
    const std::string pattern = UpperCaseLatin1(typed);
    CrosswordPattern compiled;
    for (std::size_t i = 0; i < pattern.size();) {
        const unsigned char c = Code(pattern[i]);
        Square square;
        if (c == '*') {
            compiled.EndSegment();
            compiled.hasRun_ = true;
            ++i;
            continue;
        }
        if (c == '[') {
            i = compiled.ReadSet(pattern, i, square);
            compiled.AddSquare(square, 0);
            continue;
        }
        for (unsigned k = 0; k < 256; ++k) {
            const auto u = static_cast<unsigned char>(k);
            const bool consonant = u >= 'A' && u <= 'Z' && !IsVowel(u);
            if (c == '?' || (c == '@' && IsVowel(u)) || (c == '#' && consonant)) square.Add(u);
        }
        if (StandsForItself(c)) {
            square.Add(c);
            square.fixed = true;
        } else if (c != '?' && c != '@' && c != '#') {
            throw PatternError(Named(pattern, i) + " is not in the pattern language", i);
        }
        compiled.AddSquare(square, pattern[i]);
        ++i;
    }
    compiled.EndSegment();
    compiled.needed_ = LetterSetOf(compiled.fixed_);
    return compiled;
}

CrosswordPattern CrosswordPattern::QuestionMarks(std::string_view pattern) {
    CrosswordPattern compiled;
    for (const char c : pattern) {
        Square square;
        if (c == '?') {
            for (unsigned k = 0; k < 256; ++k)
                square.Add(static_cast<unsigned char>(k));
        } else {
            square.Add(Code(c));
            square.fixed = true;
        }
        compiled.AddSquare(square, c);
    }
    compiled.EndSegment();
    compiled.needed_ = LetterSetOf(compiled.fixed_);
    return compiled;
}

// Reads the set whose "[" is at `at` into `square`; gives the place after its "]".
std::size_t CrosswordPattern::ReadSet(std::string_view pattern, std::size_t at,
                                      Square& square) const {
    std::size_t i = at + 1;
    const bool negated = i < pattern.size() && pattern[i] == '^';
    if (negated) ++i;
    bool empty = true;
    for (; i < pattern.size() && pattern[i] != ']'; ++i) {
        if (!StandsForItself(Code(pattern[i]))) {
            throw PatternError(Named(pattern, i) + " cannot stand in a set", i);
        }
        square.Add(Code(pattern[i]));
        empty = false;
    }
    if (i == pattern.size()) throw PatternError("the \"[\" at " + Place(at) + " has no \"]\"", at);
    if (empty) throw PatternError("the set at " + Place(at) + " is empty", at);
    if (negated) {
        for (std::uint64_t& bits : square.bits)
            bits = ~bits;
    }
    return i + 1;
}

void CrosswordPattern::AddSquare(const Square& square, char fixed) {
    squares_.push_back(square);
    if (square.fixed) fixed_ += fixed;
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

// Whether the pattern matches `word`, and where each segment then begins. The first segment is
// held to the start and the last to the end; each one between goes where it first fits, which
// never loses a match since a run after it takes whatever it leaves.
bool CrosswordPattern::Align(std::string_view word, std::vector<std::size_t>* starts) const {
    const std::size_t n = word.size();
    if (n < MinLength() || n > MaxLength()) return false;
    if (starts != nullptr) starts->assign(segments_.size(), 0);
    if (!hasRun_) return SegmentAt(segments_.front(), word, 0);
    const Segment& tail = segments_.back();
    const std::size_t end = n - tail.count;
    if (!SegmentAt(segments_.front(), word, 0) || !SegmentAt(tail, word, end)) return false;
    std::size_t at = segments_.front().count;
    for (std::size_t k = 1; k + 1 < segments_.size(); ++k) {
        const Segment& segment = segments_[k];
        while (at + segment.count <= end && !SegmentAt(segment, word, at))
            ++at;
        if (at + segment.count > end) return false;
        if (starts != nullptr) (*starts)[k] = at;
        at += segment.count;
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

// The next word of a length group that the pattern matches: the letter sets rule most words out
// before their text is read.
struct Cursor {
    const SameLength* same;
    std::size_t next;

    void Advance(const CrosswordPattern& pattern) {
        const std::uint64_t needed = pattern.NeededLetters();
        while (next < same->Count() &&
               ((needed & ~same->letterSets[next]) != 0 || !pattern.Matches(same->Text(next))))
            ++next;
    }
    bool Done() const { return next == same->Count(); }
};

// A cursor on the first match of each length group that both the pattern and `lengths` allow.
std::vector<Cursor> Cursors(const WordIndex& index, const CrosswordPattern& pattern,
                            LengthRange lengths) {
    const std::size_t shortest = std::max(lengths.min, pattern.MinLength());
    const std::size_t longest = std::min(lengths.max, pattern.MaxLength());
    std::vector<Cursor> cursors;
    for (const SameLength& same : index.Lengths()) {
        if (same.length < shortest || same.length > longest) continue;
        Cursor cursor{&same, 0};
        cursor.Advance(pattern);
        if (!cursor.Done()) cursors.push_back(cursor);
    }
    return cursors;
}

}  // namespace

std::size_t MatchWords(const WordIndex& index, const CrosswordPattern& pattern, LengthRange lengths,
                       const MatchSink& sink) {
    std::vector<Cursor> cursors = Cursors(index, pattern, lengths);
    std::size_t given = 0;
    // Each group is in word order; the word of least rank among their next ones comes next.
    while (!cursors.empty()) {
        const auto rank = [](const Cursor& c) { return c.same->ranks[c.next]; };
        const auto first = std::min_element(
            cursors.begin(), cursors.end(),
            [&rank](const Cursor& a, const Cursor& b) { return rank(a) < rank(b); });
        ++given;
        if (!sink({first->same->Text(first->next), rank(*first)})) break;
        ++first->next;
        first->Advance(pattern);
        if (first->Done()) cursors.erase(first);
    }
    return given;
}

std::size_t CountMatches(const WordIndex& index, const CrosswordPattern& pattern,
                         LengthRange lengths) {
    std::size_t count = 0;
    for (Cursor& cursor : Cursors(index, pattern, lengths)) {
        for (; !cursor.Done(); ++cursor.next, cursor.Advance(pattern))
            ++count;
    }
    return count;
}

}  // namespace quorvel
