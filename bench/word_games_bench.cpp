// The companion's word games over the built-in list, in process: the rack search (spell) with
// blanks and with a pattern, phrase anagrams, hooks, and the index they all start from.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "dictionary.h"
#include "hooks.h"
#include "phrase.h"
#include "pools.h"
#include "spell.h"
#include "word_index.h"

namespace {

using namespace quorvel;

const WordList& BuiltInList() {
    static const WordList dictionary = [] {
        WordList d;
        LoadBuiltInWords(d, ProgramResources());
        return d;
    }();
    return dictionary;
}

const WordIndex& BuiltInIndex() {
    static const WordIndex index(BuiltInList());
    return index;
}

// What every command of the companion pays once, before its search.
void BuildIndexBench(benchmark::State& state) {
    const WordList& dictionary = BuiltInList();
    for (auto _ : state) {
        WordIndex index(dictionary);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BuildIndexBench)->Unit(benchmark::kMillisecond);

// The twenty letters of the letter field's longest pool, and two blanks.
const std::string kTwentyLettersTwoBlanks = std::string(pools::kTwentyLetters) + "??";

SpellQuery Rack(std::string_view pool, const char* pattern = nullptr) {
    SpellQuery query;
    query.pool = std::string(pool);
    query.blanks = true;
    if (pattern != nullptr) query.pattern = pattern;
    return query;
}

// As the companion runs it: each word written to the output as it comes.
void SpellBench(benchmark::State& state, SpellQuery query) {
    const WordIndex& index = BuiltInIndex();
    std::string out;
    std::size_t found = 0;
    for (auto _ : state) {
        out.clear();
        found = Spell(index, query, [&out](const SpelledWord& word) {
            out += word.shown;
            out += '\n';
        });
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["words"] = static_cast<double>(found);
}
void CountSpelledBench(benchmark::State& state, SpellQuery query) {
    const WordIndex& index = BuiltInIndex();
    for (auto _ : state)
        benchmark::DoNotOptimize(CountSpelled(index, query));
}
// Goals: under 0.5 ms for a rack of seven with two blanks, 5 ms for a pool of twenty with two
// blanks, 0.2 ms for a pattern of 8 squares with 3 letters fixed and a rack of seven. A rack of
// seven tiles two of which are blanks, and seven letters with two blanks besides; the same for
// twenty.
BENCHMARK_CAPTURE(SpellBench, rack_of_seven_two_blanks, Rack("RTINS??"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpellBench, seven_letters_and_two_blanks, Rack("RETAINS??"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpellBench, pool_of_twenty_two_blanks, Rack("ABCDEHILMNOPRSTUWY??"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpellBench, twenty_letters_and_two_blanks, Rack(kTwentyLettersTwoBlanks))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CountSpelledBench, seven_letters_and_two_blanks, Rack("RETAINS??"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CountSpelledBench, twenty_letters_and_two_blanks, Rack(kTwentyLettersTwoBlanks))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpellBench, pattern_three_fixed_rack_of_seven, Rack("ENDSTAL", "?R???I?G"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpellBench, pattern_three_fixed_rack_of_seven_two_blanks,
                  Rack("ENDST??", "?R???I?G"))
    ->Unit(benchmark::kMicrosecond);

// Every anagram written out as a line, as the companion writes them.
void PhraseBench(benchmark::State& state, PhraseQuery query) {
    const WordIndex& index = BuiltInIndex();
    std::string out;
    std::uint64_t found = 0;
    for (auto _ : state) {
        out.clear();
        const PhraseOutcome outcome =
            FindPhraseAnagrams(index, query, [&out](const PhraseAnagram& anagram) {
                for (const std::string_view word : anagram.words) {
                    out += word;
                    out += ' ';
                }
                out.back() = '\n';
                return true;
            });
        found = outcome.anagrams;
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["anagrams"] = static_cast<double>(found);
}

PhraseQuery Phrase(const char* letters, int maxWords, int minLength,
                   std::optional<std::uint64_t> limit = std::nullopt) {
    PhraseQuery query;
    query.letters = letters;
    query.maxWords = maxWords;
    query.minLength = minLength;
    query.limit = limit;
    return query;
}

// Goal: well under the time of the peer tool `an` for the same phrases (as whole processes, for
// the companion, at most half of it).
BENCHMARK_CAPTURE(PhraseBench, clinteastwood_3_words_min_3, Phrase("CLINTEASTWOOD", 3, 3))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PhraseBench, clinteastwood_4_words,
                  Phrase("CLINTEASTWOOD", 4, kPhraseDefaultMinLength))
    ->Unit(benchmark::kMillisecond);
// The first ten of millions: what a reader waits for before the first lines show.
BENCHMARK_CAPTURE(PhraseBench, first_ten_of_clinteastwood_6_words,
                  Phrase("CLINTEASTWOOD", 6, kPhraseDefaultMinLength, 10))
    ->Unit(benchmark::kMillisecond);

void HooksBench(benchmark::State& state) {
    const WordIndex& index = BuiltInIndex();
    for (auto _ : state) {
        const Hooks hooks = FindHooks(index, "CAT");
        benchmark::DoNotOptimize(hooks.before.data());
    }
}
BENCHMARK(HooksBench)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
