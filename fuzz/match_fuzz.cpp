// Crossword patterns against std::regex: each pattern written out as a regular expression (a set's
// ranges as the characters they hold) and run over every word, for patterns over a small alphabet
// of the language's characters (or any bytes), malformed ones among them, and words made to match
// them now and then.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "match.h"
#include "plain_word_games.h"
#include "plain_word_list.h"
#include "query_rules.h"
#include "word_index.h"

namespace {

using namespace quorvel;
using namespace quorvel::fuzz;

constexpr std::string_view kPatternAlphabet =
    "ABCEIT'-1\xC9\xE9"
    "a?*@#[^]! ";
constexpr std::string_view kWordAlphabet =
    "ABCEIOT'-1\xC9\xE9"
    "a?*";

bool StandsForItself(char c) {
    return IsLatin1Letter(c) || (c >= '0' && c <= '9') || c == '\'' || c == '-';
}

// Any character, written so that the regular expression takes it as itself.
std::string Escaped(char c) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(c));
    return hex;
}

unsigned Byte(char c) {
    return static_cast<unsigned char>(c);
}

// A range of a set: each character from `first` to `last` that stands for itself, escaped.
std::string RangeMembers(char first, char last) {
    std::string members;
    for (unsigned c = Byte(first); c <= Byte(last); ++c)
        if (StandsForItself(static_cast<char>(c))) members += Escaped(static_cast<char>(c));
    return members;
}

// The set whose "[" is at `i` appended to `regex`, `i` moved to its "]"; or where it first goes
// wrong.
std::optional<std::size_t> AppendSet(const std::string& p, std::size_t& i, std::string& regex) {
    std::size_t j = i + 1;
    std::string set = "[";
    if (j < p.size() && p[j] == '^') set += p[j++];
    const std::size_t members = j;
    for (; j < p.size() && p[j] != ']'; ++j) {
        if (!StandsForItself(p[j])) return j;
        if (j + 2 < p.size() && p[j + 1] == '-' && p[j + 2] != ']') {
            if (!StandsForItself(p[j + 2])) return j + 2;
            if (Byte(p[j + 2]) < Byte(p[j])) return j;
            set += RangeMembers(p[j], p[j + 2]);
            j += 2;
        } else {
            set += Escaped(p[j]);
        }
    }
    if (j == p.size() || j == members) return i;
    regex += set + "]";
    i = j;
    return std::nullopt;
}

struct Plain {
    std::string regex;                   // when the pattern is well made
    std::optional<std::size_t> errorAt;  // when it is not
};

// The pattern, upper-cased, as an ECMAScript expression; or where it first goes wrong.
Plain PlainOf(std::string_view typed) {
    const std::string p = UpperCaseLatin1(typed);
    Plain plain;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (StandsForItself(c)) {
            plain.regex += Escaped(c);
        } else if (c == '?') {
            plain.regex += "[\\s\\S]";
        } else if (c == '*') {
            plain.regex += "[\\s\\S]*";
        } else if (c == '@') {
            plain.regex += "[AEIOU]";
        } else if (c == '#') {
            plain.regex += "[BCDFGHJKLMNPQRSTVWXYZ]";
        } else if (c == '[') {
            if (const auto fault = AppendSet(p, i, plain.regex)) return {{}, *fault};
        } else {
            return {{}, i};
        }
    }
    return plain;
}

// A word the pattern matches, its choices taken from the input; a malformed pattern's characters
// are taken as they stand.
std::string WordFor(std::string_view typed, FuzzedDataProvider& in) {
    const std::string p = UpperCaseLatin1(typed);
    std::string word;
    const auto pick = [&in](std::string_view from) {
        return from[in.ConsumeIntegralInRange<std::size_t>(0, from.size() - 1)];
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (p[i] == '?') {
            word += pick(kWordAlphabet);
        } else if (p[i] == '*') {
            for (int n = in.ConsumeIntegralInRange(0, 3); n > 0; --n)
                word += pick(kWordAlphabet);
        } else if (p[i] == '@') {
            word += pick("AEIOU");
        } else if (p[i] == '#') {
            word += pick("BCDT");
        } else if (p[i] == '[' && p.find(']', i) != std::string::npos) {
            const std::size_t end = p.find(']', i);
            const std::string_view members = std::string_view(p).substr(i + 1, end - i - 1);
            word += members.empty() || members[0] == '^' ? pick(kWordAlphabet) : pick(members);
            i = end;
        } else {
            word += p[i];
        }
    }
    return AsItem(word);
}

void CheckMalformed(std::string_view pattern, std::size_t errorAt) {
    try {
        CrosswordPattern::Compile(pattern);
    } catch (const PatternError& e) {
        Check(e.Offset() == errorAt, "a malformed pattern is refused at its first fault");
        return;
    }
    Check(false, "a malformed pattern is refused");
}

void CheckSearch(const CrosswordPattern& pattern, const std::regex& model,
                 const WordList& dictionary, LengthRange lengths, std::size_t stopAfter) {
    std::vector<std::string> expected;
    for (const std::string& word : reference::PlainDistinctWords(dictionary)) {
        if (word.size() >= lengths.min && word.size() <= lengths.max &&
            std::regex_match(word, model))
            expected.push_back(word);
    }
    const WordIndex index(dictionary);
    std::vector<std::string> found;
    const std::size_t given = MatchWords(index, pattern, lengths, [&](const MatchedWord& w) {
        Check(index.Word(w.rank) == w.word, "a word comes with its rank");
        found.emplace_back(w.word);
        return found.size() < stopAfter;
    });
    Check(given == found.size(), "the count returned is the words given");
    if (expected.size() > stopAfter) expected.resize(stopAfter);
    Check(found == expected, "the words std::regex matches, in word order, up to the stop");
    if (stopAfter > dictionary.Items().size())
        Check(CountMatches(index, pattern, lengths) == found.size(), "CountMatches agrees");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const bool anyBytes = in.ConsumeBool();
    const std::string pattern = Text(in, anyBytes, kPatternAlphabet, 12);
    const Plain plain = PlainOf(pattern);
    if (plain.errorAt) {
        CheckMalformed(pattern, *plain.errorAt);
        return 0;
    }
    const CrosswordPattern compiled = CrosswordPattern::Compile(pattern);
    WordList dictionary;
    const int count = in.ConsumeIntegralInRange(0, 24);
    for (int i = 0; i < count; ++i) {
        reference::Add(dictionary, in.ConsumeBool() ? WordFor(pattern, in)
                                                    : Text(in, anyBytes, kWordAlphabet, 10));
    }
    const LengthRange lengths{
        in.ConsumeIntegralInRange<std::size_t>(0, 6),
        in.ConsumeBool() ? in.ConsumeIntegralInRange<std::size_t>(0, 14) : LengthRange().max};
    const std::size_t stopAfter = in.ConsumeIntegralInRange<std::size_t>(1, 30);
    CheckSearch(compiled, std::regex(plain.regex), dictionary, lengths, stopAfter);
    return 0;
}
