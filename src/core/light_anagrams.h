// Anagrams into a crossword light: every way to write a phrase's letters as one word a slot of the
// light, each word filling its slot's squares, given to the caller as they are found.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "light.h"
#include "word_index.h"

namespace quorvel {

// Takes one anagram: the ranks of its words in the light's order, one a slot (valid during the
// call). Returns false to stop the search.
using LightAnagramSink = std::function<bool(std::span<const std::uint32_t> ranks)>;

// Told how many words the search has tried so far, every kLightProgressStep of them, so that a
// long search shows it goes on, and stop it: false stops the search, however far apart the
// anagrams are.
using LightProgressSink = std::function<bool(std::uint64_t wordsTried)>;
inline constexpr std::uint64_t kLightProgressStep = 4096;

struct LightAnagramOutcome {
    std::uint64_t anagrams = 0;  // how many the sink was given
    bool stopped = false;        // the sink or the progress sink asked to stop
    std::uint64_t wordsTried = 0;
};

// Gives `sink` every sequence of words of `index`, one a slot of `light` (which must not be
// empty), whose letters together are exactly those of `letters` (only letters count there; its
// blanks and punctuation are passed over) and each of which fills its slot (Light::Fills). A word
// may fill two slots when the letters allow. They come in word order: by the first slot's word,
// then the second's... A phrase whose letters do not number the light's squares has none. An
// exception that the sink or `progress` throws passes through.
LightAnagramOutcome FindLightAnagrams(const WordIndex& index, std::string_view letters,
                                      const Light& light, const LightAnagramSink& sink,
                                      const LightProgressSink& progress = nullptr);

}  // namespace quorvel
