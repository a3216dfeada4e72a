// Canonical composition: decomposition, canonical order and composition over the generated tables,
// with the Hangul syllables computed as Unicode defines them.
#include "nfc.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <utility>

#include "nfc_tables.h"

namespace quorvel::nfc {
namespace {

constexpr char32_t kNoComposite = 0;

// Hangul syllables: 19 leading consonants, 21 vowels and 27 trailing consonants (or none).
constexpr char32_t kSBase = 0xAC00, kLBase = 0x1100, kVBase = 0x1161, kTBase = 0x11A7;
constexpr char32_t kLCount = 19, kVCount = 21, kTCount = 28;
constexpr char32_t kNCount = kVCount * kTCount, kSCount = kLCount * kNCount;

bool IsHangulSyllable(char32_t c) {
    return c >= kSBase && c < kSBase + kSCount;
}

// The range of `ranges` (sorted, apart) that holds `c`, or nullptr.
template <typename Range>
const Range* RangeHolding(std::span<const Range> ranges, char32_t c) {
    const auto after =
        std::upper_bound(ranges.begin(), ranges.end(), c,
                         [](char32_t code, const Range& r) { return code < r.first; });
    if (after == ranges.begin() || c > std::prev(after)->last) return nullptr;
    return &*std::prev(after);
}

std::uint8_t CombiningClass(char32_t c) {
    if (c < kFirstMark) return 0;
    const ClassRange* range = RangeHolding(CombiningClasses(), c);
    return range ? range->combiningClass : 0;
}

const Decomposition* DecompositionOf(char32_t c) {
    const auto table = Decompositions();
    const auto it =
        std::lower_bound(table.begin(), table.end(), c,
                         [](const Decomposition& d, char32_t code) { return d.code < code; });
    return it != table.end() && it->code == c ? &*it : nullptr;
}

// Appends the full canonical decomposition of `c` to `out`.
void Decompose(char32_t c, std::u32string& out) {
    if (IsHangulSyllable(c)) {
        const char32_t index = c - kSBase;
        out += kLBase + index / kNCount;
        out += kVBase + index % kNCount / kTCount;
        if (index % kTCount != 0) out += kTBase + index % kTCount;
        return;
    }
    const Decomposition* d = DecompositionOf(c);
    if (d == nullptr) {
        out += c;
        return;
    }
    Decompose(d->first, out);
    if (d->second != 0) Decompose(d->second, out);
}

// What `first` and `second` compose into, or kNoComposite.
char32_t Composite(char32_t first, char32_t second) {
    if (first >= kLBase && first < kLBase + kLCount && second >= kVBase &&
        second < kVBase + kVCount)
        return kSBase + ((first - kLBase) * kVCount + second - kVBase) * kTCount;
    if (IsHangulSyllable(first) && (first - kSBase) % kTCount == 0 && second > kTBase &&
        second < kTBase + kTCount)
        return first + (second - kTBase);
    const auto table = Compositions();
    const auto it = std::lower_bound(table.begin(), table.end(), std::pair{first, second},
                                     [](const Composition& c, std::pair<char32_t, char32_t> key) {
                                         return std::pair{c.first, c.second} < key;
                                     });
    return it != table.end() && it->first == first && it->second == second ? it->composite
                                                                           : kNoComposite;
}

// Sorts each run of combining marks by class, keeping the order of marks of one class.
void PutInCanonicalOrder(std::u32string& text) {
    const auto byClass = [](char32_t a, char32_t b) {
        return CombiningClass(a) < CombiningClass(b);
    };
    auto it = text.begin();
    while (it != text.end()) {
        const auto run =
            std::find_if(it, text.end(), [](char32_t c) { return CombiningClass(c) != 0; });
        it = std::find_if(run, text.end(), [](char32_t c) { return CombiningClass(c) == 0; });
        if (it - run > 1) std::stable_sort(run, it, byClass);
    }
}

// Composes each mark with the last starter before it unless something between blocks it (a mark
// of the same or a higher class, or a starter), in place.
void ComposeInOrder(std::u32string& text) {
    std::size_t starter = std::u32string::npos;
    int lastClass = 256;  // marks before the first starter compose with nothing
    std::size_t kept = 0;
    for (const char32_t c : text) {
        const int cls = CombiningClass(c);
        if (starter != std::u32string::npos && (lastClass < cls || lastClass == 0)) {
            if (const char32_t composite = Composite(text[starter], c); composite != kNoComposite) {
                text[starter] = composite;
                continue;
            }
        }
        if (cls == 0) starter = kept;
        lastClass = starter == std::u32string::npos ? 256 : cls;
        text[kept++] = c;
    }
    text.resize(kept);
}

}  // namespace

bool BoundaryBefore(char32_t c) {
    return c < kFirstMark || RangeHolding(NoBoundaryBefore(), c) == nullptr;
}

void Compose(std::u32string& text, std::u32string& scratch) {
    scratch.clear();
    for (const char32_t c : text)
        Decompose(c, scratch);
    PutInCanonicalOrder(scratch);
    ComposeInOrder(scratch);
    text.swap(scratch);
}

}  // namespace quorvel::nfc
