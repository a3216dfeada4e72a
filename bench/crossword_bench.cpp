// The crossword solver's bench over the built-in list, in process: anagrams into a light, the
// cheap devices over a clue text as a keystroke reruns them, the fodder anagrams, and the
// pronouncing dictionary's first lookup and the lookups after it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string_view>

#include "cryptic.h"
#include "dictionary.h"
#include "light_anagrams.h"
#include "pools.h"
#include "word_index.h"

namespace {

using namespace quorvel;

const WordIndex& BuiltInIndex() {
    static const WordIndex index = [] {
        WordList dictionary;
        LoadBuiltInWords(dictionary, ProgramResources());
        return WordIndex(dictionary);
    }();
    return index;
}

// Goal: the companion's phrase --light of 15 letters into two words under 10 ms as a whole
// process; here the search alone, each anagram written as a line.
void LightAnagramsBench(benchmark::State& state, const char* letters, const char* light) {
    const WordIndex& index = BuiltInIndex();
    const Light parsed = Light::Parse(light);
    std::string out;
    std::uint64_t found = 0;
    for (auto _ : state) {
        out.clear();
        found =
            FindLightAnagrams(index, letters, parsed, [&](std::span<const std::uint32_t> ranks) {
                for (const std::uint32_t rank : ranks) {
                    out += index.Word(rank);
                    out += ' ';
                }
                out.back() = '\n';
                return true;
            }).anagrams;
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["anagrams"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(LightAnagramsBench, fifteen_letters_two_words, pools::kFifteenLetters,
                  pools::kTwoWordLight)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LightAnagramsBench, fifteen_letters_three_words, pools::kFifteenLetters, "4,5,6")
    ->Unit(benchmark::kMillisecond);

// What a keystroke on a clue text reruns besides the fodder anagrams and the sounds: every cheap
// device over the 60 characters, into the light of 10 squares and without one.
void CheapDevicesBench(benchmark::State& state, const char* light) {
    const WordIndex& index = BuiltInIndex();
    const Light parsed = *light != '\0' ? Light::Parse(light) : Light();
    std::size_t found = 0;
    for (auto _ : state) {
        const ClueText text(pools::kClueText);
        found = 0;
        for (const Device device : kDevices)
            found += FindDevice(index, device, text, parsed).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["answers"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(CheapDevicesBench, sixty_light_ten, pools::kTenSquareLight)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheapDevicesBench, sixty_no_light, "")->Unit(benchmark::kMillisecond);

// The fodder anagrams of every run of the text's words, all of them.
void FodderAnagramsBench(benchmark::State& state, const char* light) {
    const WordIndex& index = BuiltInIndex();
    const Light parsed = *light != '\0' ? Light::Parse(light) : Light();
    std::size_t found = 0;
    for (auto _ : state) {
        found = 0;
        FindFodderAnagrams(index, ClueText(pools::kClueText), parsed,
                           [&found](const CrypticAnswer&) {
                               ++found;
                               return true;
                           });
        benchmark::DoNotOptimize(found);
    }
    state.counters["answers"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(FodderAnagramsBench, sixty_light_ten, pools::kTenSquareLight)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FodderAnagramsBench, sixty_no_light, "")->Unit(benchmark::kMillisecond);

bool PronunciationsInstalled() {
    try {
        Pronunciations().SoundsLike("RIGHT");
        return true;
    } catch (const PronunciationsMissing& missing) {
        std::fprintf(stderr, "%s\n", missing.what());
        return false;
    }
}

// Goal: under 50 ms for the first lookup of the text's words, the dictionary mapped included, as
// the companion's cryptic pays it; each owner maps it anew.
void SoundsFirstLookupBench(benchmark::State& state) {
    if (!PronunciationsInstalled()) return state.SkipWithError("pocketsphinx-en-us is missing");
    const WordIndex& index = BuiltInIndex();
    const ClueText text(pools::kClueText);
    for (auto _ : state) {
        Pronunciations sounds;
        benchmark::DoNotOptimize(FindSoundsLike(index, sounds, text, Light()).size());
    }
}
BENCHMARK(SoundsFirstLookupBench)->Unit(benchmark::kMillisecond);

// A keystroke that makes a new last word of the text: only that word is looked up again.
void SoundsNextLookupBench(benchmark::State& state) {
    if (!PronunciationsInstalled()) return state.SkipWithError("pocketsphinx-en-us is missing");
    const WordIndex& index = BuiltInIndex();
    Pronunciations sounds;
    FindSoundsLike(index, sounds, ClueText(pools::kClueText), Light());
    std::size_t typed = 0;
    for (auto _ : state) {
        std::string text = std::string(pools::kClueText) + " Q";
        for (std::size_t n = ++typed; n > 0; n /= 26)
            text += static_cast<char>('A' + n % 26);
        benchmark::DoNotOptimize(FindSoundsLike(index, sounds, ClueText(text), Light()).size());
    }
}
BENCHMARK(SoundsNextLookupBench)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
