// Lookups through WordNet's C library: its morphology gives the base forms, its index the senses
// of each, its data files their glosses and words. Everything of the library stays in this file.
#include "definitions.h"

#include <wn.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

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

// WordNet 3.0's longest lemma has 71 characters; the library copies words into buffers of 256
// without looking at their length, so a longer one is never handed to it.
constexpr std::size_t kLongestLookup = 128;

struct IndexDeleter {
    void operator()(Index* index) const { free_index(index); }
};
struct SynsetDeleter {
    void operator()(Synset* synset) const { free_synset(synset); }
};
using IndexHandle = std::unique_ptr<Index, IndexDeleter>;
using SynsetHandle = std::unique_ptr<Synset, SynsetDeleter>;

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

// The library gives a synset's gloss in parentheses: "(benefit; "for your own good"; ...)". What
// comes before the first quoted example is the gloss, each quoted part after it an example.
void TakeGloss(std::string_view text, Sense& sense) {
    text = Trimmed(text);
    if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
    std::size_t quote = text.starts_with('"') ? 0 : text.find("; \"");
    sense.gloss = Trimmed(text.substr(0, quote));
    while (quote != std::string_view::npos) {
        const std::size_t start = text.find('"', quote);
        const std::size_t next = text.find("; \"", start);
        sense.examples.push_back(ExampleOf(text.substr(start, next - start)));
        quote = next;
    }
}

Sense SenseOf(const Synset& synset, std::string_view lemma) {
    Sense sense;
    TakeGloss(synset.defn ? synset.defn : "", sense);
    for (int i = 0; i < synset.wcount; ++i) {
        const std::string_view word = WithoutMarker(synset.words[i]);
        if (LemmaOf(word) != lemma) sense.synonyms.push_back(ShownWord(word));
    }
    return sense;
}

// The senses of `lemma` as `part`, when WordNet's index holds it.
std::optional<Entry> EntryOf(std::string lemma, PartOfSpeech part) {
    const int library = LibraryPart(part);
    const IndexHandle index(index_lookup(lemma.data(), library));
    if (!index) return std::nullopt;
    Entry entry{.baseForm = ShownWord(lemma), .partOfSpeech = part, .senses = {}};
    for (int i = 0; i < index->off_cnt; ++i) {
        const SynsetHandle synset(read_synset(library, index->offset[i], lemma.data()));
        if (synset) entry.senses.push_back(SenseOf(*synset, lemma));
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

}  // namespace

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
    return set != nullptr && *set != '\0' ? set : "/usr/share/wordnet";
}

Definitions::Definitions(std::string directory) : directory_(std::move(directory)) {}

void Definitions::Open() {
    if (missing_) throw WordNetMissing(MissingMessage());
    for (const char* file : kNeededFiles) {
        if (std::ifstream(directory_ + '/' + file)) continue;
        missing_ = true;
        throw WordNetMissing(MissingMessage());
    }
    display_message = &KeepQuiet;
    // The library finds its files through WNSEARCHDIR alone (else WNHOME, else its built-in
    // folder); once open, it reopens them only when asked to.
    if (const char* set = std::getenv("WNSEARCHDIR"); set == nullptr || directory_ != set)
        setenv("WNSEARCHDIR", directory_.c_str(), 1);
    if ((OpenDB ? re_wninit() : wninit()) != 0) {
        missing_ = true;
        throw WordNetMissing(MissingMessage());
    }
    open_ = true;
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
            if (std::optional<Entry> entry = EntryOf(std::move(base), part))
                found.entries.push_back(std::move(*entry));
        }
    }
    return found;
}

}  // namespace quorvel
