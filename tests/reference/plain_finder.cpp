// The plain anagram finder.
#include "plain_finder.h"
#include "lines.h"
#include "plain_word_list.h"

#include <string>

namespace quorvel::reference {

AnagramLists PlainFindAnagrams(std::string_view letters, bool byLastLetter,
                               const WordList& dictionary, WordListSet& lists) {
    constexpr int kFirst = WordListSet::kFirstGroup;
    constexpr int kLast = WordListSet::kLastGroup;
    // The groups are kept between runs, and a run by last letter leaves them unsorted, so the flag
    // is set again before anything is added.
    for (int n = kFirst; n <= kLast; ++n) {
        Clear(lists[n]);
        lists[n].SetSorted(true);
        Add(lists[n], std::to_string(n) + ") ");
    }
    // Letters past the 25th play no part.
    const std::string pool(letters.substr(0, 25));

    for (int i = 0; i < dictionary.Count(); ++i) {
        const std::string item = Get(dictionary, i);
        const int length = static_cast<int>(item.size());
        if (length < kFirst || length > kLast || static_cast<int>(pool.size()) < length) continue;
        std::string work = pool;
        bool spelled = true;
        for (const char ch : item) {
            const std::size_t at = work.find(ch);
            if (at == std::string::npos) {
                spelled = false;
                break;
            }
            // Blanks the letter used, so that an item with two A's needs two in the pool.
            work[at] = '\0';
        }
        if (!spelled) continue;
        if (byLastLetter && static_cast<unsigned char>(item[0]) > 0x39) {
            // The key is the last letter and then the first: CAT is filed as TCCAT. Items that
            // start with a digit or a lower code are filed as themselves.
            Add(lists[length], std::string(1, item.back()) + item.front() + item);
        } else {
            Add(lists[length], item);
        }
    }

    if (byLastLetter) {
        for (int n = kFirst; n <= kLast; ++n) {
            // Sorting goes off before the keys are cut away, so that the words stay in the order
            // their keys gave them.
            lists[n].SetSorted(false);
            // In group n a word filed under its key is two characters longer than n; the header
            // and the words filed as themselves are not.
            for (int j = 0; j < lists[n].Count(); ++j) {
                const std::string filed = Get(lists[n], j);
                if (static_cast<int>(filed.size()) == n + 2) Put(lists[n], j, filed.substr(2));
            }
        }
    }

    AnagramLists result;
    for (int n = kFirst; n <= kLast; ++n)
        result.grouped += lists[n].Text() + "\r\n";
    int lines = 0;
    ForEachLine(result.grouped, [&](std::string_view line) {
        // The total counts every line handed over, the group headers included, not the words
        // alone.
        ++lines;
        // A bracket marks a header, which starts a new paragraph in the flowed text.
        if (line.find(')') != std::string_view::npos) result.flowed += "\r\n\r\n";
        result.flowed += line;
        result.flowed += "  ";
    });
    result.total = "Total= " + std::to_string(lines);
    return result;
}

}  // namespace quorvel::reference
