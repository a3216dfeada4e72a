// The pronouncing dictionary mapped at the first lookup and read in two passes for the words asked:
// their readings, then the words of those readings. Nothing is copied or indexed: a short process
// pays for the fresh memory it touches more than for a pass over mapped pages, which the system
// keeps (a table of the whole dictionary cost 50 to 80 ms to build where two passes take 2 to 3).
#include "sounds.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <optional>
#include <unordered_set>

#include "lines.h"
#include "query_rules.h"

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

unsigned char Code(char c) {
    return static_cast<unsigned char>(c);
}

// Calls `line` for each line of the dictionary, which ends its lines with LF (a CR before it is
// left off). A walk that looks for LF alone takes half the time of ForEachLine's, which looks for
// a lone CR in every line too: 1.0 ms against 1.7 to 5 for the 135,000 lines.
template <typename LineFn>
void ForEachLfLine(std::string_view text, LineFn&& line) {
    const char* const end = text.data() + text.size();
    for (const char* start = text.data(); start < end;) {
        const char* lf = NextByte(start, end, '\n');
        const char* stop = lf > start && lf[-1] == '\r' ? lf - 1 : lf;
        line(std::string_view(start, static_cast<std::size_t>(stop - start)));
        start = lf + 1;
    }
}

// What the readings asked for begin with and how long they are, to pass over the lines that hold
// none of them without taking them apart.
class ReadingFilter {
  public:
    void Add(std::string_view reading) {
        firsts_.set(Code(reading.front()));
        lengths_.set(reading.size() % 64);
    }
    // False only for a line whose reading is none of those added.
    bool Passes(std::string_view line) const {
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos || blank + 1 == line.size()) return false;
        const std::string_view tail = line.substr(blank + 1);
        // One blank before the reading and none after it, as nearly every line has them.
        if (tail.front() == ' ' || tail.back() == ' ' || tail.back() == '\t') return true;
        return firsts_.test(Code(tail.front())) && lengths_.test(tail.size() % 64);
    }

  private:
    std::bitset<256> firsts_;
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

// The readings of the words `asked` (lower case, as the dictionary writes words), then each word of
// any of them. Most lines are passed over by their first character, or their reading's first
// character and length, before they are taken apart: a word takes 2.1 to 2.5 ms of CPU where it
// took 4.6.
void Pronunciations::LookUp(const std::vector<std::string>& asked) {
    const std::unordered_set<std::string_view> words(asked.begin(), asked.end());
    std::bitset<256> firsts;
    for (const std::string& word : asked)
        firsts.set(Code(word.front()));
    std::unordered_map<std::string_view, std::vector<std::string_view>> askedFor;  // by reading
    ForEachLfLine(mapped_->Bytes(), [&](std::string_view text) {
        if (text.empty() || !firsts.test(Code(text.front()))) return;
        const std::optional<Line> line = Parse(text);
        const auto word = line ? words.find(line->word) : words.end();
        if (word == words.end()) return;
        std::vector<std::string_view>& by = askedFor[line->reading];
        if (std::find(by.begin(), by.end(), *word) == by.end()) by.push_back(*word);
    });
    for (const std::string& word : asked)
        found_[word];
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
