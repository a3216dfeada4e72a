// Definitions from the installed WordNet, in process: a lookup once it is open, the first lookup
// with the opening, and how many of the built-in words have a definition.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "definitions.h"
#include "dictionary.h"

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

// Goal: at least 95 % of the built-in words have a definition. One pass over the list; the
// figure is the counter "percent".
void CoverageBench(benchmark::State& state) {
    if (!Installed()) return state.SkipWithError("WordNet is not installed");
    WordList dictionary;
    LoadBuiltInWords(dictionary, ProgramResources());
    Definitions& definitions = Opened();
    std::size_t defined = 0;
    for (auto _ : state) {
        defined = 0;
        for (const std::string& word : dictionary.Items())
            defined += definitions.Lookup(word).entries.empty() ? 0 : 1;
    }
    state.counters["words"] = static_cast<double>(dictionary.Items().size());
    state.counters["defined"] = static_cast<double>(defined);
    state.counters["percent"] =
        100.0 * static_cast<double>(defined) / static_cast<double>(dictionary.Items().size());
}
BENCHMARK(CoverageBench)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
