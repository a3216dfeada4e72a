// The core's timings: the anagram finder against the plain finder in the same run, the loading of
// the built-in list, and the word searches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "dictionary.h"
#include "plain_finder.h"
#include "search.h"

namespace {

using namespace quorvel;

constexpr const char* kTwentyLetters = "ABCDEFGHILMNOPRSTUWY";

struct Loaded {
    WordListSet lists;
    Loaded() {
        CreateWordLists(lists);
        LoadBuiltInWords(lists[1], ProgramResources());
    }
};

Loaded& BuiltIn() {
    static Loaded loaded;
    return loaded;
}

// As the window runs it: one AnagramLists kept from run to run.
void FindAnagramsBench(benchmark::State& state, const char* pool, bool byLastLetter) {
    Loaded& d = BuiltIn();
    AnagramLists found;
    FindAnagrams(pool, byLastLetter, d.lists[1], d.lists, found);  // the index, once per dictionary
    for (auto _ : state) {
        FindAnagrams(pool, byLastLetter, d.lists[1], d.lists, found);
        benchmark::DoNotOptimize(found);
    }
    state.counters["lines"] =
        static_cast<double>(std::count(found.grouped.begin(), found.grouped.end(), '\n'));
}

// Fresh texts every run: the allocator's handing memory back to the system and taking it again
// shows here.
void FindAnagramsNewTextsBench(benchmark::State& state, const char* pool, bool byLastLetter) {
    Loaded& d = BuiltIn();
    FindAnagrams(pool, byLastLetter, d.lists[1], d.lists);
    for (auto _ : state) {
        AnagramLists found = FindAnagrams(pool, byLastLetter, d.lists[1], d.lists);
        benchmark::DoNotOptimize(found);
    }
}

void PlainFindAnagramsBench(benchmark::State& state, const char* pool, bool byLastLetter) {
    Loaded& d = BuiltIn();
    for (auto _ : state) {
        AnagramLists found = reference::PlainFindAnagrams(pool, byLastLetter, d.lists[1], d.lists);
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK_CAPTURE(FindAnagramsBench, THURSDAY, "THURSDAY", false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainFindAnagramsBench, THURSDAY, "THURSDAY", false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindAnagramsBench, twenty_letters, kTwentyLetters, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainFindAnagramsBench, twenty_letters, kTwentyLetters, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindAnagramsNewTextsBench, twenty_letters, kTwentyLetters, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindAnagramsBench, twenty_letters_by_last, kTwentyLetters, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainFindAnagramsBench, twenty_letters_by_last, kTwentyLetters, true)
    ->Unit(benchmark::kMicrosecond);

void LoadBuiltInBench(benchmark::State& state) {
    for (auto _ : state) {
        WordList dictionary;
        LoadBuiltInWords(dictionary, ProgramResources());
        benchmark::DoNotOptimize(dictionary);
    }
}
BENCHMARK(LoadBuiltInBench)->Unit(benchmark::kMillisecond);

void PatternSearchBench(benchmark::State& state) {
    const WordList& dictionary = BuiltIn().lists[1];
    for (auto _ : state) {
        auto found = PatternSearch("???????MENT", dictionary);
        std::string text = LinesText(*found);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(PatternSearchBench)->Unit(benchmark::kMicrosecond);

void FragmentSearchBench(benchmark::State& state) {
    const WordList& dictionary = BuiltIn().lists[1];
    const int option = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto found = FragmentSearch("ES", option, dictionary);
        std::string text = LinesText(*found);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(FragmentSearchBench)
    ->Arg(kEndsWith)
    ->Arg(kInsideNotFirst)
    ->Arg(kBeginsWith)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
