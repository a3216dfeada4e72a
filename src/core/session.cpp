// The session's lists, its loads and its runs of the anagram finder.
#include "session.h"

#include <algorithm>
#include <cassert>
#include <utility>
#include <vector>

#include "builtin_words.h"
#include "lines.h"
#include "word_order.h"

namespace quorvel {

namespace {

#ifndef NDEBUG
// Whether the prepared built-in words are in word order and are what loading `text` gives: the
// same items (and so the same Text), and an index with the same words, letter sets and levels.
bool PreparedAgreesWith(std::string_view text) {
    const PreparedWords& prepared = PreparedBuiltInWords();
    WordList loaded;
    ReplaceWords(loaded, text);
    const WordIndex made(loaded);
    const WordIndex ready(prepared.index);
    if (loaded.Text() != prepared.text || made.Count() != ready.Count()) return false;
    for (std::size_t rank = 0; rank < made.Count(); ++rank) {
        if (made.Word(rank) != ready.Word(rank) || made.Level(rank) != ready.Level(rank) ||
            (rank > 0 && CompareWords(ready.Word(rank - 1), ready.Word(rank)) >= 0))
            return false;
    }
    const auto a = made.Lengths();
    const auto b = ready.Lengths();
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.length == y.length && x.count == y.count &&
               std::equal(x.letterSets, x.letterSets + x.count, y.letterSets) &&
               std::equal(x.ranks, x.ranks + x.count, y.ranks);
    });
}
#endif

// Whether `text` is the program's own word list, which the build prepared.
bool IsProgramsOwnList(std::string_view text) {
    const auto own = ProgramResources().FindBlock(kWordListBlock, kWordListKind);
    return own && own->data() == text.data() && own->size() == text.size();
}

}  // namespace

const WordList& Session::operator[](int slot) {
    WordList& list = lists_[slot];
    if (slot == WordListSet::kDictionary && builtInPending_) {
        // The prepared words become items only when a reader asks for them as a list.
        std::vector<std::string_view> items;
        items.reserve(index_.Count());
        ForEachLine(PreparedBuiltInWords().text,
                    [&items](std::string_view line) { items.push_back(line); });
        list.Assign(items, true);
        builtInPending_ = false;
    }
    return list;
}

std::size_t Session::WordCount() const {
    // The built-in list holds each word once, so its index counts its items.
    if (builtInPending_) return index_.Count();
    return static_cast<std::size_t>(lists_[WordListSet::kDictionary].Count());
}

WordsFound Session::Search(const WordSearch& search) const {
    // The built-in words are searched where the build put them, without making them items.
    if (builtInPending_) return search.RunOverIndex(index_);
    return search.Run(lists_[WordListSet::kDictionary]);
}

void Session::CreateLists() {
    CreateWordLists(lists_);
    builtInPending_ = false;
    index_ = WordIndex(Dictionary());
}

void Session::FreeLists() noexcept {
    FreeWordLists(lists_);
    builtInPending_ = false;
    index_ = WordIndex();
}

void Session::LoadBuiltInWords(const ResourceLookup& resources) {
    const std::string_view text = BuiltInWordsText(resources);
    if (!IsProgramsOwnList(text)) return ReplaceWords(text);
#ifndef NDEBUG
    // Checked once a process, in debug builds: the build prepared what loading the text gives.
    static const bool agrees = PreparedAgreesWith(text);
    assert(agrees);
#endif
    (void)Dictionary();  // there must be lists to load into
    index_ = WordIndex(PreparedBuiltInWords().index);
    builtInPending_ = true;
}

void Session::ReplaceWords(std::string_view text) {
    quorvel::ReplaceWords(Dictionary(), text);
    builtInPending_ = false;
    index_ = WordIndex(Dictionary());
}

std::optional<std::string> Session::LoadDictionary(Clipboard& clipboard) {
    auto message = quorvel::LoadDictionary(Dictionary(), clipboard);
    if (message) {
        builtInPending_ = false;
        index_ = WordIndex(Dictionary());
    }
    return message;
}

std::string Session::LoadDictionaryFile(const std::string& path) {
    auto message = quorvel::LoadDictionaryFile(Dictionary(), path);
    builtInPending_ = false;
    index_ = WordIndex(Dictionary());
    return message;
}

void Session::KeepUpToLevel(std::uint8_t highest) {
    const WordList& dictionary = (*this)[WordListSet::kDictionary];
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
