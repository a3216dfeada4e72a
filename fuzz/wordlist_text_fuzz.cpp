// The walk over a text's lines against a plain splitter, for any block of bytes, and the lists the
// reference's SetText and LoadFromBytes build of it: unsorted, sorted under both duplicate
// policies, and back through Text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "lines.h"
#include "plain_word_list.h"
#include "word_order.h"
#include "wordlist.h"

namespace {

using namespace quorvel;
using namespace quorvel::fuzz;

bool Before(const std::string& a, const std::string& b) {
    return CompareWords(a, b) < 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const char> block(reinterpret_cast<const char*>(data), size);
    const std::string_view text(block.data(), block.size());
    const Items lines = PlainLines(text);

    Items walked;
    ForEachLine(TextBeforeNul(text),
                [&walked](std::string_view line) { walked.emplace_back(line); });
    Check(walked == lines, "ForEachLine gives the lines up to a NUL in text order");

    // Unsorted, whatever the policy: every line in text order; what was there before goes.
    WordList unsorted;
    reference::Add(unsorted, "LEFT OVER");
    reference::LoadFromBytes(unsorted, block);
    Check(ItemsOf(unsorted) == lines, "LoadFromBytes gives the lines in text order");
    WordList accepting;
    accepting.SetDuplicates(Duplicates::Accept);
    reference::SetText(accepting, text);
    Check(ItemsOf(accepting) == lines, "SetText gives the lines in text order");

    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\r\n";
    Check(unsorted.Text() == joined, "Text ends every item with CR LF");
    WordList again;
    reference::SetText(again, unsorted.Text());
    Check(ItemsOf(again) == lines, "splitting the join gives the items again");

    // Sorted under Accept: each line goes in ahead of the items equal to it, so equal lines stand
    // in the reverse of their text order.
    Items expected(lines.rbegin(), lines.rend());
    std::stable_sort(expected.begin(), expected.end(), Before);
    WordList sortedAccepting;
    sortedAccepting.SetDuplicates(Duplicates::Accept);
    sortedAccepting.SetSorted(true);
    reference::Add(sortedAccepting, "LEFT OVER");
    reference::SetText(sortedAccepting, text);
    Check(sortedAccepting.Sorted(), "SetText keeps the list sorted");
    Check(ItemsOf(sortedAccepting) == expected, "sorted under Accept: all lines, equals reversed");

    // Sorted under Ignore: the first of each set of equal lines, in word order.
    std::set<std::string, decltype(&Before)> firsts(&Before);
    for (const std::string& line : lines)
        firsts.insert(line);
    WordList sortedIgnoring;
    sortedIgnoring.SetSorted(true);
    reference::SetText(sortedIgnoring, text);
    Check(ItemsOf(sortedIgnoring) == Items(firsts.begin(), firsts.end()),
          "sorted under Ignore: the first of each set of equal lines");
    return 0;
}
