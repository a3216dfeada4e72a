// The crossword light, the anagrams into it and the cryptic devices against their plain models:
// lights over a small alphabet of the notation's characters (or any bytes), malformed ones among
// them, read and checked against words; then a small dictionary, a clue text and letters taken
// from the input, every device run over the text with the light and without one.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "plain_crossword.h"
#include "plain_word_list.h"
#include "word_index.h"

namespace {

using namespace quorvel;
using namespace quorvel::fuzz;

constexpr std::string_view kLightAlphabet = "?AB[^]@# -,()12a*";
constexpr std::string_view kWordAlphabet = "ABC";
constexpr std::string_view kTextAlphabet = "ABC ,'-a";

void Report(const std::optional<std::string>& difference, const char* what) {
    if (difference) std::fprintf(stderr, "%s\n", difference->c_str());
    Check(!difference, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const bool anyBytes = in.ConsumeBool();
    const std::string light = Text(in, anyBytes, kLightAlphabet, 10);
    std::vector<std::string> words;
    WordList dictionary;
    for (int i = in.ConsumeIntegralInRange(0, 12); i > 0; --i) {
        words.push_back(Text(in, anyBytes && in.ConsumeBool(), kWordAlphabet, 4));
        reference::Add(dictionary, words.back());
    }
    Report(reference::LightDifference(light, words), "the light reads as its plain model");
    // The plain anagrams try every sequence of words: a few slots over a few words only.
    const std::optional<reference::PlainLight> plain = reference::PlainParseLight(light);
    const bool small = plain && plain->slots.size() <= 3;
    const std::string typedLight = small ? light : "";
    const WordIndex index(dictionary);
    const std::string letters = Text(in, anyBytes, kTextAlphabet, 8);
    if (small) {
        Report(reference::LightAnagramsDifference(index, dictionary, letters, light),
               "the anagrams into the light are the plain ones");
    }
    const std::string clue = Text(in, anyBytes, kTextAlphabet, 24);
    for (const Device device : kDevices) {
        if (device == Device::SoundsLike) continue;  // reads a file: the tests check it
        for (const std::string& into : {typedLight, std::string()}) {
            Report(reference::DeviceDifference(index, dictionary, device, clue, into),
                   "each device finds what its plain model finds");
        }
    }
    return 0;
}
