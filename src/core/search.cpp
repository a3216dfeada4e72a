// The anagram finder and the word searches.
#include "search.h"

#include "big_blocks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace quorvel {
namespace {

constexpr int kShortestWord = WordListSet::kFirstGroup;
constexpr int kLongestWord = WordListSet::kLastGroup;

std::string_view ShortText(std::string_view text, std::size_t limit) {
    return text.substr(0, std::min(text.size(), limit));
}

// --- The anagram index -------------------------------------------------------------------------
//
// Every run of the finder walks the whole dictionary, on every keystroke. To keep that walk cheap
// the dictionary's items of 2 to 12 characters are copied once into one block per length, in
// dictionary order, each with the set of its letters and the set of letters it holds more than
// once: for a word of "A" to "Z" alone these settle most cases with two AND operations. Other items
// (an apostrophe, an accent) are ruled out by the same test when the pool holds nothing besides
// "A" to "Z", and otherwise, if their letters pass, tried against a working copy of the pool,
// character by character. The walk never touches the dictionary's own strings. The index is
// rebuilt whenever the dictionary's stamp changes.

bool IsPlainLetter(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}

std::uint32_t LetterBit(unsigned char c) {
    return 1u << (c - 'A');
}

// In a letter set: the word or pool holds something besides "A" to "Z" (and NUL). A pool without it
// rules out every such word at once; with it, such words that pass the letter sets are tried
// character by character.
constexpr std::uint32_t kNotPlain = 1u << 31;
// In a word's letter set: it holds a NUL, which matches any pool character already used (those are
// blanked out with NUL). Every pool has it, so the test lets such words through to be tried.
constexpr std::uint32_t kHoldsNul = 1u << 30;
constexpr std::uint32_t kTried = kNotPlain | kHoldsNul;

// The texts of the words end with this many spare bytes, so that any word among them can be
// copied with one fixed-size move of kWordMove bytes.
constexpr std::size_t kWordMove = 16;

// The words of one length, in dictionary order, as three arrays in the index's block.
struct SameLength {
    std::size_t length = 0;
    std::size_t count = 0;
    std::uint32_t* letters = nullptr;   // read for every word
    std::uint32_t* repeated = nullptr;  // plain words: the letters held more than once
    char* texts = nullptr;              // the words back to back, `length` characters each

    std::size_t Count() const { return count; }
    std::string_view Text(std::size_t i) const { return {texts + i * length, length}; }
};

struct AnagramIndex {
    std::uint64_t stamp = 0;
    std::array<SameLength, kLongestWord + 1> byLength;
    // Every array of every length in one block: one allocation, and for a big dictionary one
    // that gets huge pages (the index is written whole right after a load).
    std::vector<std::uint32_t, BigBlockAllocator<std::uint32_t>> block;
    // The dictionary is sorted and any two equal items in it are the same byte for byte, so words
    // taken from it in order need no reordering.
    bool ordered = false;
};

void Summarise(std::string_view word, SameLength& into) {
    std::uint32_t letters = 0;
    std::uint32_t repeated = 0;
    for (const char ch : word) {
        const auto u = static_cast<unsigned char>(ch);
        if (!IsPlainLetter(u)) {
            letters |= u == 0 ? kHoldsNul : kNotPlain;
            continue;
        }
        if ((letters & LetterBit(u)) != 0) repeated |= LetterBit(u);
        letters |= LetterBit(u);
    }
    into.letters[into.count] = letters;
    into.repeated[into.count] = repeated;
    std::memcpy(into.texts + into.count * into.length, word.data(), word.size());
    ++into.count;
}

void Rebuild(AnagramIndex& index, const WordList& dictionary) {
    const auto items = dictionary.Items();
    // Sized first, so that the block is allocated once: per length two words of letter sets and
    // the texts, rounded up to whole words, then the spare bytes after the last texts.
    std::array<std::size_t, kLongestWord + 1> counts{};
    for (const std::string& item : items) {
        if (item.size() >= kShortestWord && item.size() <= kLongestWord) ++counts[item.size()];
    }
    std::size_t words = kWordMove / sizeof(std::uint32_t);
    for (std::size_t length = 0; length < counts.size(); ++length)
        words += 2 * counts[length] + (counts[length] * length + 3) / 4;
    index.block.assign(words, 0);
    std::uint32_t* at = index.block.data();
    for (std::size_t length = 0; length < counts.size(); ++length) {
        SameLength& same = index.byLength[length];
        same = SameLength{length, 0, at, at + counts[length], nullptr};
        same.texts = reinterpret_cast<char*>(at + 2 * counts[length]);
        at += 2 * counts[length] + (counts[length] * length + 3) / 4;
    }

    bool ordered = dictionary.Sorted();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        if (item.size() >= kShortestWord && item.size() <= kLongestWord) {
            Summarise(item, index.byLength[item.size()]);
        }
        // Equal items that differ in their bytes (case of accented letters, say) end up in the
        // reverse of their dictionary order in a group, which the quick path does not do.
        if (ordered && i > 0 && items[i - 1].size() == item.size() && items[i - 1] != item &&
            CompareWords(items[i - 1], item) == 0) {
            ordered = false;
        }
    }
    index.ordered = ordered;
    index.stamp = dictionary.Stamp();
}

const AnagramIndex& IndexFor(const WordList& dictionary) {
    thread_local AnagramIndex index;
    if (index.stamp != dictionary.Stamp()) Rebuild(index, dictionary);
    return index;
}

// --- The pool ----------------------------------------------------------------------------------

struct Pool {
    std::string_view text;
    std::array<std::uint8_t, 256> counts{};
    std::uint32_t letters = kHoldsNul;  // the letters "A" to "Z" it holds; kNotPlain for others
    std::uint32_t repeated = 0;         // the letters it holds more than once

    explicit Pool(std::string_view letters_in) : text(ShortText(letters_in, kLetterPoolLimit)) {
        for (const char ch : text) {
            const auto u = static_cast<unsigned char>(ch);
            ++counts[u];
            if (IsPlainLetter(u)) {
                if ((letters & LetterBit(u)) != 0) repeated |= LetterBit(u);
                letters |= LetterBit(u);
            } else {
                letters |= kNotPlain;
            }
        }
    }

    // A plain word whose letters the pool holds, each at least twice where the word repeats it:
    // does the pool hold each as often as the word?
    bool HoldsEnough(std::string_view word) const {
        std::array<std::uint8_t, 26> used{};
        for (const char ch : word) {
            const auto u = static_cast<unsigned char>(ch);
            if (++used[u - 'A'] > counts[u]) return false;
        }
        return true;
    }

    // Any other item: take each character's first occurrence in a working copy of the pool and
    // blank it out with NUL, so that it serves once.
    bool Spells(std::string_view word) const {
        std::array<char, kLetterPoolLimit> work{};
        std::memcpy(work.data(), text.data(), text.size());
        for (const char ch : word) {
            void* at = std::memchr(work.data(), ch, text.size());
            if (at == nullptr) return false;
            *static_cast<char*>(at) = '\0';
        }
        return true;
    }
};

// The words of one length that the pool spells, in dictionary order, after a first slot left free
// for the group's header.
struct Matches {
    std::vector<std::string_view> words;
    bool allPlain = true;
    bool lineBreaks = false;  // a word holds CR or LF, so makes lines of its own
};

// The letter sets rule out most words. The first pass keeps the index of every word that passes
// them, without a branch per word (about a quarter of the words pass for a long pool, in no
// pattern a branch predictor could follow); the second settles the words that need more: those
// that repeat a letter the pool repeats too, and those with characters besides "A" to "Z".
void Match(const Pool& pool, const SameLength& same, std::vector<std::uint32_t>& passed,
           Matches& m) {
    const std::size_t count = same.Count();
    if (passed.size() < count) passed.resize(count);
    const std::uint32_t missing = ~pool.letters;
    const std::uint32_t notRepeated = ~pool.repeated;
    const std::uint32_t* letters = same.letters;
    const std::uint32_t* repeated = same.repeated;
    std::uint32_t* out = passed.data();
    std::size_t n = 0;
    for (std::size_t i = 0; i < count; ++i) {
        out[n] = static_cast<std::uint32_t>(i);
        n += ((letters[i] & missing) | (repeated[i] & notRepeated)) == 0 ? 1 : 0;
    }
    m.words.reserve(n + 1);
    m.words.assign(1, std::string_view());
    m.allPlain = true;
    m.lineBreaks = false;
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t i = out[k];
        const std::string_view word = same.Text(i);
        if ((letters[i] & kTried) != 0) {
            if (!pool.Spells(word)) continue;
            m.allPlain = false;
            m.lineBreaks = m.lineBreaks || word.find_first_of("\r\n") != word.npos;
        } else if (repeated[i] != 0 && !pool.HoldsEnough(word)) {
            continue;
        }
        m.words.push_back(word);
    }
}

// --- Filing the words into their groups ----------------------------------------------------------
//
// A group's items are what adding the header and then each word, in dictionary order, to a sorted
// list that accepts duplicates leaves: word order, and among equal texts the one added last first.

// By last letter a word is filed under its last character, its first character and itself, unless
// its first character is "9" or lower (then as itself).
bool KeyedByLastLetter(std::string_view word) {
    return static_cast<unsigned char>(word.front()) > static_cast<unsigned char>('9');
}

// Any words from any dictionary: reversing the order of adding and sorting stably gives the order.
// The items point into `filed`, which keeps the keys.
struct Filed {
    std::string text;
    bool keyed;
};

void FileInGeneral(std::string_view header, std::span<const std::string_view> words,
                   bool byLastLetter, std::vector<Filed>& filed,
                   std::vector<std::string_view>& items) {
    filed.reserve(words.size() + 1);
    filed.push_back({std::string(header), false});
    for (const std::string_view word : words) {
        if (byLastLetter && KeyedByLastLetter(word)) {
            std::string key;
            key.reserve(word.size() + 2);
            key += word.back();
            key += word.front();
            key += word;
            filed.push_back({std::move(key), true});
        } else {
            filed.push_back({std::string(word), false});
        }
    }
    std::reverse(filed.begin(), filed.end());
    std::stable_sort(filed.begin(), filed.end(), [](const Filed& a, const Filed& b) {
        return CompareWords(a.text, b.text) < 0;
    });
    for (const Filed& f : filed)
        items.push_back(std::string_view(f.text).substr(f.keyed ? 2 : 0));
}

// Words taken in order from an ordered dictionary, plain ones when by last letter. Returns the
// header's place among the items.
std::size_t FileInOrder(std::string_view header, std::span<const std::string_view> words,
                        bool byLastLetter, std::vector<std::string_view>& items) {
    items.reserve(words.size() + 1);
    if (!byLastLetter) {
        // Words up to the header's place come before it, the rest after it.
        auto split = words.begin();
        while (split != words.end() && CompareWords(*split, header) <= 0)
            ++split;
        items.assign(words.begin(), split);
        items.push_back(header);
        items.insert(items.end(), split, words.end());
        return static_cast<std::size_t>(split - words.begin());
    }
    // The keys of plain words begin with a letter, so the header leads, and they sort by their
    // bytes: by last letter, then first letter, then the word, which a stable bucketing of words
    // already in order gives.
    std::array<std::uint32_t, 26 * 26 + 1> start{};
    auto bucket = [](std::string_view w) {
        return static_cast<std::size_t>((w.back() - 'A') * 26 + (w.front() - 'A'));
    };
    for (const std::string_view w : words)
        ++start[bucket(w) + 1];
    for (std::size_t b = 1; b < start.size(); ++b)
        start[b] += start[b - 1];
    items.resize(words.size() + 1);
    items[0] = header;
    for (const std::string_view w : words)
        items[1 + start[bucket(w)]++] = w;
    return 0;
}

// --- The texts ---------------------------------------------------------------------------------

char* Write(char* out, std::string_view text) {
    // An empty line may be a view with no storage at all, and memcpy must not be given a null
    // pointer even for no bytes.
    if (text.empty()) return out;
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// A word in the index's texts block, copied with one fixed-size move, which may write up to
// kWordMove bytes past it; the caller leaves room for that at the end of the text.
char* WriteWord(char* out, std::string_view word) {
    std::memcpy(out, word.data(), kWordMove);
    return out + word.size();
}

template <std::size_t N>
char* WriteFixed(char* out, const char (&text)[N]) {
    std::memcpy(out, text, N - 1);
    return out + (N - 1);
}

// A line of the flowed list that holds ")" (a group's header) opens a paragraph.
bool HoldsParenthesis(std::string_view line) {
    return std::any_of(line.begin(), line.end(), [](char c) { return c == ')'; });
}

constexpr std::array<std::string_view, kLongestWord + 1> kHeaders = {
    "", "", "2) ", "3) ", "4) ", "5) ", "6) ", "7) ", "8) ", "9) ", "10) ", "11) ", "12) "};

// One length group's items as the run files them.
struct Group {
    std::vector<std::string_view> items;
    // Every item but the header is a word of the index's texts block, so WriteWord may copy it.
    bool fromIndex = false;
    // Words of "A" to "Z" alone filed in order: no item but the header holds ")", so only the
    // header opens a paragraph of the flowed list.
    bool plain = false;
    std::size_t header = 0;  // the header's place among the items
};

// What one run needs apart from its results, kept from run to run so that a keystroke allocates
// little.
struct Scratch {
    std::vector<std::uint32_t> passed;
    Matches matches;
    std::array<Group, kLongestWord + 1> groups;
    std::vector<std::vector<Filed>> keep;  // texts made by the general filing
};

}  // namespace

void PrepareAnagrams(const WordList& dictionary) {
    IndexFor(dictionary);
}

AnagramLists FindAnagrams(std::string_view letters, bool byLastLetter, const WordList& dictionary,
                          WordListSet& lists) {
    AnagramLists result;
    FindAnagrams(letters, byLastLetter, dictionary, lists, result);
    return result;
}

void FindAnagrams(std::string_view letters, bool byLastLetter, const WordList& dictionary,
                  WordListSet& lists, AnagramLists& result) {
    const AnagramIndex& index = IndexFor(dictionary);
    const Pool pool(letters);
    const std::size_t longest = std::min<std::size_t>(kLongestWord, pool.text.size());

    thread_local Scratch scratch;
    scratch.keep.clear();
    bool lineBreaks = false;
    std::size_t groupedSize = 0;
    std::size_t flowedSize = 0;
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
        Matches& m = scratch.matches;
        m.words.assign(1, std::string_view());
        m.allPlain = true;
        m.lineBreaks = false;
        if (static_cast<std::size_t>(length) <= longest) {
            Match(pool, index.byLength[static_cast<std::size_t>(length)], scratch.passed, m);
        }
        const auto words = std::span<const std::string_view>(m.words).subspan(1);
        Group& group = scratch.groups[length];
        group.items.clear();
        const std::string_view header = kHeaders[length];
        group.fromIndex = index.ordered && (m.allPlain || !byLastLetter);
        group.plain = m.allPlain && group.fromIndex;
        if (group.plain && !byLastLetter) {
            // Words of letters alone sort after the header, which begins with a digit: the
            // matches as they stand, with the header in their first slot.
            m.words[0] = header;
            std::swap(group.items, m.words);
            group.header = 0;
        } else if (group.fromIndex) {
            group.header = FileInOrder(header, words, byLastLetter, group.items);
        } else {
            FileInGeneral(header, words, byLastLetter, scratch.keep.emplace_back(), group.items);
        }
        lineBreaks = lineBreaks || m.lineBreaks;
        std::size_t itemsSize = header.size();
        if (group.fromIndex) {
            itemsSize += static_cast<std::size_t>(length) * (group.items.size() - 1);
        } else {
            itemsSize = 0;
            for (const std::string_view item : group.items)
                itemsSize += item.size();
        }
        // Each item and an empty line, ended by CR LF; in the flowed list each followed by two
        // blanks instead, and the header line led by two line breaks.
        groupedSize += itemsSize + 2 * group.items.size() + 2;
        flowedSize += itemsSize + 2 * group.items.size() + 2 + 4;
        if (!group.plain) {
            for (const std::string_view item : group.items)
                flowedSize += HoldsParenthesis(item) ? 4 : 0;
            flowedSize -= 4;
        }
        lists[length].Assign(group.items, !byLastLetter);
    }

    // The texts run to some 100,000 characters for a long pool: each is sized first, then written,
    // with room at the end for the last fixed-size move.
    result.grouped.resize(groupedSize + kWordMove);
    if (!lineBreaks) result.flowed.resize(flowedSize + kWordMove);
    char* grouped = result.grouped.data();
    char* flowed = result.flowed.data();
    std::size_t lineCount = 0;
    for (int length = kShortestWord; length <= kLongestWord; ++length) {
        const Group& group = scratch.groups[length];
        const std::span<const std::string_view> items = group.items;
        if (group.plain && !lineBreaks) {
            // The header, then words of one length from the index: both lists in one pass.
            const auto n = static_cast<std::size_t>(length);
            grouped = WriteFixed(Write(grouped, items[0]), "\r\n");
            flowed = WriteFixed(Write(WriteFixed(flowed, "\r\n\r\n"), items[0]), "  ");
            for (const std::string_view word : items.subspan(1)) {
                std::memcpy(grouped, word.data(), kWordMove);
                std::memcpy(grouped + n, "\r\n", 2);
                grouped += n + 2;
                std::memcpy(flowed, word.data(), kWordMove);
                std::memcpy(flowed + n, "  ", 2);
                flowed += n + 2;
            }
        } else {
            for (std::size_t j = 0; j < items.size(); ++j) {
                const std::string_view item = items[j];
                const bool wide = group.fromIndex && j != group.header;
                grouped =
                    WriteFixed(wide ? WriteWord(grouped, item) : Write(grouped, item), "\r\n");
                if (lineBreaks) continue;
                if (group.plain ? j == group.header : HoldsParenthesis(item)) {
                    flowed = WriteFixed(flowed, "\r\n\r\n");
                }
                flowed = WriteFixed(wide ? WriteWord(flowed, item) : Write(flowed, item), "  ");
            }
        }
        grouped = WriteFixed(grouped, "\r\n");
        if (!lineBreaks) flowed = WriteFixed(flowed, "  ");
        lineCount += items.size() + 1;
    }
    result.grouped.resize(groupedSize);
    result.flowed.resize(flowedSize);

    if (lineBreaks) {
        // A word holds a line break of its own: the lines are read back from the text.
        flowedSize = 0;
        lineCount = 0;
        ForEachLine(result.grouped, [&](std::string_view line) {
            ++lineCount;
            flowedSize += (HoldsParenthesis(line) ? 4 : 0) + line.size() + 2;
        });
        result.flowed.resize(flowedSize);
        flowed = result.flowed.data();
        ForEachLine(result.grouped, [&](std::string_view line) {
            if (HoldsParenthesis(line)) flowed = WriteFixed(flowed, "\r\n\r\n");
            flowed = WriteFixed(Write(flowed, line), "  ");
        });
    }
    result.total = "Total= " + std::to_string(lineCount);
}

// --- Word search -------------------------------------------------------------------------------

std::optional<WordsFound> PatternSearch(std::string_view pattern, const WordList& dictionary) {
    const std::string_view p = ShortText(pattern, kShortTextLimit);
    if (p.size() < 2) return std::nullopt;
    WordsFound found;
    for (const std::string& entry : dictionary.Items()) {
        const std::string_view w = ShortText(entry, kShortTextLimit);
        if (w.size() != p.size()) continue;
        bool match = true;
        for (std::size_t i = 0; i < p.size() && match; ++i)
            match = p[i] == '?' || p[i] == w[i];
        if (match) found.push_back(w);
    }
    return found;
}

std::optional<WordsFound> FragmentSearch(std::string_view fragment, int option,
                                         const WordList& dictionary) {
    const std::string_view f = ShortText(fragment, kShortTextLimit);
    if (f.size() < 2) return std::nullopt;
    WordsFound found;
    if (option != kEndsWith && option != kInsideNotFirst && option != kBeginsWith) return found;
    for (const std::string& entry : dictionary.Items()) {
        const std::string_view w = ShortText(entry, kShortTextLimit);
        bool match = false;
        switch (option) {
            case kEndsWith:  // the last character first: most entries end otherwise
                match = w.size() >= f.size() && w.back() == f.back() && w.ends_with(f);
                break;
            case kInsideNotFirst: {
                const std::size_t at = w.find(f);
                match = at != std::string_view::npos && at > 0;
                break;
            }
            default:
                match = w.size() > f.size() && w.front() == f.front() && w.starts_with(f);
                break;
        }
        if (match) found.push_back(w);
    }
    return found;
}

std::string LinesText(const WordsFound& words) {
    std::size_t size = 0;
    for (const std::string_view w : words)
        size += w.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string_view w : words) {
        text += w;
        text += "\r\n";
    }
    return text;
}

}  // namespace quorvel
