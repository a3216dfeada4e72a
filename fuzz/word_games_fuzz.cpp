// The rack search (spell), phrase anagrams and hooks against their plain models, over a small
// dictionary and queries made from the input: texts over a small alphabet of the traps (repeated
// letters, "?", hyphens, apostrophes, blanks, digits, accented letters in both cases), or of any
// bytes but the line breaks and NUL that no dictionary item holds.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "plain_word_games.h"
#include "plain_word_list.h"
#include "word_index.h"

namespace {

using namespace quorvel;
using namespace quorvel::fuzz;

constexpr std::string_view kAlphabet = "AABBCDE?-' 1\xC9\xE9";

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size)
        : in_(data, size), anyBytes_(in_.ConsumeBool()) {}

    std::string Text(std::size_t longest) {
        std::string text = in_.ConsumeRandomLengthString(longest);
        for (char& c : text) {
            if (!anyBytes_) {
                c = kAlphabet[static_cast<unsigned char>(c) % kAlphabet.size()];
            } else if (c == '\r' || c == '\n' || c == '\0') {
                c = 'A';
            }
        }
        return text;
    }
    FuzzedDataProvider& operator*() { return in_; }

  private:
    FuzzedDataProvider in_;
    bool anyBytes_;
};

void CheckSpell(Input& in, const WordIndex& index, const WordList& dictionary) {
    SpellQuery query;
    const std::string pool = in.Text(10);
    const std::string contains = in.Text(3);
    const std::string pattern = in.Text(9);
    query.pool = pool;
    query.contains = contains;
    query.blanks = (*in).ConsumeBool();
    query.all = (*in).ConsumeBool();
    query.lengths = {(*in).ConsumeIntegralInRange<std::size_t>(0, 9),
                     (*in).ConsumeIntegralInRange<std::size_t>(0, 12)};
    if ((*in).ConsumeBool()) query.pattern = pattern;
    const auto difference = reference::SpellDifference(index, dictionary, query);
    Check(!difference, difference ? difference->c_str() : "");
}

void CheckPhrase(Input& in, const WordIndex& index, const WordList& dictionary) {
    PhraseQuery query;
    const std::string letters = in.Text(9);
    std::string contains = in.Text(6);
    // Often words of the dictionary, which an anagram can hold.
    if (dictionary.Count() > 0 && (*in).ConsumeBool()) {
        contains =
            reference::Get(dictionary, (*in).ConsumeIntegralInRange(0, dictionary.Count() - 1));
        if ((*in).ConsumeBool())
            contains += " " + reference::Get(dictionary, (*in).ConsumeIntegralInRange(
                                                             0, dictionary.Count() - 1));
    }
    query.letters = letters;
    query.contains = contains;
    query.maxWords = (*in).ConsumeIntegralInRange(0, 4);
    query.minLength = (*in).ConsumeIntegralInRange(0, 4);
    if ((*in).ConsumeBool()) query.limit = (*in).ConsumeIntegralInRange(0, 8);
    const auto difference = reference::PhraseDifference(index, dictionary, query);
    Check(!difference, difference ? difference->c_str() : "");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    WordList dictionary;
    const int count = (*in).ConsumeIntegralInRange(0, 16);
    for (int i = 0; i < count; ++i)
        reference::Add(dictionary, in.Text(8));
    if ((*in).ConsumeBool()) dictionary.SetSorted(true);
    const WordIndex index(dictionary);

    CheckSpell(in, index, dictionary);
    CheckPhrase(in, index, dictionary);
    const std::string word = in.Text(6);
    const auto difference = reference::HooksDifference(index, dictionary, word);
    Check(!difference, difference ? difference->c_str() : "");
    return 0;
}
