// WordList, the container of every list of words.
#include "wordlist.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "lines.h"
#include "word_order.h"

namespace quorvel {
namespace {

bool Before(const std::string& a, const std::string& b) {
    return CompareWords(a, b) < 0;
}

void SortWords(WordList::ItemVector& items) {
    std::sort(items.begin(), items.end(), Before);
}

// An item enters a list only without CR, LF and NUL.
[[maybe_unused]] bool FitsInAList(std::string_view item) {
    return item.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

void WordList::SetSorted(bool sorted) {
    if (sorted == sorted_) return;
    if (sorted) SortWords(items_);
    sorted_ = sorted;
}

std::string WordList::Text() const {
    return CrLfLines(items_);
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
