// Definitions from the installed WordNet, in process: a lookup once it is open, the first lookup
// with the opening, and how many of the built-in words have a definition.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "definitions.h"
#include "dictionary.h"
#include "word_index.h"

namespace {

using namespace quorvel;

Definitions& Opened() {
    static Definitions definitions = [] {
        Definitions d;
        d.Lookup("DOG");
        return d;
    }();
    return definitions;
}

bool Installed() {
    try {
        Opened();
        return true;
    } catch (const WordNetMissing& missing) {
        std::fprintf(stderr, "%s\n", missing.what());
        return false;
    }
}

// Goal: under 1 ms once WordNet is open. RUNNING goes through its exception list and has three
// base forms and parts of speech with 52 senses; GEESE one with three; THE has none.
void LookupBench(benchmark::State& state, const char* word) {
    if (!Installed()) return state.SkipWithError("WordNet is not installed");
    Definitions& definitions = Opened();
    std::size_t senses = 0;
    for (auto _ : state) {
        const WordDefinition found = definitions.Lookup(word);
        senses = 0;
        for (const Entry& entry : found.entries)
            senses += entry.senses.size();
        benchmark::DoNotOptimize(senses);
    }
    state.counters["senses"] = static_cast<double>(senses);
}
BENCHMARK_CAPTURE(LookupBench, running, "RUNNING")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LookupBench, geese, "GEESE")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LookupBench, the, "THE")->Unit(benchmark::kMillisecond);

// Goal: under 30 ms for the first lookup, WordNet's files opened included, as a window pays it
// when it first shows a definition. Each owner opens the files anew.
void FirstLookupBench(benchmark::State& state) {
    if (!Installed()) return state.SkipWithError("WordNet is not installed");
    for (auto _ : state) {
        Definitions definitions;
        benchmark::DoNotOptimize(definitions.Lookup("RUNNING"));
    }
}
BENCHMARK(FirstLookupBench)->Unit(benchmark::kMillisecond);

double Percent(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole);
}

// Goal: at least 95 % of the built-in words have a definition. One pass over the list; the
// figure is the counter "percent", and "percent_N" that of the words of level N.
void CoverageBench(benchmark::State& state) {
    if (!Installed()) return state.SkipWithError("WordNet is not installed");
    WordList dictionary;
    LoadBuiltInWords(dictionary, ProgramResources());
    const WordIndex index(dictionary);
    Definitions& definitions = Opened();
    std::map<int, std::size_t> words;  // by level
    std::map<int, std::size_t> defined;
    for (auto _ : state) {
        words.clear();
        defined.clear();
        for (std::size_t rank = 0; rank < index.Count(); ++rank) {
            const int level = index.Level(rank);
            ++words[level];
            if (!definitions.Lookup(index.Word(rank)).entries.empty()) ++defined[level];
        }
    }
    std::size_t allWords = 0;
    std::size_t allDefined = 0;
    for (const auto& [level, count] : words) {
        allWords += count;
        allDefined += defined[level];
        state.counters["percent_" + std::to_string(level)] = Percent(defined[level], count);
    }
    state.counters["words"] = static_cast<double>(allWords);
    state.counters["defined"] = static_cast<double>(allDefined);
    state.counters["percent"] = Percent(allDefined, allWords);
}
BENCHMARK(CoverageBench)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
