// Each trick that loading a word list plays for speed, run beside the plain form it replaces, so
// that what it buys is measured, not believed; a trick that did not pay has gone (testing eight
// bytes at a time for a line's end lost on short lines: 7.6 ms against 7.0 ms over
// wbritish-insane). The figures in the comments are medians of `load_tricks_bench
// --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true` on a virtual machine of
// 2 cores, where a page's first touch is dear.
//
//   load_tricks_bench [benchmark flags] [word list]
//
// The word list is the argument, else $QUORVEL_BIG_WORDS, else the file of the wbritish-insane
// package; without one the benchmarks of the list are skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "big_blocks.h"
#include "big_words.h"
#include "builtin_words.h"
#include "lines.h"
#include "shuffled_words.h"
#include "sorted_load.h"
#include "word_keys.h"
#include "word_order.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

using namespace quorvel;

// --- Huge pages ---------------------------------------------------------------------------------
//
// A big array is written whole as soon as it is allocated. The trick: its block starts on a huge
// page's boundary and is advised for huge pages, so that the first writes fault a handful of
// times instead of once every 4 KB. The plain form maps fresh memory as any first allocation of
// that size in a process gets it. Sizes: the items of the built-in list (61,507 of 32 bytes) and
// of wbritish-insane (about 660,000). Measured: 0.08 ms against 5.6 ms, and 1.4 ms against 61 ms.

constexpr std::size_t kPage = 4096;

void WriteEveryPage(char* block, std::size_t bytes) {
    for (std::size_t at = 0; at < bytes; at += kPage)
        block[at] = 1;
    benchmark::ClobberMemory();
}

void FreshBlockHugePages(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        auto* block = static_cast<char*>(AllocateBlock(bytes));
        WriteEveryPage(block, bytes);
        FreeBlock(block, bytes);
    }
}
BENCHMARK(FreshBlockHugePages)->Arg(61'507 * 32)->Arg(660'000 * 32)->Unit(benchmark::kMicrosecond);

#if defined(__linux__)
void FreshBlockPlainPages(benchmark::State& state) {
    const auto bytes = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        void* mapped =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) {
            state.SkipWithError("no memory");
            return;
        }
        WriteEveryPage(static_cast<char*>(mapped), bytes);
        munmap(mapped, bytes);
    }
}
BENCHMARK(FreshBlockPlainPages)->Arg(61'507 * 32)->Arg(660'000 * 32)->Unit(benchmark::kMicrosecond);
#endif

// --- The line scan -----------------------------------------------------------------------------
//
// Every load splits its text into lines, and the word searches walk the built-in list's text line
// by line. The trick: memchr finds each line's end, many bytes at a step. The plain form looks at
// every byte. Texts: the built-in list (CR LF) and wbritish-insane (LF). Measured: 0.38 ms against
// 0.70 ms, and 3.3 ms against 7.7 ms.

template <typename LineFn>
void ForEachLineByteByByte(std::string_view text, LineFn&& line) {
    const char* const end = text.data() + text.size();
    const char* start = text.data();
    while (start < end) {
        const char* stop = start;
        while (stop < end && *stop != '\r' && *stop != '\n')
            ++stop;
        line(std::string_view(start, static_cast<std::size_t>(stop - start)));
        if (stop < end && *stop == '\r') ++stop;
        if (stop < end && *stop == '\n') ++stop;
        start = stop;
    }
}

void SplitLines(benchmark::State& state, bool builtIn, bool memchr) {
    if (!builtIn && SkipWithoutBigWords(state)) return;
    const std::string_view text = builtIn ? PreparedBuiltInWords().text : *BigWordsBytes();
    for (auto _ : state) {
        std::size_t lines = 0;
        std::size_t bytes = 0;
        const auto count = [&](std::string_view line) {
            ++lines;
            bytes += line.size();
        };
        if (memchr) {
            ForEachLine(text, count);
        } else {
            ForEachLineByteByByte(text, count);
        }
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK_CAPTURE(SplitLines, builtin_memchr, true, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SplitLines, builtin_byte_by_byte, true, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SplitLines, big_list_memchr, false, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SplitLines, big_list_byte_by_byte, false, false)->Unit(benchmark::kMicrosecond);

// --- The word order's skip ------------------------------------------------------------------
//
// Neighbours in word order begin alike, and a list saved from the program comes back in order, so
// its load compares each line with the one before. The trick: CompareWords passes over the bytes
// two texts begin with alike eight at a time. The plain form walks them one by one. Measured over
// wbritish-insane's 660,000 neighbours: 11.4 ms against 12.9 ms.

// wbritish-insane upper case in word order, or nothing without the list.
const std::optional<WordList::ItemVector>& BigWordsInOrder() {
    static const std::optional<WordList::ItemVector> items =
        []() -> std::optional<WordList::ItemVector> {
        if (!BigWordsBytes()) return std::nullopt;
        return UpperCaseSortedLines(*BigWordsBytes());
    }();
    return items;
}

template <int (*kCompare)(std::string_view, std::string_view)>
void CompareNeighbours(benchmark::State& state) {
    if (SkipWithoutBigWords(state)) return;
    const WordList::ItemVector& items = *BigWordsInOrder();
    for (auto _ : state) {
        int inOrder = 0;
        for (std::size_t i = 1; i < items.size(); ++i)
            inOrder += kCompare(items[i - 1], items[i]) <= 0;
        benchmark::DoNotOptimize(inOrder);
    }
}
BENCHMARK(CompareNeighbours<CompareWords>)
    ->Name("CompareNeighbours/eight_at_a_time")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(CompareNeighbours<CompareWordsByteByByte>)
    ->Name("CompareNeighbours/byte_by_byte")
    ->Unit(benchmark::kMicrosecond);

// --- The sort's second thread and prefetch ----------------------------------------------------
//
// Lines in no order are dealt into buckets by their first letters, each bucket sorted, and the
// items made in that order. The tricks: a big text is worked on in two halves at once, and each
// line is asked for sixteen lines before it is made into an item (they lie anywhere in the
// text). Texts: wbritish-insane's lines shuffled, and 50 MB of short words in no order.
// Measured: wbritish-insane 107 ms, on one thread 178 ms, without prefetch 136 ms; 50 MB 834 ms,
// on one thread 1,199 ms, without prefetch 1,196 ms (the 50 MB figures move by a fifth from run
// to run).

const std::optional<std::string>& ShuffledBigWords() {
    static const std::optional<std::string> text = []() -> std::optional<std::string> {
        if (!BigWordsBytes()) return std::nullopt;
        std::vector<std::string_view> lines;
        ForEachLine(*BigWordsBytes(), [&lines](std::string_view line) { lines.push_back(line); });
        std::shuffle(lines.begin(), lines.end(), std::mt19937(20240601));
        return CrLfLines(lines);
    }();
    return text;
}

const std::string& FiftyMegabytes() {
    static const std::string text = fakes::ShuffledWords(50'000'000).text;
    return text;
}

void SortedLoad(benchmark::State& state, bool fifty, SortedLoadTricks tricks) {
    if (!fifty && SkipWithoutBigWords(state)) return;
    const std::string& text = fifty ? FiftyMegabytes() : *ShuffledBigWords();
    for (auto _ : state)
        benchmark::DoNotOptimize(UpperCaseSortedLines(text, tricks));
}
BENCHMARK_CAPTURE(SortedLoad, big_list, false, SortedLoadTricks{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortedLoad, big_list_one_thread, false, SortedLoadTricks{false, true})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortedLoad, big_list_no_prefetch, false, SortedLoadTricks{true, false})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortedLoad, fifty_megabytes, true, SortedLoadTricks{})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortedLoad, fifty_megabytes_one_thread, true, SortedLoadTricks{false, true})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SortedLoad, fifty_megabytes_no_prefetch, true, SortedLoadTricks{true, false})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOverBigWords(argc, argv);
}
