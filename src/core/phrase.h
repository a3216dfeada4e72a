// Phrase anagrams: every way to write the letters of a phrase as a few dictionary words, given to
// the caller one by one as they are found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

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
    std::string_view letters;
    // Each anagram has at least one word and at most this many.
    int maxWords = kPhraseDefaultMaxWords;
    // Each word has at least this many letters.
    int minLength = kPhraseDefaultMinLength;
    // Only anagrams that hold these words, separated by blanks; a word listed twice must be there
    // twice. Each must be a word of the dictionary, byte for byte, that can stand in a phrase, or
    // nothing is found.
    std::string_view contains;
    // Stop after this many anagrams.
    std::optional<std::uint64_t> limit;
};

// Takes one anagram: its words in word order. The views live as long as the index; the span only
// during the call. Returns false to stop the search (a closed output, enough anagrams).
using PhraseSink = std::function<bool(std::span<const std::string_view> words)>;

struct PhraseOutcome {
    std::uint64_t anagrams = 0;  // how many the sink was given
    // The sink asked to stop, or the limit was reached (at once for a limit of 0).
    bool stopped = false;
};

// How far a search has come: the words it has tried at some place of an anagram, and the
// anagrams it has given the sink.
struct PhraseProgress {
    std::uint64_t wordsTried = 0;
    std::uint64_t anagrams = 0;
};

// Told of a search's progress every kPhraseProgressStep words tried or so, so that a front end can
// show that a long search goes on.
using PhraseProgressSink = std::function<void(const PhraseProgress& progress)>;
inline constexpr std::uint64_t kPhraseProgressStep = 4096;

// How many letters of `text` count, in a phrase or in a word: O'CLOCK has six.
std::size_t PhraseLetterCount(std::string_view text);

// The words that a query's `contains` lists, in their order: the texts between blanks, but for
// empty ones. The views point into `contains`.
std::vector<std::string_view> ContainedWords(std::string_view contains);

// Gives `sink` every multiset of distinct words of `index` whose letters together are exactly the
// phrase's letters, under the query's conditions, each multiset once (never its reorderings) and a
// word as often as the letters allow. The order is the search's own; the first anagrams come at
// once however many there are. A phrase without letters has no anagrams. Throws
// std::length_error for a phrase of more than kPhraseLetterLimit letters; an exception that the
// sink or `progress` throws passes through.
PhraseOutcome FindPhraseAnagrams(const WordIndex& index, const PhraseQuery& query,
                                 const PhraseSink& sink,
                                 const PhraseProgressSink& progress = nullptr);

}  // namespace quorvel
