// A crossword light: the squares of an answer, parted into words by blanks and into the parts of a
// hyphenated word by hyphens, read once from one notation; and what fits it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "match.h"
#include "word_index.h"

namespace quorvel {

// The most squares a light holds: as many as a phrase's letters.
inline constexpr std::size_t kLightSquareLimit = kPhraseLetterLimit;

// A light. Each word of the answer, and each part of a hyphenated one, is a slot that one
// dictionary word fills; a light of no slots stands for "no light" (the default).
class Light {
  public:
    struct Slot {
        std::size_t length = 0;
        // What stands after it: ' ' (another word), '-' (the next part of the same word) or
        // nothing ('\0', the last slot).
        char separator = '\0';
    };

    Light() = default;

    // Reads a light (single-byte text, any case), in one of two forms:
    //   squares      ?A??? ?O???   ????-??   [PT]@##   each square as in the crossword pattern
    //                language (match.h) but for runs and with letters alone standing for
    //                themselves; a blank (or several) between words, "-" between the parts of
    //                a hyphenated word
    //   enumeration  (5,5)  5,5  4-4  (3, 2-4)  9   the lengths alone, every square empty; a
    //                comma or blanks between words, "-" between parts, the parentheses optional
    // A text that begins with a digit or "(" is an enumeration. Blanks at either end are passed
    // over. Throws PatternError, with the place of the first fault, for an empty light, a
    // malformed square or set, a "-" without a square on both sides, a number that is missing or
    // 0, a parenthesis out of place, or more than kLightSquareLimit squares.
    static Light Parse(std::string_view typed);

    bool Empty() const { return slots_.empty(); }
    std::span<const Slot> Slots() const { return slots_; }
    // All its squares: the letters of an answer.
    std::size_t Squares() const { return squares_; }
    // Whether `word` fills slot `slot`: as many characters, all letters, each allowed there.
    bool Fills(std::size_t slot, std::string_view word) const;
    // The answer that `words` (one a slot) make, with the light's blanks and hyphens: "SET-UP".
    std::string Filled(std::span<const std::string_view> words) const;
    // The lengths alone: "(5,5)", "(4-4)", "(9)".
    std::string Enumeration() const;

  private:
    static Light ParseEnumeration(std::string_view text, std::size_t begin, std::size_t end);
    static Light ParseSquares(std::string_view text, std::size_t begin, std::size_t end);
    void AddSlot(CrosswordPattern squares, char separator, std::size_t offset);

    std::vector<Slot> slots_;
    std::vector<CrosswordPattern> squaresOf_;  // one a slot
    std::size_t squares_ = 0;
};

// The ranks of the words that `letters` makes when it is cut at the light's slots, each part a
// word of `index` (byte for byte) that fills its slot; without a light, `letters` itself as one
// word. Nothing when a part is no such word.
std::optional<std::vector<std::uint32_t>> FitLetters(const WordIndex& index, const Light& light,
                                                     std::string_view letters);

}  // namespace quorvel
