// CompareWords as a total order: antisymmetric, transitive on every triple, equal exactly when the
// texts are the same up to case; and SetSorted and Find built on it.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "plain_word_list.h"
#include "word_keys.h"
#include "word_order.h"
#include "wordlist.h"

namespace {

using namespace quorvel;
using namespace quorvel::fuzz;

int Sign(int v) {
    return (v > 0) - (v < 0);
}

bool HasCapital(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
}

bool HasSmall(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

// a to z and the Latin-1 letters that have a capital, upper-cased.
std::string Folded(std::string s) {
    for (char& ch : s) {
        if (HasCapital(static_cast<unsigned char>(ch))) ch = static_cast<char>(ch - 32);
    }
    return s;
}

// The same text with the case of every letter turned round: equal to it, different in its bytes.
std::string CaseSwapped(std::string s) {
    for (char& ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (HasCapital(c))
            ch = static_cast<char>(c - 32);
        else if (HasSmall(c))
            ch = static_cast<char>(c + 32);
    }
    return s;
}

void CheckOrderAmong(const Items& texts) {
    for (const std::string& a : texts) {
        Check(CompareWords(a, a) == 0, "a text equals itself");
        for (const std::string& b : texts) {
            const int ab = Sign(CompareWords(a, b));
            Check(ab == -Sign(CompareWords(b, a)), "antisymmetric");
            Check(CompareWordsByteByByte(a, b) == CompareWords(a, b),
                  "the same order without the skip of a common beginning");
            Check((ab == 0) == (Folded(a) == Folded(b)),
                  "equal exactly when the same once upper-cased");
            if (ab > 0) continue;
            for (const std::string& c : texts) {
                const int bc = Sign(CompareWords(b, c));
                if (bc > 0) continue;
                const int ac = Sign(CompareWords(a, c));
                // a <= b <= c: a <= c, and a < c unless all three are equal.
                Check(ac == ((ab < 0 || bc < 0) ? -1 : 0), "transitive");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    Items texts;
    while (in.remaining_bytes() > 0 && texts.size() < 300)
        texts.push_back(in.ConsumeRandomLengthString(40));

    // The first few, with their case turned round, pair by pair and three by three.
    Items few(texts.begin(),
              texts.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(texts.size(), 4)));
    for (std::size_t i = 0, n = few.size(); i < n; ++i)
        few.push_back(CaseSwapped(few[i]));
    CheckOrderAmong(few);

    // Sorting all of them, case-swapped copies of some included, gives a sorted permutation.
    Items all = texts;
    for (std::size_t i = 0; i < texts.size(); i += 3)
        all.push_back(CaseSwapped(texts[i]));
    for (std::string& t : all)
        t = AsItem(t);
    WordList list;
    for (const std::string& t : all)
        reference::Add(list, t);
    list.SetSorted(true);
    const Items sorted = ItemsOf(list);
    for (std::size_t i = 1; i < sorted.size(); ++i)
        Check(CompareWords(sorted[i - 1], sorted[i]) <= 0, "SetSorted leaves the items in order");
    Items byBytes = sorted;
    std::sort(byBytes.begin(), byBytes.end());
    std::sort(all.begin(), all.end());
    Check(byBytes == all, "SetSorted keeps every item");

    // Find: under Accept the first item not before the text; under Ignore any equal one.
    for (std::size_t i = 0; i < few.size(); ++i) {
        const std::string& t = few[i];
        const auto first = std::partition_point(
            sorted.begin(), sorted.end(), [&](const auto& s) { return CompareWords(s, t) < 0; });
        const bool present = first != sorted.end() && CompareWords(*first, t) == 0;
        list.SetDuplicates(Duplicates::Accept);
        const reference::FindResult accept = reference::Find(list, t);
        Check(accept.found == present, "Find tells whether an equal item is there");
        Check(accept.index == first - sorted.begin(), "Find under Accept gives the first equal");
        list.SetDuplicates(Duplicates::Ignore);
        const reference::FindResult ignore = reference::Find(list, t);
        Check(ignore.found == present, "Find tells whether an equal item is there");
        if (present) {
            Check(ignore.index >= 0 && ignore.index < static_cast<int>(sorted.size()),
                  "Find under Ignore gives an index of the list");
            Check(CompareWords(sorted[static_cast<std::size_t>(ignore.index)], t) == 0,
                  "Find under Ignore gives an equal item");
        } else {
            Check(ignore.index == first - sorted.begin(), "Find gives the place of a new item");
        }
    }
    return 0;
}
