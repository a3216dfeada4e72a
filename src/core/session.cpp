// The session's lists, its loads and its runs of the anagram finder.
#include "session.h"

namespace quorvel {

void Session::CreateLists() {
    CreateWordLists(lists_);
    summary_ = AnagramSummary(Dictionary());
}

void Session::FreeLists() noexcept {
    FreeWordLists(lists_);
    summary_ = AnagramSummary();
}

void Session::LoadBuiltInWords(const ResourceLookup& resources) {
    quorvel::LoadBuiltInWords(Dictionary(), resources);
    summary_ = AnagramSummary(Dictionary());
}

void Session::ReplaceWords(std::string_view text) {
    quorvel::ReplaceWords(Dictionary(), text);
    summary_ = AnagramSummary(Dictionary());
}

std::optional<std::string> Session::LoadDictionary(Clipboard& clipboard) {
    auto message = quorvel::LoadDictionary(Dictionary(), clipboard);
    if (message) summary_ = AnagramSummary(Dictionary());
    return message;
}

std::string Session::LoadDictionaryFile(const std::string& path) {
    auto message = quorvel::LoadDictionaryFile(Dictionary(), path);
    summary_ = AnagramSummary(Dictionary());
    return message;
}

const AnagramLists& Session::FindAnagrams(std::string_view pool, bool byLastLetter) {
    FileAnagrams(pool, byLastLetter, summary_, lists_, scratch_);
    WriteAnagramLists(lists_, anagrams_);
    return anagrams_;
}

}  // namespace quorvel
