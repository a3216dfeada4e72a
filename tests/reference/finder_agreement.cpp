// The fast anagram finder held to the plain one.
#include "finder_agreement.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "plain_finder.h"
#include "printable.h"

namespace quorvel::reference {
namespace {

// Where two texts part, with a few characters of each from there; empty when they are the same.
std::string TextDifference(std::string_view what, std::string_view fast, std::string_view plain) {
    if (fast == plain) return {};
    // When one text is a prefix of the other, mismatch stops at the shorter one's end, and substr
    // at exactly that length gives an empty piece instead of throwing. For "abc" against "ab" the
    // place is 2, with "c" shown for the fast text and nothing for the plain one.
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(fast.begin(), fast.end(), plain.begin(), plain.end()).first - fast.begin());
    constexpr std::size_t kShown = 40;
    return std::string(what) + " differ at character " + std::to_string(at) + ": fast " +
           support::Printable(fast.substr(at, kShown)) + ", plain " +
           support::Printable(plain.substr(at, kShown));
}

std::string TextsDifference(std::string_view run, const AnagramLists& fast,
                            const AnagramLists& plain) {
    // The first difference ends the search, so the order matters: the plain finder derives the
    // total and the flowed lists from the grouped text, and a fault there is told at its root.
    for (const auto& [what, a, b] : {std::tuple{"grouped lists", &fast.grouped, &plain.grouped},
                                     {"totals", &fast.total, &plain.total},
                                     {"flowed lists", &fast.flowed, &plain.flowed}}) {
        const std::string difference = TextDifference(what, *a, *b);
        if (!difference.empty()) return std::string(run) + ": " + difference;
    }
    return {};
}

std::string GroupsDifference(const WordListSet& fast, const WordListSet& plain) {
    for (int n = WordListSet::kFirstGroup; n <= WordListSet::kLastGroup; ++n) {
        const std::string group = "length group " + std::to_string(n);
        // The flag is compared before the items, and since it has two values, naming the fast
        // group's state also tells the plain one's.
        if (fast[n].Sorted() != plain[n].Sorted()) {
            return group + (fast[n].Sorted() ? " is left sorted" : " is left unsorted") +
                   ", the plain finder's not";
        }
        // Text has every item on a line of its own, and no item holds a line break.
        const std::string difference =
            TextDifference(group + " items", fast[n].Text(), plain[n].Text());
        if (!difference.empty()) return difference;
    }
    return {};
}

}  // namespace

FinderAgreement::FinderAgreement() {
    CreateWordLists(fast_);
    CreateWordLists(plain_);
}

std::string FinderAgreement::Disagreement(std::string_view pool, bool byLastLetter,
                                          const WordList& dictionary, const WordIndex& index) {
    // Both fast runs work in fast_, so the second starts from the groups the first has just
    // filled, and GroupsDifference below sees them as the second run left them. Keep the second
    // run ahead of that comparison, and keep fast_ and plain_ fed with the same pools in the same
    // order.
    const AnagramLists fresh = FindAnagrams(pool, byLastLetter, index, fast_);
    const AnagramLists plain = PlainFindAnagrams(pool, byLastLetter, dictionary, plain_);
    FindAnagrams(pool, byLastLetter, index, fast_, reused_);
    std::string difference = TextsDifference("fresh texts", fresh, plain);
    if (difference.empty())
        difference = TextsDifference("texts kept from the last run", reused_, plain);
    if (difference.empty()) difference = GroupsDifference(fast_, plain_);
    if (difference.empty()) return {};
    return "pool " + support::Printable(pool) + (byLastLetter ? " by last letter" : "") + ": " +
           difference;
}

}  // namespace quorvel::reference
