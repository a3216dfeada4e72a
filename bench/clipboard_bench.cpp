// A big word list through the clipboard: Debian's wbritish-insane (about 650,000 entries) as the
// clipboard hands it over in Latin-1, loaded with LoadDictionary, then the anagram finder over it;
// and the load of 50 MB of words in no order.
//
//   clipboard_bench [benchmark flags] [word list]
//
// The word list is the argument, else $QUORVEL_BIG_WORDS, else the file of the wbritish-insane
// package; without one the benchmarks are skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>

#include "anagram.h"
#include "big_words.h"
#include "dictionary.h"
#include "fake_clipboard.h"
#include "pools.h"
#include "session.h"
#include "shuffled_words.h"
#include "text_encoding.h"

namespace {

using namespace quorvel;

using pools::kThursday;
using pools::kTwentyLetters;

// The big list's clipboard text, or nothing when there is no list to read.
const std::optional<std::string>& BigText() {
    static const std::optional<std::string> text = []() -> std::optional<std::string> {
        if (!BigWordsBytes()) return std::nullopt;
        return DecodeWordListFile(*BigWordsBytes());  // as the clipboard gives it to the program
    }();
    return text;
}

// The load as the window does it: the words, then their index.
void LoadBigList(benchmark::State& state) {
    if (SkipWithoutBigWords(state)) return;
    fakes::FakeClipboard clipboard(*BigText());
    Session session;
    for (auto _ : state) {
        // Each load replaces the last one, as a second press of the button would.
        benchmark::DoNotOptimize(session.LoadDictionary(clipboard));
    }
    state.counters["words"] = session[WordListSet::kDictionary].Count();
    state.counters["bytes"] = static_cast<double>(BigText()->size());
}
BENCHMARK(LoadBigList)->Unit(benchmark::kMillisecond);

// 50 MB of short words in no order, the sort's worst case; it has to load, not to load fast.
void LoadFiftyMegabytes(benchmark::State& state) {
    fakes::FakeClipboard clipboard(fakes::ShuffledWords(50'000'000).text);
    WordList dictionary;
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadDictionary(dictionary, clipboard));
    state.counters["words"] = dictionary.Count();
}
BENCHMARK(LoadFiftyMegabytes)->Unit(benchmark::kMillisecond);

// The big list in a session, as the window holds it after the load.
Session& Big() {
    static Session big = [] {
        Session session;
        fakes::FakeClipboard clipboard(*BigText());
        (void)session.LoadDictionary(clipboard);
        return session;
    }();
    return big;
}

// The first keystroke after a load: before each run the load's last step, the index of the
// dictionary, is made untimed, as the window makes it when the load button is pressed; the
// lists, the scratch and the texts are the ones earlier keystrokes used.
void FirstKeystrokeAfterLoad(benchmark::State& state, const char* pool) {
    if (SkipWithoutBigWords(state)) return;
    const WordList& dictionary = Big()[WordListSet::kDictionary];
    WordListSet lists;
    CreateWordLists(lists);
    WordIndex index;
    AnagramScratch scratch;
    AnagramLists found;
    for (auto _ : state) {
        state.PauseTiming();
        index = WordIndex(dictionary);
        state.ResumeTiming();
        FileAnagrams(pool, false, index, lists, scratch);
        WriteAnagramLists(lists, found);
        benchmark::DoNotOptimize(found);
    }
}

// The index alone, which a load of this list includes.
void IndexOfBigList(benchmark::State& state) {
    if (SkipWithoutBigWords(state)) return;
    const WordList& dictionary = Big()[WordListSet::kDictionary];
    for (auto _ : state)
        benchmark::DoNotOptimize(WordIndex(dictionary));
}
BENCHMARK(IndexOfBigList)->Unit(benchmark::kMillisecond);

// Every further keystroke.
void Keystroke(benchmark::State& state, const char* pool, bool byLastLetter) {
    if (SkipWithoutBigWords(state)) return;
    Session& big = Big();
    const AnagramLists* found = &big.FindAnagrams(pool, byLastLetter);
    for (auto _ : state) {
        found = &big.FindAnagrams(pool, byLastLetter);
        benchmark::DoNotOptimize(found);
    }
    state.counters["lines"] =
        static_cast<double>(std::count(found->grouped.begin(), found->grouped.end(), '\n'));
}

// A set number of runs: each makes the index untimed first, which takes a hundred times as long
// as the run, so runs counted until the timed part adds up would take minutes.
BENCHMARK_CAPTURE(FirstKeystrokeAfterLoad, THURSDAY, kThursday)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstKeystrokeAfterLoad, twenty_letters, kTwentyLetters)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keystroke, THURSDAY, kThursday, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keystroke, twenty_letters, kTwentyLetters, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keystroke, twenty_letters_by_last, kTwentyLetters, true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOverBigWords(argc, argv);
}
