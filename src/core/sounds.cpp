// The pronouncing dictionary read whole at the first lookup; its lines kept as places in the text,
// found by word and by reading through two hash tables made in the same pass.
#include "sounds.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "file_bytes.h"
#include "query_rules.h"

namespace quorvel {
namespace {

// Where Debian's pocketsphinx-en-us puts it.
constexpr const char* kDebianFolder = "/usr/share/pocketsphinx/model/en-us";

// FNV-1a over the key's bytes, the word's in lower case (the dictionary's own case).
std::uint64_t HashOf(std::string_view key) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const char c : key)
        hash = (hash ^ LowerCaseLatin1(static_cast<unsigned char>(c))) * 0x100000001B3u;
    return hash;
}

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return LowerCaseLatin1(static_cast<unsigned char>(x)) ==
                      LowerCaseLatin1(static_cast<unsigned char>(y));
           });
}

// A word without the number of its reading: "read(2)" is "read".
std::string_view WithoutReadingNumber(std::string_view word) {
    if (word.size() > 2 && word.back() == ')') {
        const std::size_t open = word.rfind('(');
        if (open != std::string_view::npos && open > 0) return word.substr(0, open);
    }
    return word;
}

std::string_view TrimmedRight(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string PronunciationsDirectory() {
    const char* set = std::getenv("QUORVEL_CMUDICT_DIR");
    return set != nullptr && *set != '\0' ? set : kDebianFolder;
}

Pronunciations::Pronunciations(std::string directory) : directory_(std::move(directory)) {}

void Pronunciations::Load() {
    const std::string missing =
        "homophones need the CMU pronouncing dictionary (the Debian package pocketsphinx-en-us), "
        "which is not in " +
        directory_;
    if (missing_) throw PronunciationsMissing(missing);
    try {
        text_ = ReadFileBytes(directory_ + '/' + std::string(kPronunciationsFile));
    } catch (const FileError&) {
        missing_ = true;
        throw PronunciationsMissing(missing);
    }
    Index();
    loaded_ = true;
}

// One entry a line that holds a word and a reading; other lines are passed over.
void Pronunciations::Index() {
    const std::string_view text = text_;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = TrimmedRight(text.substr(at, end - at));
        const std::size_t blank = line.find(' ');
        if (blank != std::string_view::npos && blank > 0 && line.size() < 0xFFFF) {
            const std::string_view word = WithoutReadingNumber(line.substr(0, blank));
            const std::size_t reading = line.find_first_not_of(' ', blank);
            if (reading != std::string_view::npos) {
                entries_.push_back({static_cast<std::uint32_t>(at),
                                    static_cast<std::uint32_t>(at + reading),
                                    static_cast<std::uint16_t>(word.size()),
                                    static_cast<std::uint16_t>(line.size() - reading)});
            }
        }
        at = end + 1;
    }
    const std::size_t size = std::bit_ceil(2 * entries_.size() + 2);
    for (Table* table : {&byWord_, &byReading_}) {
        table->slots.assign(size, 0);
        table->mask = size - 1;
    }
    for (std::uint32_t e = 0; e < entries_.size(); ++e) {
        Put(byWord_, HashOf(WordOf(entries_[e])), e);
        Put(byReading_, HashOf(ReadingOf(entries_[e])), e);
    }
}

void Pronunciations::Put(Table& table, std::uint64_t hash, std::uint32_t entry) {
    std::size_t at = static_cast<std::size_t>(hash) & table.mask;
    while (table.slots[at] != 0)
        at = (at + 1) & table.mask;
    table.slots[at] = entry + 1;
}

// The entries whose key (keyOf) is `key`, in the dictionary's order.
template <typename KeyOf>
std::vector<std::uint32_t> Pronunciations::Find(const Table& table, std::string_view key,
                                                KeyOf keyOf) const {
    std::vector<std::uint32_t> found;
    for (std::size_t at = static_cast<std::size_t>(HashOf(key)) & table.mask; table.slots[at] != 0;
         at = (at + 1) & table.mask) {
        const std::uint32_t e = table.slots[at] - 1;
        if (SameWord((this->*keyOf)(entries_[e]), key)) found.push_back(e);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> Pronunciations::SoundsLike(std::string_view word) {
    if (!loaded_) Load();
    std::vector<std::uint32_t> alike;
    for (const std::uint32_t e : Find(byWord_, word, &Pronunciations::WordOf)) {
        for (const std::uint32_t other :
             Find(byReading_, ReadingOf(entries_[e]), &Pronunciations::ReadingOf)) {
            if (!SameWord(WordOf(entries_[other]), word)) alike.push_back(other);
        }
    }
    std::sort(alike.begin(), alike.end());
    std::vector<std::string> words;
    for (const std::uint32_t e : alike) {
        std::string shown = UpperCaseLatin1(WordOf(entries_[e]));
        if (std::find(words.begin(), words.end(), shown) == words.end())
            words.push_back(std::move(shown));
    }
    return words;
}

}  // namespace quorvel
