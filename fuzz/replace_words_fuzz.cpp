// The clipboard's load path from raw bytes: ReplaceWords against a plain model (the lines up to the
// first NUL, upper-cased as the fields are: a to z, and the accented small letters from E0 to FE
// but the division sign F7); the dictionary must then hold exactly those items, sorted.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary.h"
#include "fuzz_support.h"
#include "plain_word_list.h"
#include "word_order.h"
#include "wordlist.h"

namespace {

using namespace quorvel;
using namespace quorvel::fuzz;

Items Model(std::string_view text) {
    Items items = PlainLines(text);
    for (std::string& item : items) {
        for (char& c : item) {
            const auto b = static_cast<unsigned char>(c);
            if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
                c = static_cast<char>(b - 32);
        }
    }
    return items;
}

void CheckReplaced(WordList& dictionary, std::string_view text, const Items& model) {
    const Duplicates policy = dictionary.DuplicatesPolicy();
    ReplaceWords(dictionary, text);
    Check(dictionary.Sorted(), "the dictionary is sorted after a load");
    Check(dictionary.DuplicatesPolicy() == policy, "a load keeps the duplicates policy");
    const Items items = ItemsOf(dictionary);
    for (std::size_t i = 1; i < items.size(); ++i)
        Check(CompareWords(items[i - 1], items[i]) <= 0, "the items are in word order");
    Items byBytes = items;
    std::sort(byBytes.begin(), byBytes.end());
    Check(byBytes == model, "the items are the upper-cased lines, none dropped or merged");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Items model = Model(text);
    std::sort(model.begin(), model.end());

    // Over a dictionary as the program starts with (unsorted, Ignore), and again over the result,
    // now sorted, with the policy Accept.
    WordList dictionary;
    reference::Add(dictionary, "OLD");
    CheckReplaced(dictionary, text, model);
    dictionary.SetDuplicates(Duplicates::Accept);
    CheckReplaced(dictionary, text, model);
    return 0;
}
