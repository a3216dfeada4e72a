// A word list's item by item operations over WordList's public face.
#include "plain_word_list.h"

#include <utility>

#include "lines.h"
#include "word_order.h"

namespace quorvel::reference {
namespace {

void CheckIndex(const WordList& list, int index) {
    if (index < 0 || index >= list.Count())
        throw WordListError("List index out of bounds (" + std::to_string(index) + ")");
}

FindResult FindIn(std::span<const std::string> items, std::string_view text, Duplicates policy) {
    int low = 0;
    int high = static_cast<int>(items.size()) - 1;
    bool found = false;
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const int c = CompareWords(items[static_cast<std::size_t>(mid)], text);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                // Under Ignore any equal item will do; under Accept go on to the first of them.
                if (policy != Duplicates::Accept) low = mid;
            }
        }
    }
    return {found, low};
}

// Puts `text` in its place in word order, as Add does on a sorted list; returns its index.
int InsertInOrder(WordList::ItemVector& items, std::string text, Duplicates policy) {
    const FindResult place = FindIn(items, text, policy);
    if (place.found && policy == Duplicates::Ignore) return place.index;
    items.insert(items.begin() + place.index, std::move(text));
    return place.index;
}

}  // namespace

const std::string& Get(const WordList& list, int index) {
    CheckIndex(list, index);
    return list.Items()[static_cast<std::size_t>(index)];
}

void Put(WordList& list, int index, std::string text) {
    if (list.Sorted()) throw WordListError("Operation not allowed on sorted string list");
    CheckIndex(list, index);
    WordList::ItemVector items = list.TakeItems();
    items[static_cast<std::size_t>(index)] = std::move(text);
    list.Assign(std::move(items), false);
}

int Add(WordList& list, std::string text) {
    WordList::ItemVector items = list.TakeItems();
    int index = static_cast<int>(items.size());
    if (list.Sorted()) {
        index = InsertInOrder(items, std::move(text), list.DuplicatesPolicy());
    } else {
        items.push_back(std::move(text));
    }
    list.Assign(std::move(items), list.Sorted());
    return index;
}

FindResult Find(const WordList& list, std::string_view text) {
    return FindIn(list.Items(), text, list.DuplicatesPolicy());
}

void Clear(WordList& list) {
    list.Assign(WordList::ItemVector(), list.Sorted());
}

void SetText(WordList& list, std::string_view text) {
    text = TextBeforeNul(text);
    // The new items are built apart and assigned at once, which leaves the list as it was should
    // memory run out half way.
    WordList::ItemVector items;
    if (list.Sorted()) {
        ForEachLine(text, [&](std::string_view line) {
            InsertInOrder(items, std::string(line), list.DuplicatesPolicy());
        });
    } else {
        items.reserve(LineCount(text));
        ForEachLine(text, [&items](std::string_view line) { items.emplace_back(line); });
    }
    list.Assign(std::move(items), list.Sorted());
}

void LoadFromBytes(WordList& list, std::span<const char> block) {
    SetText(list, {block.data(), block.size()});
}

}  // namespace quorvel::reference
