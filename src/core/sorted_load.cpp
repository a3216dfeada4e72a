// The sorted load: a text's lines made into a dictionary's items, upper case and in word order.
//
// A load puts the lines of its text in order before it makes items of them, so that each item is
// made once, in its place. Lines already in word order (the built-in list, a list saved from the
// program) cost one comparison each to find so, and are made into items as they come; any others
// are sorted by their keys, which compare as plain numbers, and lines of equal keys by the full
// comparison.
#include "sorted_load.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "big_blocks.h"
#include "lines.h"
#include "query_rules.h"
#include "two_threads.h"
#include "word_keys.h"
#include "word_order.h"

namespace quorvel {
namespace {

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

Dealing PlanDealing(std::string_view text, bool secondThread) {
    constexpr std::size_t kBigText = std::size_t{4} << 20;
    Dealing d;
    d.text = text;
    d.big = secondThread && text.size() >= kBigText;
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
KeyedLines SortedLines(std::string_view text, bool secondThread) {
    Dealing d = PlanDealing(text, secondThread);
    auto next = CountBuckets(d);
    KeyedLines dealt = DealLines(d, next);
    SortBuckets(d, dealt);
    return dealt;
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

WordList::ItemVector UpperCasedLinesInKeyOrder(std::string_view text, SortedLoadTricks tricks) {
    const KeyedLines keyed = SortedLines(text, tricks.secondThread);
    WordList::ItemVector items;
    items.reserve(keyed.size());
    // The lines are read in no order: each is asked for well ahead, so that the misses of the
    // cache overlap rather than come one after another.
    constexpr std::size_t kAhead = 16;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (tricks.prefetch && i + kAhead < keyed.size())
            __builtin_prefetch(text.data() + keyed[i + kAhead].offset);
        UpperCaseLatin1InPlace(items.emplace_back(text.substr(keyed[i].offset, keyed[i].size)));
    }
    return items;
}

void SortWords(WordList::ItemVector& items) {
    std::sort(items.begin(), items.end(),
              [](const std::string& a, const std::string& b) { return CompareWords(a, b) < 0; });
}

}  // namespace

WordList::ItemVector UpperCaseSortedLines(std::string_view text) {
    return UpperCaseSortedLines(text, SortedLoadTricks{});
}

WordList::ItemVector UpperCaseSortedLines(std::string_view text, SortedLoadTricks tricks) {
    text = TextBeforeNul(text);
    // Upper-casing changes no comparison, so lines out of order are put in order before any
    // item is made of them.
    WordList::ItemVector items;
    if (UpperCasedLinesInWordOrder(text, items)) return items;
    if (text.size() <= kMaxKeyedText) return UpperCasedLinesInKeyOrder(text, tricks);
    items = ItemsOfLines(text);  // too big for the keys' offsets
    for (std::string& item : items)
        UpperCaseLatin1InPlace(item);
    SortWords(items);
    return items;
}

}  // namespace quorvel
