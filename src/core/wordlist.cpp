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
    text = TextBeforeNul(text);
    if (sorted_) {
        Clear();
        ForEachLine(text, [this](std::string_view line) { Add(std::string(line)); });
        return;
    }
    // Unsorted: every line is appended, so the new items can be built apart and swapped in, which
    // leaves the list as it was should memory run out half way.
    ItemVector lines;
    lines.reserve(LineCount(text));
    ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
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
