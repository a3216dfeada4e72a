// The pattern and fragment searches against plain searches written out character by character, for
// any input, any option and any entries (long ones, empty ones and "?" included). CR, LF and NUL,
// which no entry holds, become other bytes, in the input too, since entries are made of it. The
// searches over a word index are checked against those over the items of the same distinct words.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "plain_word_games.h"
#include "plain_word_list.h"
#include "word_index.h"
#include "word_search.h"
#include "wordlist.h"

namespace {

using namespace quorvel;
using namespace quorvel::fuzz;

// The indexes of the entries found.
using Found = std::vector<int>;

std::string Short(const std::string& text) {
    std::string s;
    for (std::size_t i = 0; i < text.size() && i < 255; ++i)
        s += text[i];
    return s;
}

bool SameAt(const std::string& w, std::size_t from, const std::string& f) {
    for (std::size_t j = 0; j < f.size(); ++j) {
        if (w[from + j] != f[j]) return false;
    }
    return true;
}

std::optional<Found> PlainPattern(const std::string& pattern, const WordList& dictionary) {
    const std::string p = Short(pattern);
    if (p.size() < 2) return std::nullopt;
    Found found;
    for (int i = 0; i < dictionary.Count(); ++i) {
        const std::string w = Short(reference::Get(dictionary, i));
        if (w.size() != p.size()) continue;
        bool match = true;
        for (std::size_t j = 0; j < p.size(); ++j) {
            if (p[j] != '?' && p[j] != w[j]) match = false;
        }
        if (match) found.push_back(i);
    }
    return found;
}

std::optional<Found> PlainFragment(const std::string& fragment, int option,
                                   const WordList& dictionary) {
    const std::string f = Short(fragment);
    const std::size_t m = f.size();
    if (m < 2) return std::nullopt;
    Found found;
    if (option < 0 || option > 2) return found;
    for (int i = 0; i < dictionary.Count(); ++i) {
        const std::string w = Short(reference::Get(dictionary, i));
        const std::size_t n = w.size();
        bool match = false;
        if (option == 0) {
            match = n >= m && SameAt(w, n - m, f);
        } else if (option == 1) {
            std::size_t first = 0;
            while (first + m <= n && !SameAt(w, first, f))
                ++first;
            match = first + m <= n && first >= 1;
        } else {
            match = n > m && SameAt(w, 0, f);
        }
        if (match) found.push_back(i);
    }
    return found;
}

void CheckSame(const std::optional<WordsFound>& got, const std::optional<Found>& expected,
               const WordList& dictionary) {
    Check(got.has_value() == expected.has_value(), "run and not run agree");
    if (!got) return;
    Check(got->size() == expected->size(), "the same number of entries found");
    std::string lines;
    for (std::size_t k = 0; k < got->size(); ++k) {
        const std::string& entry = reference::Get(dictionary, (*expected)[k]);
        Check((*got)[k] == Short(entry), "the same entries, cut at 255, in dictionary order");
        Check((*got)[k].data() == entry.data(), "an entry found points into the dictionary");
        lines += Short(entry) + "\r\n";
    }
    Check(LinesText(*got) == lines, "LinesText ends every entry with CR LF");
}

// Over a dictionary of distinct words in word order, none longer than 255 characters, the search
// over its word index finds the same texts as the one over its items.
void CheckOverIndex(const std::optional<WordSearch>& search, const WordList& dictionary) {
    if (!search) return;
    std::vector<std::string_view> words;
    const std::vector<std::string> distinct = reference::PlainDistinctWords(dictionary);
    for (const std::string& word : distinct)
        if (word.size() <= 255) words.push_back(word);
    WordList distinctWords;
    distinctWords.Assign(words, true);
    const WordIndex index(distinctWords);
    const WordsFound overItems = search->Run(distinctWords);
    const WordsFound overIndex = search->RunOverIndex(index);
    Check(std::equal(overItems.begin(), overItems.end(), overIndex.begin(), overIndex.end()),
          "the search over the word index finds what the one over the items finds");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string input = AsItem(in.ConsumeRandomLengthString(300));
    const int option = in.ConsumeIntegralInRange(-1, 3);
    // The kinds by the index of their radio item; any other index is no item chosen.
    constexpr FragmentKind kKinds[] = {FragmentKind::EndsWith, FragmentKind::InsideNotFirst,
                                       FragmentKind::BeginsWith};
    const std::optional<FragmentKind> kind =
        option >= 0 && option <= 2 ? std::optional(kKinds[option]) : std::nullopt;
    WordList dictionary;
    while (in.remaining_bytes() > 0 && dictionary.Count() < 100)
        reference::Add(dictionary, AsItem(in.ConsumeRandomLengthString(300)));
    // Entries made from the input itself, so that matches are common: the input, and the input
    // around the first entries.
    reference::Add(dictionary, input);
    for (int i = 0, n = std::min(dictionary.Count(), 4); i < n; ++i) {
        const std::string entry = reference::Get(dictionary, i);
        reference::Add(dictionary, entry + input);
        reference::Add(dictionary, input + entry);
        reference::Add(dictionary, entry + input + entry);
    }
    if (in.ConsumeBool()) dictionary.SetSorted(true);

    CheckSame(PatternSearch(input, dictionary), PlainPattern(input, dictionary), dictionary);
    CheckSame(FragmentSearch(input, kind, dictionary), PlainFragment(input, option, dictionary),
              dictionary);
    CheckOverIndex(WordSearch::Pattern(input), dictionary);
    CheckOverIndex(WordSearch::Fragment(input, kind), dictionary);
    return 0;
}
