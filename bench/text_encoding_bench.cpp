// The reading of a big word list file: Debian's wbritish-insane (6.9 MB of UTF-8, 1,281 lines
// with accented letters) decoded as it is, as Latin-1 and as UTF-16; and Unicode text handed over
// as UTF-16 (the window's clipboard text) brought to single bytes: the same list, and 50 MB of
// words in no order.
//
//   text_encoding_bench [benchmark flags] [word list]
//
// The word list is the argument, else $QUORVEL_BIG_WORDS, else the file of the wbritish-insane
// package; without one the benchmarks of the list are skipped.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <optional>
#include <string>

#include "big_words.h"
#include "shuffled_words.h"
#include "text_encoding.h"

namespace {

using namespace quorvel;

// `text` converted by iconv from UTF-8 into `encoding`.
std::string Converted(const std::string& text, const char* encoding) {
    const iconv_t cd = iconv_open(encoding, "UTF-8");
    std::string out(4 * text.size() + 4, '\0');
    char* in = const_cast<char*>(text.data());
    char* to = out.data();
    std::size_t inLeft = text.size(), outLeft = out.size();
    const std::size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1)) return "";
    out.resize(out.size() - outLeft);
    return out;
}

// The list's bytes in `encoding`: "UTF-8" as it is, "Latin-1" (its few characters beyond Latin-1
// as "?"), "UTF-16" (little-endian with its byte-order mark).
std::string ListIn(const std::string& encoding) {
    if (encoding == "Latin-1") return DecodeWordListFile(*BigWordsBytes());
    if (encoding == "UTF-16") return "\xFF\xFE" + Converted(*BigWordsBytes(), "UTF-16LE");
    return *BigWordsBytes();
}

void DecodeList(benchmark::State& state, const std::string& encoding) {
    if (SkipWithoutBigWords(state)) return;
    const std::string file = ListIn(encoding);
    std::size_t size = 0;
    for (auto _ : state) {
        const std::string text = DecodeWordListFile(file);
        size = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    state.counters["file_bytes"] = static_cast<double>(file.size());
    state.counters["text_bytes"] = static_cast<double>(size);
}
BENCHMARK_CAPTURE(DecodeList, utf8, std::string("UTF-8"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeList, latin1, std::string("Latin-1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodeList, utf16, std::string("UTF-16"))->Unit(benchmark::kMillisecond);

void SingleBytesOf(benchmark::State& state, const std::u16string& units) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SingleByteText(units).data());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * units.size()));
}

// The list as the window's clipboard gives it: UTF-16 units.
void SingleBytesOfList(benchmark::State& state) {
    if (SkipWithoutBigWords(state)) return;
    const std::string utf16 = Converted(*BigWordsBytes(), "UTF-16LE");
    std::u16string units;
    for (std::size_t i = 0; i + 1 < utf16.size(); i += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(utf16[i]) |
                                       static_cast<unsigned char>(utf16[i + 1]) << 8);
    SingleBytesOf(state, units);
}
BENCHMARK(SingleBytesOfList)->Unit(benchmark::kMillisecond);

// 50 MB of words in no order as UTF-16 units, the window's biggest clipboard load.
void SingleBytesOfFiftyMegabytes(benchmark::State& state) {
    const std::string text = fakes::ShuffledWords(50'000'000).text;
    SingleBytesOf(state, std::u16string(text.begin(), text.end()));
}
BENCHMARK(SingleBytesOfFiftyMegabytes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunBenchmarksOverBigWords(argc, argv);
}
