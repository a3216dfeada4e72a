// The session's lists, its loads and its runs of the anagram finder.
#include "session.h"

#include <utility>
#include <vector>

namespace quorvel {

void Session::CreateLists() {
    CreateWordLists(lists_);
    index_ = WordIndex(Dictionary());
}

void Session::FreeLists() noexcept {
    FreeWordLists(lists_);
    index_ = WordIndex();
}

void Session::LoadBuiltInWords(const ResourceLookup& resources) {
    quorvel::LoadBuiltInWords(Dictionary(), resources);
    index_ = WordIndex(Dictionary());
}

void Session::ReplaceWords(std::string_view text) {
    quorvel::ReplaceWords(Dictionary(), text);
    index_ = WordIndex(Dictionary());
}

std::optional<std::string> Session::LoadDictionary(Clipboard& clipboard) {
    auto message = quorvel::LoadDictionary(Dictionary(), clipboard);
    if (message) index_ = WordIndex(Dictionary());
    return message;
}

std::string Session::LoadDictionaryFile(const std::string& path) {
    auto message = quorvel::LoadDictionaryFile(Dictionary(), path);
    index_ = WordIndex(Dictionary());
    return message;
}

void Session::KeepUpToLevel(std::uint8_t highest) {
    const WordList& dictionary = Dictionary();
    const std::vector<std::string_view> items(dictionary.Items().begin(), dictionary.Items().end());
    // A sorted dictionary is in word order, and its levels come in one walk beside the built-in
    // list; the others look each word up.
    std::vector<std::uint8_t> levels;
    if (dictionary.Sorted()) {
        levels = BuiltInLevelsOf(items);
    } else {
        for (const std::string_view item : items)
            levels.push_back(index_.Level(*index_.Rank(item)));
    }
    WordList::ItemVector kept;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (WithinLevel(levels[i], highest)) kept.emplace_back(items[i]);
    Dictionary().Assign(std::move(kept), dictionary.Sorted());
    index_ = index_.UpToLevel(highest);
}

const AnagramLists& Session::FindAnagrams(std::string_view pool, bool byLastLetter) {
    FileAnagrams(pool, byLastLetter, index_, lists_, scratch_);
    WriteAnagramLists(lists_, anagrams_);
    return anagrams_;
}

}  // namespace quorvel
