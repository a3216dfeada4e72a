// The core's timings: the anagram finder against the plain finder in the same run, the loading of
// the built-in list, and the word searches.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "anagram.h"
#include "dictionary.h"
#include "plain_finder.h"
#include "pools.h"
#include "session.h"
#include "word_search.h"

namespace {

using namespace quorvel;

using pools::kThursday;
using pools::kTwentyLetters;

// The built-in list in a session, as the window holds it, and twelve lists of its own for the plain
// finder.
struct Loaded {
    Session session;
    WordListSet plainLists;
    Loaded() {
        session.LoadBuiltInWords(ProgramResources());
        CreateWordLists(plainLists);
    }
    const WordList& Dictionary() { return session[WordListSet::kDictionary]; }
};

Loaded& BuiltIn() {
    static Loaded loaded;
    return loaded;
}

// As the window runs it: the session keeps its texts from run to run.
void FindAnagramsBench(benchmark::State& state, const char* pool, bool byLastLetter) {
    Session& session = BuiltIn().session;
    const AnagramLists* found = &session.FindAnagrams(pool, byLastLetter);
    for (auto _ : state) {
        found = &session.FindAnagrams(pool, byLastLetter);
        benchmark::DoNotOptimize(found);
    }
    state.counters["lines"] =
        static_cast<double>(std::count(found->grouped.begin(), found->grouped.end(), '\n'));
}

// Fresh texts every run: the allocator's handing memory back to the system and taking it again
// shows here.
void FindAnagramsNewTextsBench(benchmark::State& state, const char* pool, bool byLastLetter) {
    Loaded& d = BuiltIn();
    const WordIndex index(d.Dictionary());
    WordListSet lists;
    CreateWordLists(lists);
    for (auto _ : state) {
        AnagramLists found = FindAnagrams(pool, byLastLetter, index, lists);
        benchmark::DoNotOptimize(found);
    }
}

void PlainFindAnagramsBench(benchmark::State& state, const char* pool, bool byLastLetter) {
    Loaded& d = BuiltIn();
    for (auto _ : state) {
        AnagramLists found =
            reference::PlainFindAnagrams(pool, byLastLetter, d.Dictionary(), d.plainLists);
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK_CAPTURE(FindAnagramsBench, THURSDAY, kThursday, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlainFindAnagramsBench, THURSDAY, kThursday, false)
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

// The load as the window and quorvel-find make it: the words, then the index of them.
void LoadBuiltInSessionBench(benchmark::State& state) {
    Session session;
    for (auto _ : state)
        session.LoadBuiltInWords(ProgramResources());
}
BENCHMARK(LoadBuiltInSessionBench)->Unit(benchmark::kMillisecond);

void PatternSearchBench(benchmark::State& state) {
    const WordList& dictionary = BuiltIn().Dictionary();
    for (auto _ : state) {
        auto found = PatternSearch(pools::kPattern, dictionary);
        std::string text = LinesText(*found);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(PatternSearchBench)->Unit(benchmark::kMicrosecond);

void FragmentSearchBench(benchmark::State& state) {
    const WordList& dictionary = BuiltIn().Dictionary();
    const auto kind = static_cast<FragmentKind>(state.range(0));
    for (auto _ : state) {
        auto found = FragmentSearch("ES", kind, dictionary);
        std::string text = LinesText(*found);
        benchmark::DoNotOptimize(text);
    }
}
// By the kind's number, as the radio items count: 0 ends with, 1 inside, 2 begins with.
BENCHMARK(FragmentSearchBench)
    ->Arg(static_cast<int>(FragmentKind::EndsWith))
    ->Arg(static_cast<int>(FragmentKind::InsideNotFirst))
    ->Arg(static_cast<int>(FragmentKind::BeginsWith))
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
