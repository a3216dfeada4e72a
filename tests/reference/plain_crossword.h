// The crossword solver's bench written out plainly: a light read token by token, anagrams into it
// by trying every sequence of words, and each cryptic device by trying every piece of the text it
// could read. The reference that the light, the light anagrams and the devices are checked
// against, and the checks themselves, shared by the tests and the fuzz target.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cryptic.h"
#include "light.h"
#include "word_index.h"
#include "wordlist.h"

namespace quorvel::reference {

// A light: for each slot its squares (each the characters it allows, by code) and what stands
// after it (' ', '-' or '\0').
struct PlainLight {
    std::vector<std::vector<std::string>> slots;
    std::vector<char> separators;

    std::size_t Squares() const;
};

// The light `typed` stands for, or nothing when it is malformed.
std::optional<PlainLight> PlainParseLight(std::string_view typed);

// Whether `word` fills slot `slot`: its length, letters alone, each allowed.
bool PlainFills(const PlainLight& light, std::size_t slot, std::string_view word);

// One answer: its words, and where in the text it comes from (as CrypticAnswer::source).
struct PlainAnswer {
    std::vector<std::string> words;
    std::string source;
    bool operator==(const PlainAnswer&) const = default;
};

// Every sequence of distinct words of the dictionary, one a slot, each filling its slot, whose
// letters together are those of `letters`; in word order.
std::vector<std::vector<std::string>> PlainLightAnagrams(const WordList& dictionary,
                                                         std::string_view letters,
                                                         const PlainLight& light);

// A device but SoundsLike over `text`, with a light or without one; each answer once, from its
// first source, in word order.
std::vector<PlainAnswer> PlainDevice(const WordList& dictionary, Device device,
                                     std::string_view text, const std::optional<PlainLight>& light);

// SoundsLike, with the pronouncing dictionary's lines given as text.
std::vector<PlainAnswer> PlainSoundsLike(const WordList& dictionary, std::string_view readings,
                                         std::string_view text,
                                         const std::optional<PlainLight>& light);

// The checks: nothing when the engine agrees with the plain model, otherwise what differs.
// The light: read or refused alike, and each of `words` filling the same slots.
std::optional<std::string> LightDifference(std::string_view typed,
                                           const std::vector<std::string>& words);
std::optional<std::string> LightAnagramsDifference(const WordIndex& index,
                                                   const WordList& dictionary,
                                                   std::string_view letters,
                                                   std::string_view typedLight);
// The device over the text; `typedLight` empty for none. Anagram compares the fodder anagrams.
std::optional<std::string> DeviceDifference(const WordIndex& index, const WordList& dictionary,
                                            Device device, std::string_view text,
                                            std::string_view typedLight);

}  // namespace quorvel::reference
