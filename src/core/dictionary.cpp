// The twelve word lists and the loads of the dictionary.
#include "dictionary.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lines.h"
#include "sorted_load.h"
#include "text_encoding.h"

namespace quorvel {
std::string WordsEntered(const WordList& dictionary) {
    return std::to_string(dictionary.Count()) + " words were entered";
}

const WordList& WordListSet::operator[](int slot) const {
    if (!Exists(slot))
        throw std::logic_error("Word list " + std::to_string(slot) + " does not exist");
    return *lists_[slot];
}

WordList& WordListSet::operator[](int slot) {
    return const_cast<WordList&>(std::as_const(*this)[slot]);
}

void CreateWordLists(WordListSet& lists) {
    for (int n = WordListSet::kFirstGroup; n <= WordListSet::kLastGroup; ++n) {
        auto group = std::make_unique<WordList>();
        group->SetSorted(true);
        group->SetDuplicates(Duplicates::Accept);
        lists.lists_[n] = std::move(group);
    }
    lists.lists_[WordListSet::kDictionary] = std::make_unique<WordList>();
}

void FreeWordLists(WordListSet& lists) noexcept {
    for (int n = WordListSet::kFirstGroup; n <= WordListSet::kLastGroup; ++n)
        lists.lists_[n].reset();
    lists.lists_[WordListSet::kDictionary].reset();
}

void LoadBuiltInWords(WordList& dictionary, const ResourceLookup& resources) {
    ReplaceWords(dictionary, BuiltInWordsText(resources));
}

bool HoldsWords(std::string_view text) {
    return TextBeforeNul(text).find_first_not_of("\r\n") != std::string_view::npos;
}

void ReplaceWords(WordList& dictionary, std::string_view text) {
    // The new list is built apart and moved in at the end, so a failure part way (memory) leaves
    // the old dictionary whole.
    WordList words;
    words.SetDuplicates(dictionary.DuplicatesPolicy());
    words.Assign(UpperCaseSortedLines(text), true);
    dictionary = std::move(words);
}

std::string LoadDictionaryFile(WordList& dictionary, const std::string& path) {
    // The file is read and decoded whole before the dictionary is touched, as the clipboard's text
    // is taken first.
    ReplaceWords(dictionary, ReadWordListFile(path));
    return WordsEntered(dictionary);
}

}  // namespace quorvel
