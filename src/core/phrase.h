// Phrase anagrams: every way to write the letters of a phrase as a few dictionary words, given to
// the caller one by one as they are found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "light.h"
#include "word_index.h"

namespace quorvel {

// What to look for. Texts are single-byte (Latin-1), upper-cased by the caller as the window's
// fields upper-case them. Only letters count (IsLatin1Letter), in the phrase and in the words: the
// phrase's blanks and punctuation are passed over ("CLINT EASTWOOD" is CLINTEASTWOOD), and so are a
// word's apostrophes and hyphens (O'CLOCK stands for the letters OCLOCK, six of them). An item of
// the dictionary that holds any other character (AC., R2D2, a blank) is no word and takes no part,
// nor does one without letters. Letters are compared by their codes: E and an accented E differ.
struct PhraseQuery {
    // At most kPhraseLetterLimit letters.
    std::string letters;
    // Each anagram has at least one word and at most this many.
    int maxWords = kPhraseDefaultMaxWords;
    // Each word has at least this many letters.
    int minLength = kPhraseDefaultMinLength;
    // Only anagrams that hold these words, separated by blanks; a word listed twice must be there
    // twice. Each must be a word of the dictionary, byte for byte, that can stand in a phrase, or
    // nothing is found.
    std::string contains;
    // Stop after this many anagrams.
    std::optional<std::uint64_t> limit;
    // Only anagrams into this crossword light: one word a slot, each filling its slot, given in the
    // light's order (so the same words may come again in another order); maxWords and minLength
    // play no part.
    std::optional<Light> light;
};

// One anagram as the sink is given it: its words in word order (in the light's order with a light),
// by rank in the index and as text. The views live as long as the index; the spans only during
// the call.
struct PhraseAnagram {
    std::span<const std::uint32_t> ranks;
    std::span<const std::string_view> words;
};

// Takes one anagram. Returns false to stop the search (a closed output, enough anagrams).
using PhraseSink = std::function<bool(const PhraseAnagram& anagram)>;

struct PhraseOutcome {
    std::uint64_t anagrams = 0;  // how many the sink was given
    // The sink or the progress sink asked to stop, or the limit was reached (at once for a limit
    // of 0).
    bool stopped = false;
};

// How far a search has come: the dictionary's words it has looked at (its first step, which
// gathers the words that fit), the words it has tried at some place of an anagram, and the
// anagrams it has given the sink.
struct PhraseProgress {
    std::uint64_t wordsLooked = 0;
    std::uint64_t wordsTried = 0;
    std::uint64_t anagrams = 0;
};

// Told of a search's progress every kPhraseProgressStep words looked at or tried, or so, so that a
// front end can show that a long search goes on, and stop it: false stops the search (its outcome
// says so), however far apart the anagrams are.
using PhraseProgressSink = std::function<bool(const PhraseProgress& progress)>;
inline constexpr std::uint64_t kPhraseProgressStep = 4096;

// How many letters of `text` count, in a phrase or in a word: O'CLOCK has six.
std::size_t PhraseLetterCount(std::string_view text);

// The words that a query's `contains` lists, in their order: the texts between blanks, but for
// empty ones. The views point into `contains`.
std::vector<std::string_view> ContainedWords(std::string_view contains);

// Gives `sink` every multiset of distinct words of `index` whose letters together are exactly the
// phrase's letters, under the query's conditions, each multiset once (never its reorderings) and a
// word as often as the letters allow. The order is the search's own; the first anagrams come at
// once however many there are; with a light they come in word order, by the first slot's word,
// then the next's... A phrase without letters has no anagrams. Throws
// std::length_error for a phrase of more than kPhraseLetterLimit letters; an exception that the
// sink or `progress` throws passes through.
PhraseOutcome FindPhraseAnagrams(const WordIndex& index, const PhraseQuery& query,
                                 const PhraseSink& sink,
                                 const PhraseProgressSink& progress = nullptr);

}  // namespace quorvel
