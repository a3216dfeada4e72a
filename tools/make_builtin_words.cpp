// Prepares the built-in word list at build time: its words upper case in word order, and their
// index (the words of each length back to back, each word's rank, letter set and place, and its
// level), written as binary files and a C++ source that compiles them into the program, so that a
// process starts without copying, sorting or indexing anything.
//   make_builtin_words engwords.txt engwords-levels.txt output.cpp
// The binary files are written beside output.cpp, named after it.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

// The lines of `text`, each ended by `end`, the last one too.
std::vector<std::string> Lines(const std::string& text, const std::string& end, const char* what) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t stop = text.find(end, at);
        if (stop == std::string::npos) throw std::runtime_error(std::string(what) + ": line end");
        lines.push_back(text.substr(at, stop - at));
        at = stop + end.size();
    }
    return lines;
}

struct Word {
    std::string text;  // upper case
    std::uint8_t level;
};

// The words with their levels. They must be a to z alone and in ascending byte order, which is
// then the word order, and the levels file must list the same words.
std::vector<Word> WordsOf(const std::vector<std::string>& lines,
                          const std::vector<std::string>& levelLines) {
    if (levelLines.size() != lines.size()) throw std::runtime_error("the files differ in length");
    std::vector<Word> words;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& word = lines[i];
        if (word.empty() ||
            word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos ||
            (i > 0 && !(lines[i - 1] < word))) {
            throw std::runtime_error("not a to z in ascending order: " + word);
        }
        const std::string& line = levelLines[i];
        if (line.compare(0, word.size() + 1, word + '\t') != 0)
            throw std::runtime_error("engwords-levels.txt differs at " + word);
        const int level = std::stoi(line.substr(word.size() + 1));
        if (level != 10 && level != 20 && level != 35 && level != 40 && level != 50)
            throw std::runtime_error("no level: " + line);
        std::string upper = word;
        for (char& c : upper)
            c = static_cast<char>(c - 'a' + 'A');
        words.push_back({upper, static_cast<std::uint8_t>(level)});
    }
    return words;
}

// The letter set of a word of A to Z alone, as LetterSetOf makes it (word_index.h): bit k for the
// letter 'A' + k, bit 32 + k for it repeated. A debug build of the program checks the two agree.
std::uint64_t LetterSet(const std::string& word) {
    std::uint64_t set = 0;
    for (const char c : word) {
        const std::uint64_t bit = std::uint64_t{1} << (c - 'A');
        set |= (set & bit) << 32 | bit;
    }
    return set;
}

template <typename T>
void Append(std::string& bytes, T value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

struct Prepared {
    std::string text, groupTexts, ranks, letterSets, places, levels;
    std::ostringstream groups;  // the initialisers of the group table
};

void Prepare(const std::vector<Word>& words, Prepared& p) {
    std::map<std::size_t, std::vector<std::uint32_t>> byLength;  // the ranks of each length
    for (std::size_t rank = 0; rank < words.size(); ++rank) {
        p.text += words[rank].text + "\r\n";
        Append(p.levels, words[rank].level);
        byLength[words[rank].text.size()].push_back(static_cast<std::uint32_t>(rank));
    }
    std::vector<std::pair<std::uint32_t, std::uint32_t>> places(words.size());
    std::uint32_t group = 0;
    std::size_t first = 0;
    for (const auto& [length, ranks] : byLength) {
        p.groups << "    {" << length << ", " << ranks.size() << ", " << first << ", "
                 << p.groupTexts.size() << "},\n";
        for (std::size_t i = 0; i < ranks.size(); ++i) {
            const std::string& word = words[ranks[i]].text;
            p.groupTexts += word;
            Append(p.ranks, ranks[i]);
            Append(p.letterSets, LetterSet(word));
            places[ranks[i]] = {group, static_cast<std::uint32_t>(i)};
        }
        first += ranks.size();
        ++group;
    }
    for (const auto& [g, i] : places) {
        Append(p.places, g);
        Append(p.places, i);
    }
}

// The arrays written as binary files: each name, its type and its alignment.
constexpr const char* kArrays[][3] = {{"text", "char", "1"},
                                      {"group_texts", "char", "1"},
                                      {"ranks", "std::uint32_t", "4"},
                                      {"letter_sets", "std::uint64_t", "8"},
                                      {"places", "quorvel::WordIndex::Place", "8"},
                                      {"levels", "std::uint8_t", "1"}};

// Each binary file taken into the object file with the assembler's .incbin, under a symbol of its
// own, and that symbol declared.
void WriteIncbins(std::ostringstream& out, const std::string& base) {
    out << "__asm__(\".pushsection .rodata\\n\"\n";
    for (const auto& a : kArrays) {
        out << "        \".balign 64\\n\"\n        \"quorvel_builtin_" << a[0]
            << ":\\n\"\n        \".incbin \\\"" << base << '.' << a[0] << "\\\"\\n\"\n";
    }
    out << "        \".popsection\\n\");\n\n";
    for (const auto& a : kArrays)
        out << "extern \"C\" const " << a[1] << " quorvel_builtin_" << a[0] << "[];\n";
}

// The source: the binary files taken in, and the table that points into them.
std::string Source(const std::string& base, const Prepared& p, std::size_t count) {
    std::ostringstream out;
    out << "// Generated by tools/make_builtin_words.cpp from resources/engwords.txt and\n"
           "// resources/engwords-levels.txt at build time: do not edit.\n"
           "#include \"builtin_words.h\"\n\n";
    WriteIncbins(out, base);
    const std::string n = std::to_string(count);
    out << "\nnamespace quorvel {\nnamespace {\n\n"
           "constexpr WordIndex::PreparedGroup kGroups[] = {\n"
        << p.groups.str()
        << "};\n\n}  // namespace\n\n"
           "const PreparedWords& PreparedBuiltInWords() {\n"
           "    static constexpr PreparedWords kPrepared{\n"
           "        .text = {quorvel_builtin_text, "
        << p.text.size()
        << "},\n"
           "        .index = {.groups = kGroups,\n"
           "                  .groupTexts = {quorvel_builtin_group_texts, "
        << p.groupTexts.size() << "},\n"
        << "                  .ranks = {quorvel_builtin_ranks, " << n << "},\n"
        << "                  .letterSets = {quorvel_builtin_letter_sets, " << n << "},\n"
        << "                  .places = {quorvel_builtin_places, " << n << "},\n"
        << "                  .levels = {quorvel_builtin_levels, " << n << "}}};\n"
        << "    return kPrepared;\n}\n\n}  // namespace quorvel\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make_builtin_words engwords.txt engwords-levels.txt output.cpp\n";
        return 2;
    }
    try {
        const auto lines = Lines(ReadFile(argv[1]), "\r\n", "engwords.txt");
        const auto levelLines = Lines(ReadFile(argv[2]), "\n", "engwords-levels.txt");
        const std::vector<Word> words = WordsOf(lines, levelLines);
        Prepared p;
        Prepare(words, p);
        const std::string base = argv[3];
        WriteFile(base + ".text", p.text);
        WriteFile(base + ".group_texts", p.groupTexts);
        WriteFile(base + ".ranks", p.ranks);
        WriteFile(base + ".letter_sets", p.letterSets);
        WriteFile(base + ".places", p.places);
        WriteFile(base + ".levels", p.levels);
        WriteFile(base, Source(base, p, words.size()));
    } catch (const std::exception& e) {
        std::cerr << "make_builtin_words: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
