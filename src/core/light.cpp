// The light read from its notation, one slot at a time: the squares of each slot compiled through
// the crossword pattern language, an enumeration's slots made of empty squares.
#include "light.h"

#include <algorithm>

#include "latin1.h"

namespace quorvel {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "character 3", counting from 1.
std::string CharacterAt(std::size_t offset) {
    return "character " + std::to_string(offset + 1);
}

[[noreturn]] void Refuse(const std::string& message, std::size_t offset) {
    throw PatternError(message, offset);
}

// The character at `offset` as a message names it: quoted, and where it is.
std::string Quoted(std::string_view text, std::size_t offset) {
    const auto c = static_cast<unsigned char>(text[offset]);
    if (c > ' ' && c < 0x7F)
        return std::string("\"") + text[offset] + "\" at " + CharacterAt(offset);
    return CharacterAt(offset);
}

std::size_t SkipBlanks(std::string_view text, std::size_t at, std::size_t end) {
    while (at < end && text[at] == ' ')
        ++at;
    return at;
}

// The number of squares that the digits at `at` spell, `at` moved past them.
std::size_t ReadNumber(std::string_view text, std::size_t& at, std::size_t end) {
    const std::size_t first = at;
    std::size_t number = 0;
    for (; at < end && IsDigit(text[at]); ++at)
        number =
            std::min(number * 10 + static_cast<std::size_t>(text[at] - '0'), kLightSquareLimit + 1);
    if (at == first) {
        if (first == end) Refuse("a number is missing at the end of the light", first);
        Refuse(Quoted(text, first) + " is not in an enumeration", first);
    }
    if (number == 0) Refuse("a word of no squares at " + CharacterAt(first), first);
    return number;
}

// A word of `length` empty squares.
CrosswordPattern EmptySquares(std::size_t length) {
    const std::string squares(length, '?');
    return CrosswordPattern::CompileLightSquares(squares, 0, length);
}

// The end of the set that opens at `at`, its "]" included; the text's end when it has none.
std::size_t SetEnd(std::string_view text, std::size_t at, std::size_t end) {
    const std::size_t close = text.find(']', at);
    return close == std::string_view::npos || close >= end ? end : close + 1;
}

}  // namespace

Light Light::Parse(std::string_view typed) {
    const std::string text = UpperCaseLatin1(typed);
    const std::size_t begin = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t end = text.find_last_not_of(' ') + 1;  // 0 for a text of blanks
    if (begin >= end) Refuse("the light is empty", 0);
    if (IsDigit(text[begin]) || text[begin] == '(') return ParseEnumeration(text, begin, end);
    return ParseSquares(text, begin, end);
}

// Slots end at blanks and hyphens outside sets; a run of blanks is one break.
Light Light::ParseSquares(std::string_view text, std::size_t begin, std::size_t end) {
    Light light;
    std::size_t start = begin;
    for (std::size_t i = begin; i <= end;) {
        const char c = i < end ? text[i] : '\0';
        if (c == '[') {
            i = SetEnd(text, i, end);
            continue;
        }
        if (c != ' ' && c != '-' && c != '\0') {
            ++i;
            continue;
        }
        // Blank runs are one break, so only a hyphen can open a slot.
        if (i == start) Refuse("the \"-\" at " + CharacterAt(i) + " has no square before it", i);
        light.AddSlot(CrosswordPattern::CompileLightSquares(text, start, i), c, start);
        std::size_t next = i + 1;
        while (c == ' ' && next < end && text[next] == ' ')
            ++next;
        if (c == '-' && (next >= end || text[next] == ' ' || text[next] == '-'))
            Refuse("the \"-\" at " + CharacterAt(i) + " has no square after it", i);
        start = i = next;
    }
    return light;
}

// Numbers parted by commas, blanks or hyphens, inside parentheses or not.
Light Light::ParseEnumeration(std::string_view text, std::size_t begin, std::size_t end) {
    const bool open = text[begin] == '(';
    if (open && text[end - 1] != ')')
        Refuse("the \"(\" at " + CharacterAt(begin) + " has no \")\"", begin);
    const std::size_t last = open ? end - 1 : end;
    Light light;
    std::size_t i = open ? begin + 1 : begin;
    for (;;) {
        i = SkipBlanks(text, i, last);
        const std::size_t number = i;
        const std::size_t length = ReadNumber(text, i, last);
        i = SkipBlanks(text, i, last);
        char separator = '\0';  // what stands after this slot
        if (i < last && (text[i] == ',' || text[i] == '-')) {
            separator = text[i] == '-' ? '-' : ' ';
            const std::size_t after = SkipBlanks(text, i + 1, last);
            if (after == last || !IsDigit(text[after]))
                Refuse("the " + Quoted(text, i) + " has no number after it", i);
            ++i;
        } else if (i < last && IsDigit(text[i])) {
            separator = ' ';  // blanks alone, since the number took every digit before them
        } else if (i < last) {
            Refuse(Quoted(text, i) + " is not in an enumeration", i);
        }
        light.AddSlot(EmptySquares(length), separator, number);
        if (separator == '\0') return light;
    }
}

void Light::AddSlot(CrosswordPattern squares, char separator, std::size_t offset) {
    const std::size_t length = squares.MinLength();
    if (squares_ + length > kLightSquareLimit) {
        Refuse("a light holds at most " + std::to_string(kLightSquareLimit) + " squares", offset);
    }
    squares_ += length;
    slots_.push_back({length, separator});
    squaresOf_.push_back(std::move(squares));
}

bool Light::Fills(std::size_t slot, std::string_view word) const {
    return word.size() == slots_[slot].length &&
           std::all_of(word.begin(), word.end(), [](char c) { return IsLatin1Letter(c); }) &&
           squaresOf_[slot].Matches(word);
}

std::string Light::Filled(std::span<const std::string_view> words) const {
    std::string answer;
    for (std::size_t k = 0; k < words.size(); ++k) {
        answer += words[k];
        if (k < slots_.size() && slots_[k].separator != '\0') answer += slots_[k].separator;
    }
    return answer;
}

std::string Light::Enumeration() const {
    std::string lengths = "(";
    for (const Slot& slot : slots_) {
        lengths += std::to_string(slot.length);
        if (slot.separator != '\0') lengths += slot.separator == '-' ? '-' : ',';
    }
    return lengths + ")";
}

std::optional<std::vector<std::uint32_t>> FitLetters(const WordIndex& index, const Light& light,
                                                     std::string_view letters) {
    std::vector<std::uint32_t> ranks;
    const auto take = [&](std::string_view word) {
        const std::optional<std::size_t> rank = index.Rank(word);
        if (rank) ranks.push_back(static_cast<std::uint32_t>(*rank));
        return rank.has_value();
    };
    if (light.Empty()) {
        if (!take(letters)) return std::nullopt;
        return ranks;
    }
    if (letters.size() != light.Squares()) return std::nullopt;
    std::size_t at = 0;
    for (std::size_t k = 0; k < light.Slots().size(); ++k) {
        const std::string_view part = letters.substr(at, light.Slots()[k].length);
        if (!light.Fills(k, part) || !take(part)) return std::nullopt;
        at += part.size();
    }
    return ranks;
}

}  // namespace quorvel
