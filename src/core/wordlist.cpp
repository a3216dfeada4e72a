// WordList, the word order, and the sorting of a loaded text's lines.
#include "wordlist.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

#include "query_rules.h"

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

// Latin-1 letters with their base letter.
struct Accented {
    unsigned char upper;
    char base;
};
constexpr Accented kAccented[] = {
    {0xC0, 'A'}, {0xC1, 'A'}, {0xC2, 'A'}, {0xC3, 'A'}, {0xC4, 'A'}, {0xC5, 'A'}, {0xC7, 'C'},
    {0xC8, 'E'}, {0xC9, 'E'}, {0xCA, 'E'}, {0xCB, 'E'}, {0xCC, 'I'}, {0xCD, 'I'}, {0xCE, 'I'},
    {0xCF, 'I'}, {0xD0, 'D'}, {0xD1, 'N'}, {0xD2, 'O'}, {0xD3, 'O'}, {0xD4, 'O'}, {0xD5, 'O'},
    {0xD6, 'O'}, {0xD8, 'O'}, {0xD9, 'U'}, {0xDA, 'U'}, {0xDB, 'U'}, {0xDC, 'U'}, {0xDD, 'Y'},
};

// The weights of the capitals and of every character without a capital; a small letter weighs as
// its capital.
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
    for (int l = 0; l < 26; ++l)
        w['A' + l] = {Kind::Single, Letter(static_cast<char>('A' + l)), 0, 0};
    for (const Accented& a : kAccented)
        w[a.upper] = {Kind::Single, Letter(a.base), 0, a.upper};
    w[0xFF] = {Kind::Single, Letter('Y'), 0, 0xFF};     // y with diaeresis
    w[0xAA] = {Kind::Single, Letter('A'), 0, 0xAA};     // feminine ordinal
    w[0xBA] = {Kind::Single, Letter('O'), 0, 0xBA};     // masculine ordinal
    w[0xB9] = {Kind::Single, kDigitBase + 1, 0, 0xB9};  // superscript digits
    w[0xB2] = {Kind::Single, kDigitBase + 2, 0, 0xB2};
    w[0xB3] = {Kind::Single, kDigitBase + 3, 0, 0xB3};
    w[0xC6] = {Kind::Double, Letter('A'), Letter('E'), 0xC6};                      // AE ligature
    w[0xDF] = {Kind::Double, Letter('S'), Letter('S'), 0xDF};                      // sharp s
    w[0xDE] = {Kind::Single, static_cast<std::uint16_t>(kLetterBase + 26), 0, 0};  // thorn, after Z
    for (int c = 0; c < 256; ++c)
        w[c] = w[UpperCaseLatin1(static_cast<unsigned char>(c))];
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
        const int d = UpperCaseLatin1(static_cast<unsigned char>(a[i])) -
                      UpperCaseLatin1(static_cast<unsigned char>(b[i]));
        if (d != 0) return Sign(d);
    }
    return Sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

bool Before(const std::string& a, const std::string& b) {
    return CompareWords(a, b) < 0;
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

// --- Sorting a text's lines ---------------------------------------------------------------------
//
// A load puts the lines of its text in order before it makes items of them, so that each item is
// made once, in its place. Lines already in word order (the built-in list, a list saved from the
// program) cost one comparison each to find so, and are made into items as they come; any others
// are sorted by their keys, which compare as plain numbers, and lines of equal keys by the full
// comparison.

// A line of a text and the first primary weights of it.
struct KeyedLine {
    std::uint64_t key;
    std::uint32_t offset;
    std::uint32_t size : 31;
    std::uint32_t whole : 1;  // see PrimaryKey
};
using KeyedLines = std::vector<KeyedLine, BigBlockAllocator<KeyedLine>>;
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

// How a text's lines are dealt into buckets by their first two weights (by the first alone for a
// small text: fewer buckets to clear and walk), which makes the sort of each bucket a small one
// that stays in the cache. A big text is worked on in two halves at once, each half of it counted
// and dealt, then each half of the buckets sorted, with the same result as in one.
struct Dealing {
    std::string_view text;
    std::array<std::string_view, 2> halves;
    bool big = false;
    int shift = 0;  // a key shifted right by this many bits is its bucket
    std::size_t buckets = 0;
    // Where each bucket's lines start among all, and after the last bucket the number of lines.
    std::vector<std::uint32_t> starts;
};

Dealing PlanDealing(std::string_view text) {
    constexpr std::size_t kBigText = std::size_t{4} << 20;
    Dealing d;
    d.text = text;
    d.big = text.size() >= kBigText;
    const int bucketWeights = text.size() >= kBigText / 16 ? 2 : 1;
    d.shift = (kKeyWeights - bucketWeights) * kWeightBits;
    d.buckets = std::size_t{1} << (bucketWeights * kWeightBits);
    // The halves part after a line feed, which always ends a line.
    std::size_t split = d.big ? text.find('\n', text.size() / 2) : std::string_view::npos;
    split = split == std::string_view::npos ? text.size() : split + 1;
    d.halves = {text.substr(0, split), text.substr(split)};
    return d;
}

// Where each half's first line of each bucket goes. The keys are worked out twice, once to count
// the lines of each bucket and once to deal them, which costs less than the fresh memory of an
// array to keep them in between.
std::array<std::vector<std::uint32_t>, 2> CountBuckets(Dealing& d) {
    std::array<std::vector<std::uint32_t>, 2> next = {std::vector<std::uint32_t>(d.buckets, 0),
                                                      std::vector<std::uint32_t>(d.buckets, 0)};
    OnTwoThreads(d.big, [&](int half) {
        std::vector<std::uint32_t>& counts = next[static_cast<std::size_t>(half)];
        ForEachLine(d.halves[static_cast<std::size_t>(half)],
                    [&](std::string_view line) { ++counts[PrimaryKey(line) >> d.shift]; });
    });
    d.starts.assign(d.buckets + 1, 0);
    std::uint32_t total = 0;
    for (std::size_t b = 0; b < d.buckets; ++b) {
        d.starts[b] = total;
        const std::uint32_t first = next[0][b];
        const std::uint32_t second = next[1][b];
        next[0][b] = total;
        next[1][b] = total + first;
        total += first + second;
    }
    d.starts[d.buckets] = total;
    return next;
}

KeyedLines DealLines(const Dealing& d, std::array<std::vector<std::uint32_t>, 2>& next) {
    KeyedLines dealt(d.starts.back());
    OnTwoThreads(d.big, [&](int half) {
        std::vector<std::uint32_t>& place = next[static_cast<std::size_t>(half)];
        ForEachLine(d.halves[static_cast<std::size_t>(half)], [&](std::string_view line) {
            bool whole = false;
            const std::uint64_t key = PrimaryKey(line, whole);
            dealt[place[key >> d.shift]++] = {
                key, static_cast<std::uint32_t>(line.data() - d.text.data()),
                static_cast<std::uint32_t>(line.size()), whole};
        });
    });
    return dealt;
}

void SortBuckets(const Dealing& d, KeyedLines& dealt) {
    const auto before = [text = d.text](const KeyedLine& a, const KeyedLine& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.whole && b.whole) return false;  // equal; many short lines are, and far apart
        return CompareWords(text.substr(a.offset, a.size), text.substr(b.offset, b.size)) < 0;
    };
    // The buckets in two ranges of about as many lines each.
    const auto& starts = d.starts;
    const std::size_t middle = static_cast<std::size_t>(
        std::lower_bound(starts.begin(), starts.end(), starts.back() / 2) - starts.begin());
    OnTwoThreads(d.big, [&](int half) {
        const std::size_t from = half == 0 ? 0 : middle;
        const std::size_t to = half == 0 ? middle : d.buckets;
        for (std::size_t b = from; b < to; ++b) {
            if (starts[b + 1] - starts[b] > 1)
                std::sort(dealt.begin() + starts[b], dealt.begin() + starts[b + 1], before);
        }
    });
}

// The lines of `text`, at most kMaxKeyedText long, sorted by keys and lines of equal keys by the
// full comparison.
KeyedLines SortedLines(std::string_view text) {
    Dealing d = PlanDealing(text);
    auto next = CountBuckets(d);
    KeyedLines dealt = DealLines(d, next);
    SortBuckets(d, dealt);
    return dealt;
}

std::size_t LineCount(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

WordList::ItemVector ItemsOfLines(std::string_view text) {
    WordList::ItemVector items;
    items.reserve(LineCount(text));
    ForEachLine(text, [&items](std::string_view line) { items.emplace_back(line); });
    return items;
}

// Makes the lines of `text` into upper-case items as they come, as long as they come in word order
// (the built-in list, a list saved from the program): one comparison a line. Gives up at the first
// line out of order, with the items unfinished.
bool UpperCasedLinesInWordOrder(std::string_view text, WordList::ItemVector& items) {
    items.reserve(LineCount(text));
    bool inOrder = true;
    std::string_view previous;  // empty, which comes before every line
    ForEachLine(text, [&](std::string_view line) {
        inOrder = CompareWords(previous, line) <= 0;
        if (inOrder) UpperCaseLatin1InPlace(items.emplace_back(line));
        previous = line;
        return inOrder;
    });
    return inOrder;
}

WordList::ItemVector UpperCasedLinesInKeyOrder(std::string_view text) {
    const KeyedLines keyed = SortedLines(text);
    WordList::ItemVector items;
    items.reserve(keyed.size());
    // The lines are read in no order: each is asked for well ahead, so that the misses of the
    // cache overlap rather than come one after another.
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (i + kAhead < keyed.size()) __builtin_prefetch(text.data() + keyed[i + kAhead].offset);
        UpperCaseLatin1InPlace(items.emplace_back(text.substr(keyed[i].offset, keyed[i].size)));
    }
    return items;
}

void SortWords(WordList::ItemVector& items) {
    std::sort(items.begin(), items.end(), Before);
}

// An item enters a list only without CR, LF and NUL.
[[maybe_unused]] bool FitsInAList(std::string_view item) {
    return item.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

int CompareWords(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    // Neighbours in a sorted list share their first letters: pass over the bytes they have in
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
    // Upper-casing changes no comparison, so lines out of order are put in order before any
    // item is made of them.
    WordList::ItemVector items;
    if (UpperCasedLinesInWordOrder(text, items)) return items;
    if (text.size() <= kMaxKeyedText) return UpperCasedLinesInKeyOrder(text);
    items = ItemsOfLines(text);  // too big for the keys' offsets
    for (std::string& item : items)
        UpperCaseLatin1InPlace(item);
    SortWords(items);
    return items;
}

// --- WordList ---------------------------------------------------------------------------------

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
    assert(FitsInAList(text));
    if (sorted_) throw WordListError("Operation not allowed on sorted string list");
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)] = std::move(text);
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
    assert(FitsInAList(text));
    int index = Count();
    if (sorted_) {
        const FindResult place = Find(text);
        if (place.found && duplicates_ == Duplicates::Ignore) return place.index;
        index = place.index;
    }
    items_.insert(items_.begin() + index, std::move(text));
    return index;
}

void WordList::Clear() {
    items_.clear();
}

void WordList::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    if (sorted) SortWords(items_);
    sorted_ = sorted;
}

std::string WordList::Text() const {
    return CrLfLines(items_);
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
    ItemVector lines = ItemsOfLines(text);
    items_.swap(lines);
}

void WordList::Assign(ItemVector&& items, bool sorted) {
    assert(std::all_of(items.begin(), items.end(), FitsInAList));
    assert(!sorted || std::is_sorted(items.begin(), items.end(), Before));
    items_ = std::move(items);
    sorted_ = sorted;
}

void WordList::Assign(std::span<const std::string_view> items, bool sorted) {
    assert(std::all_of(items.begin(), items.end(), FitsInAList));
    // Assigning over the old items reuses their storage, which matters to the anagram finder,
    // that refills its groups on every keystroke.
    items_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        items_[i].assign(items[i]);
    assert(!sorted || std::is_sorted(items_.begin(), items_.end(), Before));
    sorted_ = sorted;
}

}  // namespace quorvel
