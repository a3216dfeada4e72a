// The pronouncing dictionary mapped at the first lookup, the readings of the words asked found by
// halving it, then the words of those readings in one pass. Nothing is copied or indexed: a short
// process pays for the fresh memory it touches more than for a pass over mapped pages, which the
// system keeps (a table of the whole dictionary cost 50 to 80 ms to build where a pass takes 1 to
// 2).
#include "sounds.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <optional>
#include <type_traits>

#include "lines.h"
#include "latin1.h"

namespace quorvel {
namespace {

// Where Debian's pocketsphinx-en-us puts it.
constexpr const char* kDebianFolder = "/usr/share/pocketsphinx/model/en-us";

// Found words are kept for the next lookups up to this many asked words, then forgotten.
constexpr std::size_t kKeptLookups = 4096;

std::string LowerCase(std::string_view text) {
    std::string lower;
    for (const char c : text)
        lower += static_cast<char>(LowerCaseLatin1(static_cast<unsigned char>(c)));
    return lower;
}

// One line of the dictionary: "read(2)  R IY D" is the word "read" and the reading "R IY D".
struct Line {
    std::string_view word;
    std::string_view reading;
};

std::optional<Line> Parse(std::string_view line) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos || blank == 0) return std::nullopt;
    std::string_view word = line.substr(0, blank);
    if (word.size() > 2 && word.back() == ')') {
        const std::size_t open = word.rfind('(');
        if (open != std::string_view::npos && open > 0) word = word.substr(0, open);
    }
    std::string_view reading = line.substr(blank);
    reading.remove_prefix(std::min(reading.find_first_not_of(' '), reading.size()));
    while (!reading.empty() && (reading.back() == ' ' || reading.back() == '\t'))
        reading.remove_suffix(1);
    if (reading.empty()) return std::nullopt;
    return Line{word, reading};
}

// Calls `line` for each line of the dictionary, which ends its lines with LF (a CR before it is
// left off). A walk that looks for LF alone takes half the time of ForEachLine's, which looks for
// a lone CR in every line too: 1.0 ms against 1.7 to 5 for the 135,000 lines.
// A `line` that returns a bool stops the walk by returning false.
template <typename LineFn>
void ForEachLfLine(std::string_view text, LineFn&& line) {
    const char* const end = text.data() + text.size();
    for (const char* start = text.data(); start < end;) {
        const char* lf = NextByte(start, end, '\n');
        const char* stop = lf > start && lf[-1] == '\r' ? lf - 1 : lf;
        const std::string_view found(start, static_cast<std::size_t>(stop - start));
        if constexpr (std::is_same_v<std::invoke_result_t<LineFn&, std::string_view>, bool>) {
            if (!line(found)) return;
        } else {
            line(found);
        }
        start = lf + 1;
    }
}

// The line of `text` that holds the byte at `at`: its start and its end (its LF, or the end).
std::string_view LineAround(std::string_view text, std::size_t at) {
    const std::size_t lf = text.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t start = at == 0 || lf == std::string_view::npos ? 0 : lf + 1;
    const std::size_t end = std::min(text.find('\n', start), text.size());
    return text.substr(start, end - start);
}

std::string_view FirstField(std::string_view line) {
    return line.substr(0, line.find(' '));
}

bool IsAlphanumeric(char c) {
    return IsLatin1Letter(Code(c)) || (c >= '0' && c <= '9');
}

// The readings of `word` (lower case). The dictionary is sorted by its lines' first fields, byte
// by byte, but for a word's numbered readings, which follow the word itself ("one", "one(2)",
// "one's"): it is sorted by the letters that begin its words. So the lines of the word are found
// by halving the text for the first line of its first letters ("i" for "i'm"), then read from
// there while their words are those letters followed by no other letter or digit.
std::vector<std::string_view> ReadingsOf(std::string_view text, std::string_view word) {
    const std::string_view stem = word.substr(
        0, static_cast<std::size_t>(std::find_if_not(word.begin(), word.end(), IsAlphanumeric) -
                                    word.begin()));
    std::size_t low = 0;
    std::size_t high = text.size();
    while (low < high) {
        const std::string_view line = LineAround(text, low + (high - low) / 2);
        const auto start = static_cast<std::size_t>(line.data() - text.data());
        if (FirstField(line) < stem) {
            low = start + line.size() + 1;
        } else {
            high = start;
        }
    }
    std::vector<std::string_view> readings;
    ForEachLfLine(text.substr(std::min(low, text.size())), [&](std::string_view row) {
        const std::string_view field = FirstField(row);
        if (!field.starts_with(stem) ||
            (field.size() > stem.size() && IsAlphanumeric(field[stem.size()])))
            return false;
        const std::optional<Line> line = Parse(row);
        if (line && line->word == word) readings.push_back(line->reading);
        return true;
    });
    return readings;
}

// What the readings asked for begin and end with and how long they are, to pass over the lines
// that hold none of them without taking them apart: most by their last character alone.
class ReadingFilter {
  public:
    void Add(std::string_view reading) {
        firsts_.set(Code(reading.front()));
        lasts_.set(Code(reading.back()));
        lengths_.set(reading.size() % 64);
    }
    // False only for a line whose reading is none of those added.
    bool Passes(std::string_view line) const {
        if (line.empty()) return false;
        // One blank before the reading and none after it, as nearly every line has them.
        const char last = line.back();
        if (last == ' ' || last == '\t') return true;
        if (!lasts_.test(Code(last))) return false;
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos || blank + 1 == line.size()) return false;
        const std::string_view tail = line.substr(blank + 1);
        if (tail.front() == ' ') return true;
        return firsts_.test(Code(tail.front())) && lengths_.test(tail.size() % 64);
    }

  private:
    std::bitset<256> firsts_;
    std::bitset<256> lasts_;
    std::bitset<64> lengths_;
};

}  // namespace

// The file, mapped read-only for as long as the owner lives.
class Pronunciations::MappedFile {
  public:
    // Nothing when the file cannot be opened or mapped.
    static std::unique_ptr<MappedFile> Open(const std::string& path) {
        const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return nullptr;
        struct stat status {};
        std::unique_ptr<MappedFile> file;
        if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
            const auto size = static_cast<std::size_t>(status.st_size);
            void* data = size == 0 ? nullptr
                                   : mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE,
                                          descriptor, 0);
            if (data != MAP_FAILED) file = std::make_unique<MappedFile>(data, size);
        }
        ::close(descriptor);
        return file;
    }
    MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
    ~MappedFile() {
        if (data_ != nullptr) munmap(data_, size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }

  private:
    void* data_;
    std::size_t size_;
};

std::string PronunciationsDirectory() {
    const char* set = std::getenv("QUORVEL_CMUDICT_DIR");
    return set != nullptr && *set != '\0' ? set : kDebianFolder;
}

Pronunciations::Pronunciations(std::string directory) : directory_(std::move(directory)) {}

Pronunciations::~Pronunciations() = default;

Pronunciations::Pronunciations(Pronunciations&&) noexcept = default;

void Pronunciations::Open() {
    if (!missing_) mapped_ = MappedFile::Open(directory_ + '/' + std::string(kPronunciationsFile));
    if (mapped_ != nullptr) return;
    missing_ = true;
    throw PronunciationsMissing(
        "homophones need the CMU pronouncing dictionary (the Debian package pocketsphinx-en-us), "
        "which is not in " +
        directory_);
}

// The readings of the words `asked` (lower case, as the dictionary writes words), each found by
// halving the dictionary; then, in one pass over every line, each word of any of those readings.
// Most lines of that pass are left by their reading's first character and length before they are
// taken apart (a new word's homophones: 1.0 ms of CPU, where two passes that took every line apart
// took 4.6).
void Pronunciations::LookUp(const std::vector<std::string>& asked) {
    std::unordered_map<std::string_view, std::vector<std::string_view>> askedFor;  // by reading
    for (const std::string& word : asked) {
        for (const std::string_view reading : ReadingsOf(mapped_->Bytes(), word)) {
            std::vector<std::string_view>& by = askedFor[reading];
            if (std::find(by.begin(), by.end(), word) == by.end()) by.push_back(word);
        }
        found_[word];
    }
    ReadingFilter filter;
    for (const auto& [reading, by] : askedFor)
        filter.Add(reading);
    ForEachLfLine(mapped_->Bytes(), [&](std::string_view text) {
        if (!filter.Passes(text)) return;
        const std::optional<Line> line = Parse(text);
        const auto alike = line ? askedFor.find(line->reading) : askedFor.end();
        if (alike == askedFor.end()) return;
        for (const std::string_view word : alike->second) {
            std::vector<std::string>& sounds = found_[std::string(word)];
            std::string shown = UpperCaseLatin1(line->word);
            if (line->word != word &&
                std::find(sounds.begin(), sounds.end(), shown) == sounds.end())
                sounds.push_back(std::move(shown));
        }
    });
}

std::vector<std::vector<std::string>> Pronunciations::SoundsLike(
    std::span<const std::string_view> words) {
    if (mapped_ == nullptr) Open();
    if (found_.size() + words.size() > kKeptLookups) found_.clear();
    std::vector<std::string> lower;
    std::vector<std::string> asked;
    for (const std::string_view word : words) {
        lower.push_back(LowerCase(word));
        if (!found_.contains(lower.back()) &&
            std::find(asked.begin(), asked.end(), lower.back()) == asked.end())
            asked.push_back(lower.back());
    }
    if (!asked.empty()) LookUp(asked);
    std::vector<std::vector<std::string>> sounds;
    for (const std::string& word : lower)
        sounds.push_back(found_[word]);
    return sounds;
}

std::vector<std::string> Pronunciations::SoundsLike(std::string_view word) {
    return SoundsLike(std::span<const std::string_view>(&word, 1)).front();
}

}  // namespace quorvel
