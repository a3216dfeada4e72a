// WordList, the word order and UpperCaseAscii.
#include "wordlist.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstring>
#include <iterator>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

namespace quorvel {
namespace {

// ---------------------------------------------------------------------------------------------
// Word order
//
// A text is compared in three passes. The first compares the primary weights of its characters,
// passing over hyphens and apostrophes: symbols < digits < letters, accented letters weighing as
// their base letter. The second, for texts level so far, compares the accents in the same walk.
// The last compares the texts byte by byte with letters upper-cased, so that only texts that are
// the same but for case come out equal.

enum class Kind : std::uint8_t { Ignored, Single, Double };

struct CharWeight {
    Kind kind = Kind::Single;
    std::uint16_t first = 0;   // primary weight
    std::uint16_t second = 0;  // second primary weight of a ligature (AE, SS)
    std::uint8_t accent = 0;   // 0 for a plain character
};

constexpr std::uint16_t kDigitBase = 300;
constexpr std::uint16_t kLetterBase = 400;

constexpr std::uint16_t Letter(char upper) {
    return static_cast<std::uint16_t>(kLetterBase + (upper - 'A'));
}

constexpr unsigned char FoldByte(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    return c;
}

constexpr std::array<CharWeight, 256> MakeWeights() {
    std::array<CharWeight, 256> w{};
    for (int c = 0; c < 256; ++c) {
        // Blanks, punctuation, symbols and control characters: below digits, in byte order.
        w[c] = {Kind::Single, static_cast<std::uint16_t>(1 + c), 0, 0};
    }
    w['-'] = {Kind::Ignored, 0, 0, 0};
    w['\''] = {Kind::Ignored, 0, 0, 0};
    for (int d = 0; d < 10; ++d)
        w['0' + d] = {Kind::Single, static_cast<std::uint16_t>(kDigitBase + d), 0, 0};
    for (int l = 0; l < 26; ++l) {
        w['A' + l] = {Kind::Single, static_cast<std::uint16_t>(kLetterBase + l), 0, 0};
        w['a' + l] = w['A' + l];
    }
    // Latin-1 letters with their base letter; both cases get the same accent mark.
    struct Accented {
        unsigned char upper;
        char base;
    };
    constexpr Accented accented[] = {
        {0xC0, 'A'}, {0xC1, 'A'}, {0xC2, 'A'}, {0xC3, 'A'}, {0xC4, 'A'}, {0xC5, 'A'}, {0xC7, 'C'},
        {0xC8, 'E'}, {0xC9, 'E'}, {0xCA, 'E'}, {0xCB, 'E'}, {0xCC, 'I'}, {0xCD, 'I'}, {0xCE, 'I'},
        {0xCF, 'I'}, {0xD0, 'D'}, {0xD1, 'N'}, {0xD2, 'O'}, {0xD3, 'O'}, {0xD4, 'O'}, {0xD5, 'O'},
        {0xD6, 'O'}, {0xD8, 'O'}, {0xD9, 'U'}, {0xDA, 'U'}, {0xDB, 'U'}, {0xDC, 'U'}, {0xDD, 'Y'},
    };
    for (const auto& a : accented) {
        const CharWeight cw{Kind::Single, Letter(a.base), 0, a.upper};
        w[a.upper] = cw;
        w[a.upper + 0x20] = cw;
    }
    w[0xFF] = {Kind::Single, Letter('Y'), 0, 0xFF};     // y with diaeresis
    w[0xAA] = {Kind::Single, Letter('A'), 0, 0xAA};     // feminine ordinal
    w[0xBA] = {Kind::Single, Letter('O'), 0, 0xBA};     // masculine ordinal
    w[0xB9] = {Kind::Single, kDigitBase + 1, 0, 0xB9};  // superscript digits
    w[0xB2] = {Kind::Single, kDigitBase + 2, 0, 0xB2};
    w[0xB3] = {Kind::Single, kDigitBase + 3, 0, 0xB3};
    w[0xC6] = {Kind::Double, Letter('A'), Letter('E'), 0xC6};  // AE ligature
    w[0xE6] = w[0xC6];
    w[0xDF] = {Kind::Double, Letter('S'), Letter('S'), 0xDF};                      // sharp s
    w[0xDE] = {Kind::Single, static_cast<std::uint16_t>(kLetterBase + 26), 0, 0};  // thorn, after Z
    w[0xFE] = w[0xDE];
    return w;
}

constexpr std::array<CharWeight, 256> kWeights = MakeWeights();

// The weight of a character that stands for itself alone (one primary weight, no accent, not
// passed over), or 0. Equal simple weights mean the same character up to case.
constexpr std::array<std::uint16_t, 256> MakeSimpleWeights() {
    std::array<std::uint16_t, 256> s{};
    for (int c = 0; c < 256; ++c) {
        const CharWeight& w = kWeights[c];
        s[c] = (w.kind == Kind::Single && w.accent == 0) ? w.first : 0;
    }
    return s;
}

constexpr std::array<std::uint16_t, 256> kSimpleWeights = MakeSimpleWeights();

// Walks the primary weights of a text with their accents, passing over ignored characters.
class WeightCursor {
  public:
    WeightCursor(std::string_view text, std::size_t from) : text_(text), pos_(from) {}

    bool Next(std::uint16_t& weight, std::uint8_t& accent) {
        if (pending_ != 0) {
            weight = std::exchange(pending_, 0);
            accent = pendingAccent_;
            return true;
        }
        while (pos_ < text_.size()) {
            const CharWeight& w = kWeights[static_cast<unsigned char>(text_[pos_++])];
            if (w.kind == Kind::Ignored) continue;
            weight = w.first;
            accent = w.accent;
            if (w.kind == Kind::Double) {
                pending_ = w.second;
                pendingAccent_ = w.accent;
            }
            return true;
        }
        return false;
    }

  private:
    std::string_view text_;
    std::size_t pos_;
    std::uint16_t pending_ = 0;
    std::uint8_t pendingAccent_ = 0;
};

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// The full comparison, for texts that are the same up to case before `from`.
int CompareFrom(std::string_view a, std::string_view b, std::size_t from) {
    WeightCursor ca(a, from);
    WeightCursor cb(b, from);
    int accentOrder = 0;
    for (;;) {
        std::uint16_t wa = 0, wb = 0;
        std::uint8_t aa = 0, ab = 0;
        const bool ha = ca.Next(wa, aa);
        const bool hb = cb.Next(wb, ab);
        if (!ha || !hb) {
            if (ha != hb) return ha ? 1 : -1;
            break;
        }
        if (wa != wb) return wa < wb ? -1 : 1;
        if (accentOrder == 0 && aa != ab) accentOrder = aa < ab ? -1 : 1;
    }
    if (accentOrder != 0) return accentOrder;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = from; i < n; ++i) {
        const int d =
            FoldByte(static_cast<unsigned char>(a[i])) - FoldByte(static_cast<unsigned char>(b[i]));
        if (d != 0) return Sign(d);
    }
    return Sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

// Stamps are drawn from a counter of each thread's own, its high bits set apart per thread, so
// that a change costs no locked instruction and no two lists ever share a stamp.
std::atomic<std::uint64_t> gThreads{0};
thread_local std::uint64_t tLastStamp = (gThreads.fetch_add(1) + 1) << 40;

bool Before(const std::string& a, const std::string& b) {
    return CompareWords(a, b) < 0;
}

// Natural merge sort: ascending runs are kept, strictly descending ones turned round, short ones
// lengthened by insertion, then runs are merged pairwise. Sorted input costs n - 1 comparisons,
// which matters for the built-in list and for lists that were saved from the program.
void MergeRuns(WordList::ItemVector& items) {
    constexpr std::size_t kMinRun = 24;
    const std::size_t n = items.size();
    std::vector<std::size_t> ends;
    std::size_t start = 0;
    while (start < n) {
        std::size_t end = start + 1;
        if (end < n && CompareWords(items[start], items[end]) > 0) {
            while (end < n && CompareWords(items[end - 1], items[end]) > 0)
                ++end;
            std::reverse(items.begin() + static_cast<std::ptrdiff_t>(start),
                         items.begin() + static_cast<std::ptrdiff_t>(end));
        } else {
            while (end < n && CompareWords(items[end - 1], items[end]) <= 0)
                ++end;
        }
        if (end - start < kMinRun && end < n) {
            const std::size_t stop = std::min(n, start + kMinRun);
            for (; end < stop; ++end) {
                auto first = items.begin() + static_cast<std::ptrdiff_t>(start);
                auto last = items.begin() + static_cast<std::ptrdiff_t>(end);
                auto place = std::upper_bound(first, last, items[end], Before);
                std::rotate(place, last, last + 1);
            }
        }
        ends.push_back(end);
        start = end;
    }
    if (ends.size() == 1) return;

    WordList::ItemVector buffer(n);
    WordList::ItemVector* from = &items;
    WordList::ItemVector* to = &buffer;
    while (ends.size() > 1) {
        std::vector<std::size_t> merged;
        std::size_t begin = 0;
        for (std::size_t r = 0; r < ends.size(); r += 2) {
            auto src = [&](std::size_t i) {
                return from->begin() + static_cast<std::ptrdiff_t>(i);
            };
            auto dst = to->begin() + static_cast<std::ptrdiff_t>(begin);
            if (r + 1 < ends.size()) {
                std::merge(std::make_move_iterator(src(begin)),
                           std::make_move_iterator(src(ends[r])),
                           std::make_move_iterator(src(ends[r])),
                           std::make_move_iterator(src(ends[r + 1])), dst, Before);
                merged.push_back(ends[r + 1]);
            } else {
                std::move(src(begin), src(ends[r]), dst);
                merged.push_back(ends[r]);
            }
            begin = merged.back();
        }
        ends = std::move(merged);
        std::swap(from, to);
    }
    if (from != &items) items.swap(buffer);
}

// The first seven primary weights of a text (nine bits each, 0 past its end) in one number.
// Texts whose keys differ stand in the order of their keys: the first pass of the comparison
// decides at the first weight that differs, and a text whose weights run out first comes first.
constexpr int kKeyWeights = 7;
constexpr int kWeightBits = 9;
static_assert(kLetterBase + 27 < (1 << kWeightBits));

// `whole` tells whether the key says all there is to say of the text: it is at most seven
// characters of one weight each and no accent, nothing passed over. Two such texts with the same
// key are equal.
std::uint64_t PrimaryKey(std::string_view text, bool& whole) {
    std::uint64_t key = 0;
    int weights = 0;
    std::size_t i = 0;
    whole = true;
    // Characters that stand for one weight, and those passed over, without the cursor.
    for (; i < text.size() && weights < kKeyWeights; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (const std::uint16_t w = kSimpleWeights[c]; w != 0) {
            key = (key << kWeightBits) | w;
            ++weights;
        } else if (kWeights[c].kind == Kind::Ignored) {
            whole = false;
        } else {
            break;
        }
    }
    if (i < text.size()) whole = false;
    WeightCursor cursor(text, i);
    for (; weights < kKeyWeights; ++weights) {
        std::uint16_t weight = 0;
        std::uint8_t accent = 0;
        if (!cursor.Next(weight, accent)) weight = 0;
        key = (key << kWeightBits) | weight;
    }
    return key;
}

std::uint64_t PrimaryKey(std::string_view text) {
    bool whole = false;
    return PrimaryKey(text, whole);
}

// Items in no particular order: sorted by their keys, which compare as plain numbers, then each run
// of equal keys by the full comparison; the strings themselves move once, at the end.
void SortByKeys(WordList::ItemVector& items) {
    struct Keyed {
        std::uint64_t key;
        std::uint32_t index;
    };
    std::vector<Keyed> keyed(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        keyed[i] = {PrimaryKey(items[i]), static_cast<std::uint32_t>(i)};
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (auto run = keyed.begin(); run != keyed.end();) {
        const auto end =
            std::find_if(run, keyed.end(), [&](const Keyed& k) { return k.key != run->key; });
        if (end - run > 1) {
            std::sort(run, end, [&items](const Keyed& a, const Keyed& b) {
                return CompareWords(items[a.index], items[b.index]) < 0;
            });
        }
        run = end;
    }
    // Gathered into a new array: the reads are independent of each other, so their cache misses
    // overlap, where following the permutation's cycles in place would wait on each in turn.
    WordList::ItemVector sorted;
    sorted.reserve(items.size());
    for (const Keyed& k : keyed)
        sorted.push_back(std::move(items[k.index]));
    items.swap(sorted);
}

// A line of a text and the first primary weights of it, for sorting a text's lines before any item
// is made of them.
struct KeyedLine {
    std::uint64_t key;
    std::uint32_t offset;
    std::uint32_t size : 31;
    std::uint32_t whole : 1;  // see PrimaryKey
};
// The largest text whose lines are sorted as KeyedLines.
constexpr std::size_t kMaxKeyedText = (std::size_t{1} << 31) - 1;

// Calls work(0) and work(1): for `big` work at once, on this thread and another, where a second
// thread can be had; else one after the other.
template <typename Work>
void OnTwoThreads(bool big, Work work) {
    if (big && std::thread::hardware_concurrency() > 1) {
        try {
            const std::jthread other(work, 1);
            work(0);
            return;  // `other` is joined here
        } catch (const std::system_error&) {
            // No thread could be started: both halves on this one.
        }
    }
    work(0);
    work(1);
}

// The lines of `text` sorted by keys, and lines of equal keys by the full comparison. The lines are
// dealt into buckets by their first two weights (one for a small text), which makes each sort a
// small one that stays in the cache. The keys are worked out twice, once to count the lines of each
// bucket and once to deal them, which costs less than the fresh memory of an array to keep them in
// between. A big text is worked on in two halves at once, each half of it counted and dealt, then
// each half of the buckets sorted, with the same result as in one. `text` is at most kMaxKeyedText
// long.
std::vector<KeyedLine, BigBlockAllocator<KeyedLine>> SortedLines(std::string_view text) {
    constexpr std::size_t kBigText = std::size_t{4} << 20;
    const bool big = text.size() >= kBigText;
    // A small text gets buckets by its first weight alone: fewer buckets to clear and walk.
    const int bucketWeights = text.size() >= kBigText / 16 ? 2 : 1;
    const int bucketShift = (kKeyWeights - bucketWeights) * kWeightBits;
    const std::size_t buckets = std::size_t{1} << (bucketWeights * kWeightBits);

    // The halves part after a line feed, which always ends a line.
    std::size_t split = big ? text.find('\n', text.size() / 2) : std::string_view::npos;
    split = split == std::string_view::npos ? text.size() : split + 1;
    const std::array<std::string_view, 2> halves = {text.substr(0, split), text.substr(split)};

    // Lines of each half in each bucket, then where each half's lines of a bucket go.
    std::array<std::vector<std::uint32_t>, 2> next = {std::vector<std::uint32_t>(buckets, 0),
                                                      std::vector<std::uint32_t>(buckets, 0)};
    OnTwoThreads(big, [&](int half) {
        std::vector<std::uint32_t>& counts = next[static_cast<std::size_t>(half)];
        ForEachLine(halves[static_cast<std::size_t>(half)],
                    [&](std::string_view line) { ++counts[PrimaryKey(line) >> bucketShift]; });
    });
    std::vector<std::uint32_t> starts(buckets + 1, 0);
    std::uint32_t total = 0;
    for (std::size_t b = 0; b < buckets; ++b) {
        starts[b] = total;
        const std::uint32_t first = next[0][b];
        const std::uint32_t second = next[1][b];
        next[0][b] = total;
        next[1][b] = total + first;
        total += first + second;
    }
    starts[buckets] = total;

    std::vector<KeyedLine, BigBlockAllocator<KeyedLine>> dealt(total);
    OnTwoThreads(big, [&](int half) {
        std::vector<std::uint32_t>& place = next[static_cast<std::size_t>(half)];
        ForEachLine(halves[static_cast<std::size_t>(half)], [&](std::string_view line) {
            bool whole = false;
            const std::uint64_t key = PrimaryKey(line, whole);
            dealt[place[key >> bucketShift]++] = {
                key, static_cast<std::uint32_t>(line.data() - text.data()),
                static_cast<std::uint32_t>(line.size()), whole};
        });
    });

    const auto before = [text](const KeyedLine& a, const KeyedLine& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.whole && b.whole) return false;  // equal; many short lines are, and far apart
        return CompareWords(text.substr(a.offset, a.size), text.substr(b.offset, b.size)) < 0;
    };
    // The buckets in two ranges of about as many lines each.
    const std::size_t middle = static_cast<std::size_t>(
        std::lower_bound(starts.begin(), starts.end(), total / 2) - starts.begin());
    OnTwoThreads(big, [&](int half) {
        const std::size_t from = half == 0 ? 0 : middle;
        const std::size_t to = half == 0 ? middle : buckets;
        for (std::size_t b = from; b < to; ++b) {
            if (starts[b + 1] - starts[b] > 1)
                std::sort(dealt.begin() + starts[b], dealt.begin() + starts[b + 1], before);
        }
    });
    return dealt;
}

// Sorted input (the built-in list, a list saved from the program) costs one comparison per item
// and nearly sorted input a few merges; anything else is sorted by keys.
void SortWords(WordList::ItemVector& items) {
    const std::size_t n = items.size();
    const std::size_t fewDescents = n / 64 + 1;
    std::size_t descents = 0;
    for (std::size_t i = 1; i < n && descents <= fewDescents; ++i) {
        if (CompareWords(items[i - 1], items[i]) > 0) ++descents;
    }
    if (descents == 0) return;
    if (descents > fewDescents && n <= std::numeric_limits<std::uint32_t>::max()) {
        SortByKeys(items);
    } else {
        MergeRuns(items);
    }
}

}  // namespace

int CompareWords(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    // Neighbours in a sorted list share their first letters: pass over the bytes they have in
    // common eight at a time.
    // common eight at a time, and go straight to the first byte that differs (the lowest byte
    // of a little-endian load comes first in the text).
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t wa = 0, wb = 0;
        std::memcpy(&wa, a.data() + i, 8);
        std::memcpy(&wb, b.data() + i, 8);
        if (wa != wb) {
            if constexpr (std::endian::native == std::endian::little)
                i += static_cast<std::size_t>(std::countr_zero(wa ^ wb)) / 8;
            break;
        }
    }
    for (; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca == cb) continue;
        const std::uint16_t wa = kSimpleWeights[ca];
        const std::uint16_t wb = kSimpleWeights[cb];
        if (wa == 0 || wb == 0) return CompareFrom(a, b, i);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    // Level up to the shorter length: the shorter text comes first, whatever the longer one holds
    // after it (more weights, or only hyphens and apostrophes, which the last pass sees).
    return Sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

WordList::ItemVector UpperCaseSortedLines(std::string_view text) {
    text = text.substr(0, std::min(text.find('\0'), text.size()));  // a NUL ends the text
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    WordList::ItemVector items;
    const auto add = [&items](std::string_view line) {
        UpperCaseAsciiInPlace(items.emplace_back(line));
    };
    // Upper-casing a to z changes no comparison, so lines in no order are put in order by their
    // keys before a single item is made, and each item is then made once, in its place. Whether
    // the lines are in no order is judged by the first of them: lines in order (the built-in list,
    // a list saved from the program) are made into items as they come, and these cost one
    // comparison each to find in order, or a few merges when nearly so.
    constexpr std::size_t kSample = 1024;
    std::size_t descents = 0;
    std::size_t sampled = 0;
    std::string_view previous;
    ForEachLine(text, [&](std::string_view line) {
        if (sampled > 0 && CompareWords(previous, line) > 0) ++descents;
        previous = line;
        return ++sampled < kSample;
    });
    if (descents > sampled / 64 + 1 && text.size() <= kMaxKeyedText) {
        const auto keyed = SortedLines(text);
        items.reserve(keyed.size());
        // The lines are read in no order: each is asked for well ahead, so that the misses of
        // the cache overlap rather than come one after another.
        constexpr std::size_t kAhead = 16;
        for (std::size_t i = 0; i < keyed.size(); ++i) {
            if (i + kAhead < keyed.size())
                __builtin_prefetch(text.data() + keyed[i + kAhead].offset);
            add(text.substr(keyed[i].offset, keyed[i].size));
        }
        return items;
    }
    items.reserve(lines + 1);
    ForEachLine(text, add);
    SortWords(items);
    return items;
}

std::string UpperCaseAscii(std::string_view text) {
    std::string result(text);
    UpperCaseAsciiInPlace(result);
    return result;
}

void UpperCaseAsciiInPlace(std::string& text) {
    // Without a branch, over plain bytes, so that the compiler vectorises it: every word of every
    // loaded list goes through here.
    auto* p = reinterpret_cast<unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char c = p[i];
        p[i] = static_cast<unsigned char>(c - (static_cast<unsigned char>(c - 'a') < 26 ? 32 : 0));
    }
}

// --- WordList ---------------------------------------------------------------------------------

WordList::WordList(const WordList& other)
    : items_(other.items_), sorted_(other.sorted_), duplicates_(other.duplicates_) {
    Touch();
}

WordList& WordList::operator=(const WordList& other) {
    if (this != &other) {
        items_ = other.items_;
        sorted_ = other.sorted_;
        duplicates_ = other.duplicates_;
        Touch();
    }
    return *this;
}

WordList::WordList(WordList&& other) noexcept
    : items_(std::move(other.items_)), sorted_(other.sorted_), duplicates_(other.duplicates_) {
    Touch();
    other.Touch();
}

WordList& WordList::operator=(WordList&& other) noexcept {
    if (this != &other) {
        items_ = std::move(other.items_);
        sorted_ = other.sorted_;
        duplicates_ = other.duplicates_;
        Touch();
        other.Touch();
    }
    return *this;
}

void WordList::Touch() noexcept {
    stamp_ = ++tLastStamp;
}

void WordList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) {
        throw WordListError("List index out of bounds (" + std::to_string(index) + ")");
    }
}

const std::string& WordList::Get(int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)];
}

void WordList::Put(int index, std::string text) {
    if (sorted_) throw WordListError("Operation not allowed on sorted string list");
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)] = std::move(text);
    Touch();
}

WordList::FindResult WordList::Find(std::string_view text) const {
    int low = 0;
    int high = Count() - 1;
    bool found = false;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const int c = CompareWords(items_[static_cast<std::size_t>(mid)], text);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                // Under Ignore any equal item will do; under Accept go on to the first of them.
                if (duplicates_ != Duplicates::Accept) low = mid;
            }
        }
    }
    return {found, low};
}

int WordList::Add(std::string text) {
    int index = Count();
    if (sorted_) {
        const FindResult place = Find(text);
        if (place.found && duplicates_ == Duplicates::Ignore) return place.index;
        index = place.index;
    }
    items_.insert(items_.begin() + index, std::move(text));
    Touch();
    return index;
}

void WordList::Clear() {
    items_.clear();
    Touch();
}

void WordList::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    if (sorted) SortWords(items_);
    sorted_ = sorted;
    Touch();
}

std::string WordList::Text() const {
    std::size_t size = 0;
    for (const std::string& item : items_)
        size += item.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& item : items_) {
        text += item;
        text += "\r\n";
    }
    return text;
}

void WordList::SetText(std::string_view text) {
    text = text.substr(0, std::min(text.find('\0'), text.size()));  // a NUL ends the text
    if (sorted_) {
        Clear();
        ForEachLine(text, [this](std::string_view line) { Add(std::string(line)); });
        return;
    }
    // Unsorted: every line is appended, so the new items can be built apart and swapped in, which
    // leaves the list as it was should memory run out half way.
    ItemVector lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    items_.swap(lines);
    Touch();
}

void WordList::Assign(ItemVector&& items, bool sorted) {
    assert(!sorted || std::is_sorted(items.begin(), items.end(), Before));
    items_ = std::move(items);
    sorted_ = sorted;
    Touch();
}

void WordList::Assign(std::span<const std::string_view> items, bool sorted) {
    // Assigning over the old items reuses their storage, which matters to the anagram finder,
    // that refills its groups on every keystroke.
    items_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        items_[i].assign(items[i]);
    assert(!sorted || std::is_sorted(items_.begin(), items_.end(), Before));
    sorted_ = sorted;
    Touch();
}

}  // namespace quorvel
