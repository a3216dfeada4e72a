// The big word list of the benchmarks: the benchmark program's argument, else $QUORVEL_BIG_WORDS,
// else the file of Debian's wbritish-insane package (about 650,000 entries), which scripts/setup
// installs. Without a file to read, the benchmarks of the list are skipped.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

inline std::string BigWordsPath() {
    if (const char* path = std::getenv("QUORVEL_BIG_WORDS"); path != nullptr && *path) return path;
    return "/usr/share/dict/british-english-insane";
}

// The list's bytes as the file holds them, read at first use; nothing when it cannot be read.
inline const std::optional<std::string>& BigWordsBytes() {
    static const std::optional<std::string> bytes = []() -> std::optional<std::string> {
        std::ifstream in(BigWordsPath(), std::ios::binary);
        if (!in) return std::nullopt;
        return std::string{std::istreambuf_iterator<char>(in), {}};
    }();
    return bytes;
}

// Marks the benchmark skipped, and says so, when there is no list to read.
inline bool SkipWithoutBigWords(benchmark::State& state) {
    if (BigWordsBytes()) return false;
    state.SkipWithError(("no word list at " + BigWordsPath() +
                         " (install wbritish-insane, or name a list as the argument)")
                            .c_str());
    return true;
}

// The main() of a benchmark program that takes the list as its one argument.
inline int RunBenchmarksOverBigWords(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [benchmark flags] [word list]\n", argv[0]);
        return 2;
    }
    if (argc == 2) setenv("QUORVEL_BIG_WORDS", argv[1], 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
