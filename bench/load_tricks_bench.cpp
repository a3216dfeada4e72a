// Each trick that loading a word list plays for speed, run beside the plain form it replaces, so
// that what it buys is measured, not believed. The figures in the comments are medians of
// `load_tricks_bench --benchmark_repetitions=5` on a virtual machine of 2 cores.
//
//   load_tricks_bench [benchmark flags] [word list]
//
// The word list is the argument, else $QUORVEL_BIG_WORDS, else the file of the wbritish-insane
// package; without one the benchmarks of the list are skipped.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstring>
#include <string_view>

#include "big_blocks.h"
#include "big_words.h"
#include "lines.h"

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
// of wbritish-insane (about 660,000).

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

// --- The line scan ------------------------------------------------------------------------------
//
// Every load splits its text into lines. The trick: eight bytes at a time are tested for CR and
// LF at once while they hold neither. The plain form looks at every byte.

template <typename LineFn>
void ForEachLineBytewise(std::string_view text, LineFn&& line) {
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

template <bool kEightBytes>
void SplitLines(benchmark::State& state) {
    if (SkipWithoutBigWords(state)) return;
    const std::string_view text = *BigWordsBytes();
    for (auto _ : state) {
        std::size_t lines = 0, bytes = 0;
        const auto count = [&](std::string_view line) {
            ++lines;
            bytes += line.size();
        };
        if constexpr (kEightBytes) {
            ForEachLine(text, count);
        } else {
            ForEachLineBytewise(text, count);
        }
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(SplitLines<true>)->Name("SplitLines/eight_bytes")->Unit(benchmark::kMicrosecond);
BENCHMARK(SplitLines<false>)->Name("SplitLines/bytewise")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOverBigWords(argc, argv);
}
