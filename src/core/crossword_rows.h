// The cryptic devices' answers as the window's Crossword page shows them: a row an answer (as it
// fills the light, its device, its level, how common it is, where it comes from), the orders rows
// sort in within their device, their text, and each answer once as a search streams them.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "commonness.h"
#include "cryptic.h"
#include "levels.h"
#include "light.h"
#include "word_index.h"

namespace quorvel {

struct AnswerRow {
    Device device = Device::Anagram;
    std::string shown;                 // the answer as it fills the light: "RATS GOD", "SET-UP"
    std::string source;                // CrypticAnswer::source: "DOG STAR", "tABLE Edge"
    std::vector<std::uint32_t> ranks;  // its words in the index, which give the word order
    std::uint8_t level = kNoLevel;     // its rarest word's, or none when a word has none
    // How often its rarest word occurs in a million words of English (AnswerOccurrencesPerMillion),
    // or kNoCommonness.
    float common = kNoCommonness;
};

// The row of `answer`, found over `index` for `light` (empty: one word); `common` unknown.
AnswerRow MakeAnswerRow(const WordIndex& index, const Light& light, const CrypticAnswer& answer);

// The columns of the rows, in the order shown, each one a key the rows sort by.
enum class AnswerKey { Answer, Device, Level, Common, Source };
inline constexpr int kAnswerKeys = 5;

// Whether `a` comes before `b` sorted by `key`, ascending or not. Rows equal by the key keep word
// order (by their words' ranks, as SortAnswers gives them). A row without level comes after every
// level, one whose commonness is unknown after every figure, both ways.
bool AnswerRowBefore(const AnswerRow& a, const AnswerRow& b, AnswerKey key, bool descending);

// A row as a line of text: the answer, its device, level, commonness and source, separated by
// tabs, ended by LF.
std::string AnswerRowText(const AnswerRow& row);

// Lets through each answer of a stream once, by its words: the first of them, from the first
// source given, as SortAnswers keeps it.
class FirstOfEachAnswer {
  public:
    // Whether `answer` is the first with its words.
    bool IsFirst(const CrypticAnswer& answer) { return seen_.insert(answer.ranks).second; }

  private:
    std::set<std::vector<std::uint32_t>> seen_;
};

}  // namespace quorvel
