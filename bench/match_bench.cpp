// Crossword patterns in process over a big word list (Debian's wbritish-insane, about 650,000
// entries) and over the built-in one: the pattern compiled and every word it matches written out,
// as the companion writes them.
//
//   match_bench [benchmark flags] [word list]
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "big_words.h"
#include "dictionary.h"
#include "match.h"
#include "text_encoding.h"
#include "word_index.h"

namespace {

using namespace quorvel;

// The big list's index, as a load of the file makes it; nothing when there is no list to read.
const std::optional<WordIndex>& BigIndex() {
    static const std::optional<WordIndex> index = []() -> std::optional<WordIndex> {
        if (!BigWordsBytes()) return std::nullopt;
        WordList dictionary;
        ReplaceWords(dictionary, DecodeWordListFile(*BigWordsBytes()));
        return WordIndex(dictionary);
    }();
    return index;
}

const WordIndex& BuiltInIndex() {
    static const WordIndex index = [] {
        WordList dictionary;
        LoadBuiltInWords(dictionary, ProgramResources());
        return WordIndex(dictionary);
    }();
    return index;
}

void Match(benchmark::State& state, const WordIndex& index, const char* pattern) {
    std::string out;
    std::size_t found = 0;
    for (auto _ : state) {
        out.clear();
        found =
            MatchWords(index, CrosswordPattern::Compile(pattern), {}, [&out](const MatchedWord& w) {
                out += w.word;
                out += '\n';
                return true;
            });
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["words"] = static_cast<double>(found);
}

// Goal: under 5 ms each over the big list.
void MatchBigList(benchmark::State& state, const char* pattern) {
    if (SkipWithoutBigWords(state)) return;
    Match(state, *BigIndex(), pattern);
}
BENCHMARK_CAPTURE(MatchBigList, seven_then_ment, "???????MENT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatchBigList, c_run_t_run_n, "C*T*N")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatchBigList, vowel_any_consonant_run_ing, "[AEIOU]?[^AEIOU]*ING")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatchBigList, every_word, "*")->Unit(benchmark::kMillisecond);

void MatchBuiltIn(benchmark::State& state, const char* pattern) {
    Match(state, BuiltInIndex(), pattern);
}
BENCHMARK_CAPTURE(MatchBuiltIn, seven_then_ment, "???????MENT")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MatchBuiltIn, c_run_t_run_n, "C*T*N")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MatchBuiltIn, vowel_any_consonant_run_ing, "[AEIOU]?[^AEIOU]*ING")
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOverBigWords(argc, argv);
}
