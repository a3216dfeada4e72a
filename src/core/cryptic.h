// The devices of cryptic wordplay over a piece of clue text: anagrams of its words, hidden words
// (forwards and backwards), alternate letters, first and last letters, reversals and homophones,
// each answer fitted to a light when one is given; and the sums of letters that subtraction and
// addition clues make.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "light.h"
#include "light_anagrams.h"
#include "sounds.h"
#include "word_index.h"

namespace quorvel {

// The most letters a clue text holds: as many as a phrase's.
inline constexpr std::size_t kClueLetterLimit = kPhraseLetterLimit;

// Without a light, the devices that pick letters out of the text give words of this many letters
// or more: shorter ones turn up in almost any text.
inline constexpr std::size_t kCrypticShortestAnswer = 3;

enum class Device {
    Anagram,
    Hidden,
    HiddenReversed,
    Alternate,
    FirstLetters,
    LastLetters,
    Reversal,
    SoundsLike,
};
inline constexpr Device kDevices[] = {
    Device::Anagram,      Device::Hidden,      Device::HiddenReversed, Device::Alternate,
    Device::FirstLetters, Device::LastLetters, Device::Reversal,       Device::SoundsLike};

// "Anagram", "Hidden", "Hidden reversed", "Alternate letters", "First letters", "Last letters",
// "Reversal", "Sounds like".
std::string_view DeviceName(Device device);

// A piece of clue text (single-byte, upper-cased by the caller). Its words are the runs of letters
// and apostrophes that hold a letter; everything else parts them, and only letters count.
class ClueText {
  public:
    // Throws std::length_error for a text of more than kClueLetterLimit letters.
    explicit ClueText(std::string_view text);

    std::size_t WordCount() const { return shown_.size(); }
    // Word `k` as the text spells it ("DON'T") and its letters alone ("DONT").
    std::string_view Shown(std::size_t k) const { return shown_[k]; }
    std::string_view LettersOf(std::size_t k) const {
        return std::string_view(letters_).substr(starts_[k], starts_[k + 1] - starts_[k]);
    }
    // Every letter of the text, back to back, and where word `k`'s begin among them.
    const std::string& Letters() const { return letters_; }
    std::size_t Start(std::size_t k) const { return starts_[k]; }

  private:
    std::vector<std::string> shown_;
    std::string letters_;
    std::vector<std::size_t> starts_;  // one more than the words: the end
};

// One answer a device found.
struct CrypticAnswer {
    Device device = Device::Anagram;
    // Its words' ranks in the index, one a slot of the light (one word without a light).
    std::vector<std::uint32_t> ranks;
    // Where it comes from: the words of the text it takes, blanks between them, the letters it
    // takes in upper case and the others in lower case ("tABLE Edge", "RaEsDy").
    std::string source;
};

// Answers in word order (by their first word, then the next...), each answer once: from the
// first source given.
void SortAnswers(std::vector<CrypticAnswer>& answers);

// The cheap devices. Each gives its answers in word order, each once. Without a light an answer
// is one word of at least kCrypticShortestAnswer letters (any length for SoundsLike); with one, it
// is what FitLetters makes of the letters.
//   Hidden: consecutive letters of the text that cross a break between words and are not whole
//     words of it; HiddenReversed: the same read backwards.
//   Alternate: the odd letters, and the even letters, of each run of consecutive words.
//   FirstLetters, LastLetters: those of each run of consecutive words.
//   Reversal: each run of consecutive words read backwards, unless it reads the same.
std::vector<CrypticAnswer> FindDevice(const WordIndex& index, Device device, const ClueText& text,
                                      const Light& light);

// SoundsLike: the words that sound like a word of the text, by the pronouncing dictionary. Throws
// PronunciationsMissing.
std::vector<CrypticAnswer> FindSoundsLike(const WordIndex& index, Pronunciations& sounds,
                                          const ClueText& text, const Light& light);

// Takes each answer as it is found; returns false to stop.
using CrypticSink = std::function<bool(const CrypticAnswer& answer)>;

// Anagram: the anagrams of each run of consecutive words of the text (its fodder) but the run
// itself. With a light, the runs whose letters number its squares, and their anagrams into it
// (FindLightAnagrams); without one, the one-word anagrams of each run of at least
// kCrypticShortestAnswer letters. Each fodder's answers come in word order, the fodders from the
// text's start. `progress`, when given, is told every few thousand words tried, as
// FindLightAnagrams tells it, and stops the search by returning false: a fodder may be long
// without answers. Returns false when the sink or `progress` stopped it.
bool FindFodderAnagrams(const WordIndex& index, const ClueText& text, const Light& light,
                        const CrypticSink& sink, const LightProgressSink& progress = nullptr);

// Letters that subtraction asks for and the letters lack.
class MissingLetters : public std::invalid_argument {
  public:
    MissingLetters(const std::string& message, char letter)
        : std::invalid_argument(message), letter_(letter) {}
    char Letter() const { return letter_; }

  private:
    char letter_;
};

// `letters` with the letters of `plus` added and then those of `minus` taken out (only letters
// count in `plus` and `minus`; a letter is taken where it last stands). Throws MissingLetters,
// naming the first letter of `minus` that is not left often enough.
std::string AddAndTakeLetters(std::string_view letters, std::string_view plus,
                              std::string_view minus);

}  // namespace quorvel
