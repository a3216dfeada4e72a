// The anagram finder against the plain finder: any pool, both orders, over a dictionary loaded from
// the input as the clipboard loads it and over lists built with Add (any bytes but CR, LF and NUL,
// which no item holds; unsorted and sorted). The three texts, fresh and reused, and every length
// group must agree, items and Sorted flag.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "anagram.h"
#include "dictionary.h"
#include "finder_agreement.h"
#include "fuzz_support.h"
#include "plain_word_list.h"

namespace {

using namespace quorvel;
using namespace quorvel::fuzz;

void CheckSameAsPlain(const std::string& pool, bool byLastLetter, const WordList& dictionary,
                      reference::FinderAgreement& agreement) {
    const std::string difference =
        agreement.Disagreement(pool, byLastLetter, dictionary, WordIndex(dictionary));
    Check(difference.empty(), difference.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string pool = in.ConsumeRandomLengthString(30);
    const bool firstByLast = in.ConsumeBool();
    WordList added;
    const int addedCount = in.ConsumeIntegralInRange(0, 40);
    for (int i = 0; i < addedCount && in.remaining_bytes() > 0; ++i)
        reference::Add(added, AsItem(in.ConsumeRandomLengthString(16)));
    WordList addedSorted = added;
    addedSorted.SetSorted(true);
    WordList loaded;
    ReplaceWords(loaded, in.ConsumeRemainingBytesAsString());

    // One checker for every run: the groups and texts are reused from run to run, as the window
    // reuses them, so that what one run leaves behind (unsorted groups after a run by last letter)
    // meets the next.
    reference::FinderAgreement agreement;
    for (const WordList* dictionary : {&loaded, &added, &addedSorted}) {
        for (const bool byLast : {firstByLast, !firstByLast, firstByLast})
            CheckSameAsPlain(pool, byLast, *dictionary, agreement);
    }
    return 0;
}
