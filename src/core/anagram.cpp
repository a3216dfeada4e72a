// The anagram finder: the matching of a pool against the word index into the length groups, and
// the texts of the groups.
#include "anagram.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "lines.h"
#include "query_rules.h"
#include "word_order.h"

namespace quorvel {
namespace {

constexpr std::size_t kShortestWord = WordListSet::kFirstGroup;
constexpr std::size_t kLongestWord = WordListSet::kLastGroup;

}  // namespace

// --- Step 2: the pool matched into the length groups -----------------------------------------

namespace {

struct Pool {
    std::string_view text;
    std::array<std::uint8_t, 256> counts{};
    std::uint64_t letterSet;

    explicit Pool(std::string_view letters)
        : text(letters.substr(0, std::min(letters.size(), kLetterPoolLimit))),
          letterSet(LetterSetOf(text)) {
        for (const char ch : text)
            ++counts[static_cast<unsigned char>(ch)];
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

    // Any other word: take each character's first occurrence in a working copy of the pool and
    // blank it out with NUL, which no word holds, so that it serves once.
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

// The letter sets rule out most words. The first pass keeps the index of every word that passes
// them, without a branch per word (about a quarter of the words pass for a long pool, in no
// pattern a branch predictor could follow); the second settles the words that need more: those
// that repeat a letter the pool repeats too, and those with characters besides "A" to "Z". Leaves
// the words the pool spells in `words`, in word order, each as often as the dictionary lists it,
// and tells whether all of them are of "A" to "Z" alone.
bool Match(const Pool& pool, const WordIndex::SameLength& same, RankScratch& scratch,
           std::vector<std::string_view>& words) {
    constexpr std::uint64_t kNotPlain = letter_set::kOtherLetter | letter_set::kNotLetter;
    std::uint32_t* const passed = scratch.Room(same.count);
    const std::uint64_t missing = ~pool.letterSet;
    std::size_t n = 0;
    for (std::size_t i = 0; i < same.count; ++i) {
        passed[n] = static_cast<std::uint32_t>(i);
        n += (same.letterSets[i] & missing) == 0 ? 1 : 0;
    }
    bool allPlain = true;
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t i = passed[k];
        const std::string_view word = same.Text(i);
        const std::uint64_t set = same.letterSets[i];
        if ((set & kNotPlain) != 0) {
            if (!pool.Spells(word)) continue;
            allPlain = false;
        } else if ((set >> letter_set::kRepeatedShift) != 0 && !pool.HoldsEnough(word)) {
            continue;
        }
        words.insert(words.end(), same.Copies(i), word);
    }
    return allPlain;
}

// A group's items are what adding the header and then each word, in dictionary order, to a sorted
// list that accepts duplicates leaves: word order, and among equal texts the one added last first.
// By last letter a word is filed under a key, its last character, its first character and itself,
// unless its first character is "9" or lower; then the keys are taken off again.
bool KeyedByLastLetter(std::string_view word) {
    return static_cast<unsigned char>(word.front()) > static_cast<unsigned char>('9');
}

// Words taken in order from an ordered index, not by last letter, after a free first slot: those
// up to the header's place move up one, and the header takes the slot left free. Words of "A" to
// "Z" alone all come after it, so then none moves.
void FileInOrder(std::string_view header, std::vector<std::string_view>& slotAndWords) {
    std::size_t place = 0;
    while (place + 1 < slotAndWords.size() && CompareWords(slotAndWords[place + 1], header) <= 0) {
        slotAndWords[place] = slotAndWords[place + 1];
        ++place;
    }
    slotAndWords[place] = header;
}

// Words of "A" to "Z" alone taken in order from an ordered index, by last letter: their keys
// begin with a letter, so the header leads, and the keys sort by their bytes (by last letter, then
// first letter, then the word), which a stable bucketing of words already in order gives.
void FileInOrderByLastLetter(std::string_view header, std::span<const std::string_view> words,
                             std::vector<std::string_view>& items) {
    std::array<std::uint32_t, 26 * 26 + 1> start{};
    const auto bucket = [](std::string_view w) {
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
}

// Any words from any dictionary: reversing the order of adding and sorting stably gives the
// order. The items point into `filed`, which holds the keys.
using Filed = AnagramScratch::Filed;

void FileInGeneral(std::string_view header, std::span<const std::string_view> words,
                   bool byLastLetter, std::vector<Filed>& filed,
                   std::vector<std::string_view>& items) {
    filed.reserve(words.size() + 1);
    filed.assign(1, Filed{std::string(header)});
    for (const std::string_view word : words) {
        Filed& f = filed.emplace_back();
        f.keyed = byLastLetter && KeyedByLastLetter(word);
        if (f.keyed) f.text = {word.back(), word.front()};
        f.text += word;
    }
    std::reverse(filed.begin(), filed.end());
    std::stable_sort(filed.begin(), filed.end(), [](const Filed& a, const Filed& b) {
        return CompareWords(a.text, b.text) < 0;
    });
    items.clear();
    for (const Filed& f : filed)
        items.push_back(std::string_view(f.text).substr(f.keyed ? 2 : 0));
}

}  // namespace

void FileAnagrams(std::string_view pool, bool byLastLetter, const WordIndex& index,
                  WordListSet& lists, AnagramScratch& scratch) {
    static constexpr std::array<std::string_view, kLongestWord + 1> kHeaders = {
        "", "", "2) ", "3) ", "4) ", "5) ", "6) ", "7) ", "8) ", "9) ", "10) ", "11) ", "12) "};
    const Pool letters(pool);
    auto& [passed, words, items, filed] = scratch;
    for (std::size_t length = kShortestWord; length <= kLongestWord; ++length) {
        // The words after a first slot, left free for the header.
        words.assign(1, std::string_view());
        bool allPlain = true;
        const WordIndex::SameLength* same = index.WordsOfLength(length);
        if (length <= letters.text.size() && same != nullptr)
            allPlain = Match(letters, *same, passed, words);
        const std::string_view header = kHeaders[length];
        const auto matched = std::span<const std::string_view>(words).subspan(1);
        if (index.Ordered() && !byLastLetter) {
            FileInOrder(header, words);
            lists[static_cast<int>(length)].Assign(words, true);
            continue;
        }
        if (index.Ordered() && allPlain) {
            FileInOrderByLastLetter(header, matched, items);
        } else {
            FileInGeneral(header, matched, byLastLetter, filed, items);
        }
        lists[static_cast<int>(length)].Assign(items, !byLastLetter);
    }
}

// --- Step 3: the texts -----------------------------------------------------------------------

namespace {

char* Write(char* out, std::string_view text) {
    // An empty text may be a view with no storage at all, and memcpy must not be given a null
    // pointer even for no bytes.
    if (text.empty()) return out;
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Writes the grouped list into `grouped` and gives its number of lines.
std::size_t WriteGrouped(const WordListSet& lists, std::string& grouped) {
    std::size_t size = 0;
    std::size_t lines = 0;
    for (int n = WordListSet::kFirstGroup; n <= WordListSet::kLastGroup; ++n) {
        for (const std::string& item : lists[n].Items())
            size += item.size() + 2;
        size += 2;
        lines += static_cast<std::size_t>(lists[n].Count()) + 1;
    }
    // The storage is kept from run to run: one reserve, and none once it has grown.
    grouped.clear();
    grouped.reserve(size);
    for (int n = WordListSet::kFirstGroup; n <= WordListSet::kLastGroup; ++n) {
        AppendCrLfLines(lists[n].Items(), grouped);
        grouped += "\r\n";  // the empty line after each group
    }
    return lines;
}

// The flowed list is the grouped list with every line break turned into two blanks (no item holds
// a line break of its own), and two line breaks put before every line that holds ")": the headers,
// and any word with one.
void WriteFlowed(std::string_view grouped, std::string& flowed) {
    std::vector<std::size_t> opening;  // where the lines that open a paragraph begin
    for (std::size_t at = grouped.find(')'); at != grouped.npos;
         at = grouped.find(')', grouped.find('\n', at))) {
        const std::size_t lineStart = grouped.rfind('\n', at);
        opening.push_back(lineStart == grouped.npos ? 0 : lineStart + 1);
    }
    flowed.resize(grouped.size() + 4 * opening.size());
    char* out = flowed.data();
    std::size_t from = 0;
    opening.push_back(grouped.size());
    for (const std::size_t to : opening) {
        out = std::transform(grouped.begin() + from, grouped.begin() + to, out,
                             [](char c) { return c == '\r' || c == '\n' ? ' ' : c; });
        if (to != grouped.size()) out = Write(out, "\r\n\r\n");
        from = to;
    }
}

}  // namespace

void WriteAnagramLists(const WordListSet& lists, AnagramLists& into) {
    into.total = AnagramTotal(WriteGrouped(lists, into.grouped));
    WriteFlowed(into.grouped, into.flowed);
}

void FindAnagrams(std::string_view pool, bool byLastLetter, const WordIndex& index,
                  WordListSet& lists, AnagramLists& into) {
    AnagramScratch scratch;
    FileAnagrams(pool, byLastLetter, index, lists, scratch);
    WriteAnagramLists(lists, into);
}

AnagramLists FindAnagrams(std::string_view pool, bool byLastLetter, const WordIndex& index,
                          WordListSet& lists) {
    AnagramLists into;
    FindAnagrams(pool, byLastLetter, index, lists, into);
    return into;
}

}  // namespace quorvel
