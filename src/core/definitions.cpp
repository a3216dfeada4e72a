// Lookups through WordNet's C library: its morphology gives the base forms, its index the senses
// of each; the synsets' lines give their glosses and words, read here from the library's data
// files, which it reads from memory. Everything of the library stays in this file.
#include "definitions.h"

#include <stdio_ext.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wn.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

#include "query_rules.h"

namespace quorvel {
namespace {

constexpr PartOfSpeech kParts[] = {PartOfSpeech::Noun, PartOfSpeech::Verb, PartOfSpeech::Adjective,
                                   PartOfSpeech::Adverb};

// The library numbers them NOUN 1, VERB 2, ADJ 3, ADV 4.
int LibraryPart(PartOfSpeech part) {
    return static_cast<int>(part) + 1;
}

// The files the library cannot open without: an index, the synsets and the exception list of
// each part of speech. The others (cntlist.rev, sents.vrb, ...) serve searches we do not make.
constexpr const char* kNeededFiles[] = {"index.noun", "index.verb", "index.adj", "index.adv",
                                        "data.noun",  "data.verb",  "data.adj",  "data.adv",
                                        "noun.exc",   "verb.exc",   "adj.exc",   "adv.exc"};

// Where Debian's wordnet-base puts the data, and where Debian's library looks without being told.
constexpr const char* kDebianFolder = "/usr/share/wordnet";

// WordNet 3.0's longest lemma has 71 characters; the library copies words into buffers of 256
// without looking at their length, so a longer one is never handed to it.
constexpr std::size_t kLongestLookup = 128;

struct IndexDeleter {
    void operator()(Index* index) const { free_index(index); }
};
using IndexHandle = std::unique_ptr<Index, IndexDeleter>;

// The library tells its errors through this hook, by default on standard error; ours are
// exceptions, and a missing file is checked before the library looks.
int KeepQuiet(char*) {
    return 0;
}

// A word as WordNet spells it: lower case, "_" between the words of a collocation.
std::string LemmaOf(std::string_view word) {
    std::string lemma;
    for (const char c : word)
        lemma += c == ' ' ? '_' : static_cast<char>(LowerCaseLatin1(static_cast<unsigned char>(c)));
    return lemma;
}

// A word of WordNet as the program shows words: upper case, blanks between the words.
std::string ShownWord(std::string_view lemma) {
    std::string shown;
    for (const char c : lemma)
        shown += c == '_' ? ' ' : static_cast<char>(UpperCaseLatin1(static_cast<unsigned char>(c)));
    return shown;
}

// An adjective's word may end with where it stands: "running(a)", "galore(ip)".
std::string_view WithoutMarker(std::string_view word) {
    if (!word.empty() && word.back() == ')') {
        const std::size_t open = word.rfind('(');
        if (open != std::string_view::npos) word = word.substr(0, open);
    }
    return word;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// One example of a gloss, from its opening quote on. A quotation names its author after the
// closing quote ("...holy ends"- H.J.Muller), which then follows after a dash.
std::string ExampleOf(std::string_view quoted) {
    quoted = Trimmed(quoted.substr(1));
    const std::size_t close = quoted.rfind('"');
    if (close == std::string_view::npos) return std::string(quoted);
    std::string example(quoted.substr(0, close));
    std::string_view author = Trimmed(quoted.substr(close + 1));
    if (author.starts_with('-')) author = Trimmed(author.substr(1));
    if (!author.empty()) example += " - " + std::string(author);
    return example;
}

// A synset's gloss: "benefit; "for your own good"; ...". What comes before the first quoted
// example is the gloss, each quoted part after it an example.
void TakeGloss(std::string_view text, Sense& sense) {
    text = Trimmed(text);
    std::size_t quote = text.starts_with('"') ? 0 : text.find("; \"");
    sense.gloss = Trimmed(text.substr(0, quote));
    while (quote != std::string_view::npos) {
        const std::size_t start = text.find('"', quote);
        const std::size_t next = text.find("; \"", start);
        sense.examples.push_back(ExampleOf(text.substr(start, next - start)));
        quote = next;
    }
}

// The next field of a line of WordNet's files, where blanks part them.
std::string_view NextField(std::string_view& line) {
    const std::size_t start = std::min(line.find_first_not_of(' '), line.size());
    line.remove_prefix(start);
    const std::string_view field = line.substr(0, line.find(' '));
    line.remove_prefix(field.size());
    return field;
}

// A pointer of a synset to another: its symbol ("@" a hypernym, "+" a derivation...), where the
// other synset's line is and its part of speech ('n', 'v', 'a', 's' or 'r').
struct Pointer {
    std::string_view symbol;
    long offset = -1;
    char part = 'n';
};

// The fields of a synset's line that the lookups read: its words, its pointers, its gloss.
struct SynsetLine {
    std::vector<std::string_view> words;  // as WordNet spells them, without an adjective's marker
    std::vector<Pointer> pointers;
    std::string_view gloss;  // with the examples
};

long NumberOf(std::string_view field, int base = 10) {
    long number = -1;
    std::from_chars(field.data(), field.data() + field.size(), number, base);
    return number;
}

// The synset whose line is at `offset` of a data file: "offset lex_filenum ss_type w_cnt word
// lex_id [word lex_id...] p_cnt [ptr...] [frames...] | gloss" (see wndb(5)). Read here rather than
// by the library's read_synset, which makes a structure of every field: RUNNING's 52 senses cost
// 0.85 ms that way.
std::optional<SynsetLine> SynsetAt(std::string_view data, long offset) {
    if (offset < 0 || static_cast<std::size_t>(offset) >= data.size()) return std::nullopt;
    std::string_view line = data.substr(static_cast<std::size_t>(offset));
    line = line.substr(0, line.find('\n'));
    const std::size_t bar = line.find(" | ");
    if (bar == std::string_view::npos) return std::nullopt;
    std::string_view fields = line.substr(0, bar);
    // Not a synset's line: the index is not this data's.
    if (NumberOf(NextField(fields)) != offset) return std::nullopt;
    NextField(fields);  // lex_filenum
    NextField(fields);  // ss_type
    SynsetLine synset{.words = {}, .pointers = {}, .gloss = line.substr(bar + 3)};
    for (long words = NumberOf(NextField(fields), 16); words > 0; --words) {
        synset.words.push_back(WithoutMarker(NextField(fields)));
        NextField(fields);  // lex_id
    }
    for (long pointers = NumberOf(NextField(fields)); pointers > 0; --pointers) {
        Pointer pointer{.symbol = NextField(fields), .offset = NumberOf(NextField(fields))};
        const std::string_view part = NextField(fields);
        NextField(fields);  // source/target
        if (!part.empty()) pointer.part = part[0];
        synset.pointers.push_back(pointer);
    }
    return synset;
}

// The sense of the synset at `offset`: its gloss and examples, its words but `lemma`.
std::optional<Sense> SenseAt(std::string_view data, long offset, std::string_view lemma) {
    std::optional<SynsetLine> synset = SynsetAt(data, offset);
    if (!synset) return std::nullopt;
    Sense sense;
    TakeGloss(synset->gloss, sense);
    for (const std::string_view word : synset->words) {
        if (!word.empty() && LemmaOf(word) != lemma) sense.synonyms.push_back(ShownWord(word));
    }
    return sense;
}

// The senses of `lemma` as `part`, when WordNet's index holds it; `data` is the part's data file.
std::optional<Entry> EntryOf(std::string lemma, PartOfSpeech part, std::string_view data) {
    const IndexHandle index(index_lookup(lemma.data(), LibraryPart(part)));
    if (!index) return std::nullopt;
    Entry entry{.baseForm = ShownWord(lemma), .partOfSpeech = part, .senses = {}};
    for (int i = 0; i < index->off_cnt; ++i) {
        if (std::optional<Sense> sense = SenseAt(data, index->offset[i], lemma))
            entry.senses.push_back(std::move(*sense));
    }
    return entry;
}

// The word itself, then what WordNet's morphology makes of it: its exception list first, then
// its detachment rules, each form one that WordNet holds.
std::vector<std::string> BaseLemmas(const std::string& lemma, PartOfSpeech part) {
    std::vector<std::string> lemmas{lemma};
    std::string asked = lemma;
    for (const char* form = morphstr(asked.data(), LibraryPart(part)); form != nullptr;
         form = morphstr(nullptr, LibraryPart(part))) {
        if (std::find(lemmas.begin(), lemmas.end(), form) == lemmas.end())
            lemmas.emplace_back(form);
    }
    return lemmas;
}

// A lookup the library can take: not too long, no control characters.
bool Lookable(std::string_view lemma) {
    if (lemma.empty() || lemma.size() > kLongestLookup) return false;
    return std::none_of(lemma.begin(), lemma.end(),
                        [](char c) { return static_cast<unsigned char>(c) < ' '; });
}

// How near the words of a synset that a pointer leads to are, beside the synset it leaves: a
// derivation (a deed and its doer) as near as a synonym, a hypernym less, a hyponym (of which a
// word may have hundreds) least.
double PointerNearness(std::string_view symbol) {
    if (symbol == "+") return 1.0;
    if (symbol == "!") return 0.8;
    if (symbol == "@" || symbol == "@i") return 0.7;
    if (symbol == "~" || symbol == "~i") return 0.5;
    return 0.6;
}

// The words of a gloss, or a collocation's: runs of letters of three or more, upper case.
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : std::string(text) + ' ') {
        const unsigned char u = static_cast<unsigned char>(c);
        if (IsLatin1Letter(u)) {
            word += static_cast<char>(UpperCaseLatin1(u));
            continue;
        }
        if (word.size() >= 3) words.push_back(word);
        word.clear();
    }
    return words;
}

// Each neighbour at its nearest.
void Near(std::map<std::string, double>& near, std::string_view text, double nearness) {
    for (std::string& word : WordsOf(text)) {
        double& kept = near[std::move(word)];
        kept = std::max(kept, nearness);
    }
}

// The adjacent runs of one to three of `words`, as WordNet spells a collocation: "morse_code".
std::vector<std::string> PhraseLemmas(std::span<const std::string> words) {
    std::vector<std::string> lemmas;
    for (std::size_t first = 0; first < words.size(); ++first) {
        std::string lemma;
        for (std::size_t last = first; last < words.size() && last < first + 3; ++last) {
            if (last > first) lemma += '_';
            lemma += LemmaOf(Trimmed(words[last]));
            if (Lookable(lemma)) lemmas.push_back(lemma);
        }
    }
    return lemmas;
}

// The data files by part of speech, in the order of kParts.
using PartsData = std::array<std::string_view, 4>;

// The data of the part of speech a pointer names: 's', an adjective satellite, is an adjective.
std::string_view DataOfLetter(const PartsData& data, char part) {
    switch (part) {
        case 'v':
            return data[1];
        case 'a':
        case 's':
            return data[2];
        case 'r':
            return data[3];
        default:
            return data[0];
    }
}

// The neighbours that a synset gives, its own words at `nearness`: its gloss's words a little
// further, then the synsets it points at; from a hypernym or a derivation, their gloss too and
// one step more. The gloss of a hypernym or a derivation says what the word is about, which an apt
// anagram often names: the countryside is country, "an area outside of cities and towns"; a
// nudist practises nudism, "going without clothes".
void AddSynset(const PartsData& data, const SynsetLine& synset, double nearness, bool first,
               std::map<std::string, double>& near) {
    for (const std::string_view word : synset.words)
        Near(near, word, nearness);
    Near(near, synset.gloss.substr(0, synset.gloss.find('"')), 0.8 * nearness);
    for (const Pointer& pointer : synset.pointers) {
        const bool onward = pointer.symbol == "+" || pointer.symbol.starts_with('@');
        if (!first && !onward) continue;
        const std::optional<SynsetLine> next =
            SynsetAt(DataOfLetter(data, pointer.part), pointer.offset);
        if (!next) continue;
        const double further = nearness * PointerNearness(pointer.symbol);
        if (first && onward) {
            AddSynset(data, *next, further, false, near);
        } else {
            for (const std::string_view word : next->words)
                Near(near, word, further);
        }
    }
}

}  // namespace

// One of the library's index or data files read from memory. The library seeks before every line
// it reads, and a stream over a file then reads the file anew each time: some 700 system calls
// for RUNNING, 5.5 ms of CPU. A stream over the mapped file (fmemopen) takes the same seeks and
// reads from memory; the library's stream in `slot` is replaced by it, and taken away with it.
class Definitions::MappedStream {
  public:
    static constexpr std::size_t kStreamBuffer = 512;

    // Maps the file that the library's stream in `slot` reads.
    explicit MappedStream(FILE** slot) {
        if (*slot == nullptr) return;
        const int descriptor = fileno(*slot);
        struct stat status {};
        if (fstat(descriptor, &status) == 0 && status.st_size > 0) {
            size_ = static_cast<std::size_t>(status.st_size);
            data_ = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor, 0);
        }
        if (data_ != MAP_FAILED && data_ != nullptr) stream_ = fmemopen(data_, size_, "r");
        if (stream_ == nullptr) {
            Unmap();
            return;
        }
        // The library reads its index a character at a time with getc, from one thread; and it
        // seeks before each line, after which a stream fills its whole buffer again: a small one
        // holds a line or two, and is filled at the cost of the line.
        __fsetlocking(stream_, FSETLOCKING_BYCALLER);
        setvbuf(stream_, nullptr, _IOFBF, kStreamBuffer);
        fclose(*slot);  // the mapping stays when its file is closed
        *slot = stream_;
        slot_ = slot;
    }
    MappedStream(MappedStream&& other) noexcept
        : slot_(std::exchange(other.slot_, nullptr)),
          stream_(std::exchange(other.stream_, nullptr)),
          data_(std::exchange(other.data_, nullptr)),
          size_(std::exchange(other.size_, 0)) {}
    MappedStream& operator=(MappedStream&&) = delete;
    bool Mapped() const { return slot_ != nullptr; }
    std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }
    // The library's stream goes with the mapping, unless another owner has opened the files
    // since (which closed this stream).
    ~MappedStream() {
        if (slot_ != nullptr && *slot_ == stream_) {
            fclose(stream_);
            *slot_ = nullptr;
        }
        Unmap();
    }

  private:
    void Unmap() {
        if (data_ != nullptr && data_ != MAP_FAILED) munmap(data_, size_);
        data_ = nullptr;
    }

    FILE** slot_ = nullptr;
    FILE* stream_ = nullptr;
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

std::string_view PartOfSpeechName(PartOfSpeech part) {
    switch (part) {
        case PartOfSpeech::Noun:
            return "noun";
        case PartOfSpeech::Verb:
            return "verb";
        case PartOfSpeech::Adjective:
            return "adjective";
        case PartOfSpeech::Adverb:
            return "adverb";
    }
    return {};
}

std::vector<std::string> WordDefinition::BaseForms() const {
    std::vector<std::string> forms;
    for (const Entry& entry : entries) {
        if (std::find(forms.begin(), forms.end(), entry.baseForm) == forms.end())
            forms.push_back(entry.baseForm);
    }
    return forms;
}

std::string WordNetDirectory() {
    const char* set = std::getenv("WNSEARCHDIR");
    return set != nullptr && *set != '\0' ? set : kDebianFolder;
}

Definitions::Definitions(std::string directory) : directory_(std::move(directory)) {}

Definitions::~Definitions() = default;

Definitions::Definitions(Definitions&&) noexcept = default;

void Definitions::MapIndexesAndData() {
    mapped_.clear();
    for (int part = 1; part <= NUMPARTS; ++part) {
        mapped_.emplace_back(&indexfps[part]);
        mapped_.emplace_back(&datafps[part]);
    }
}

void Definitions::Open() {
    if (missing_) throw WordNetMissing(MissingMessage());
    for (const char* file : kNeededFiles) {
        if (access((directory_ + '/' + file).c_str(), R_OK) == 0) continue;
        missing_ = true;
        throw WordNetMissing(MissingMessage());
    }
    display_message = &KeepQuiet;
    // The library finds its files through WNSEARCHDIR (else WNHOME, else Debian's folder, its
    // built-in one), and is told the owner's folder through it unless it would find that anyway:
    // the environment is the process's, and a window's other threads may read it.
    const char* set = std::getenv("WNSEARCHDIR");
    const bool foundAnyway = set != nullptr
                                 ? directory_ == set
                                 : std::getenv("WNHOME") == nullptr && directory_ == kDebianFolder;
    if (!foundAnyway) setenv("WNSEARCHDIR", directory_.c_str(), 1);
    if ((OpenDB ? re_wninit() : wninit()) != 0) {
        missing_ = true;
        throw WordNetMissing(MissingMessage());
    }
    MapIndexesAndData();
    if (!std::all_of(mapped_.begin(), mapped_.end(), [](const auto& m) { return m.Mapped(); })) {
        missing_ = true;
        throw WordNetMissing(MissingMessage());
    }
    open_ = true;
}

// The index and the data file of each part of speech are mapped in that order.
std::string_view Definitions::DataOf(PartOfSpeech part) const {
    return mapped_[static_cast<std::size_t>(part) * 2 + 1].Bytes();
}

std::string Definitions::MissingMessage() const {
    return "definitions need WordNet's data (the Debian package wordnet-base), which is not in " +
           directory_;
}

WordDefinition Definitions::Lookup(std::string_view word) {
    if (!open_) Open();
    WordDefinition found;
    const std::string lemma = LemmaOf(Trimmed(word));
    if (!Lookable(lemma)) return found;
    for (const PartOfSpeech part : kParts) {
        for (std::string& base : BaseLemmas(lemma, part)) {
            if (std::optional<Entry> entry = EntryOf(std::move(base), part, DataOf(part)))
                found.entries.push_back(std::move(*entry));
        }
    }
    return found;
}

void Definitions::AddNeighbours(const std::string& lemma,
                                std::map<std::string, double>& near) const {
    const PartsData data = {DataOf(PartOfSpeech::Noun), DataOf(PartOfSpeech::Verb),
                            DataOf(PartOfSpeech::Adjective), DataOf(PartOfSpeech::Adverb)};
    for (const PartOfSpeech part : kParts) {
        for (std::string& base : BaseLemmas(lemma, part)) {
            const IndexHandle index(index_lookup(base.data(), LibraryPart(part)));
            for (int i = 0; index && i < index->off_cnt; ++i) {
                const std::optional<SynsetLine> synset = SynsetAt(DataOf(part), index->offset[i]);
                // The first sense is the word's usual one; the others count a little less.
                if (synset) AddSynset(data, *synset, i == 0 ? 1.0 : 0.8, true, near);
            }
        }
    }
}

std::vector<Neighbour> Definitions::Neighbours(std::span<const std::string> words) {
    if (!open_) Open();
    std::map<std::string, double> near;
    for (const std::string& lemma : PhraseLemmas(words))
        AddNeighbours(lemma, near);
    for (const std::string& word : words)
        near.erase(ShownWord(LemmaOf(Trimmed(word))));
    std::vector<Neighbour> found;
    for (auto& [word, nearness] : near)
        found.push_back({.word = word, .nearness = nearness});
    return found;
}

}  // namespace quorvel
