// quorvel-find: the program's searches from the command line, for scripts and for checking results
// against other tools. It prints what the window shows, with LF line ends.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary.h"
#include "search.h"
#include "text_encoding.h"
#include "wordlist.h"

namespace {

using namespace quorvel;

constexpr std::string_view kUsage = R"(Usage: quorvel-find [--dict FILE] COMMAND ARGUMENTS

Commands:
  anagram POOL [--by-last-letter] [--flowed]
      Every word of 2 to 12 letters that can be spelled from the letters of POOL, each used at
      most as often as it occurs there, in eleven groups by length, then the total line
      ("Total= " and the number of lines listed, headers and empty lines included).
      --by-last-letter  order each group by last letter, then first letter
      --flowed          print each group as one paragraph instead of one word a line
  pattern PATTERN
      Every word as long as PATTERN that agrees with it wherever PATTERN does not hold "?",
      then "Total=" and the count.
  fragment FRAGMENT (--ends | --inside | --starts)
      Every word that ends with FRAGMENT (--ends), holds it but does not begin with it
      (--inside), or begins with it and goes on (--starts), then "Total=" and the count.
  words
      The dictionary in word order, one word a line.

Options:
  --dict FILE   use the lines of FILE as the dictionary instead of the built-in word list
                ("-" reads standard input); they are taken up to the first NUL byte,
                upper-cased (a to z) and sorted, as when the window loads from the clipboard
  --help        show this text
  --            end of options: what follows is an argument even if it begins with "-"

POOL, PATTERN and FRAGMENT are upper-cased (a to z), as the window's fields show them;
PATTERN and FRAGMENT need at least two characters.
)";

struct UsageError {
    std::string message;
};

struct Request {
    std::string command;
    std::vector<std::string> arguments;
    std::optional<std::string> dictFile;
    bool byLastLetter = false;
    bool flowed = false;
    std::optional<int> fragmentOption;
    bool help = false;
};

void SetFragmentOption(Request& r, int option) {
    if (r.fragmentOption && *r.fragmentOption != option) {
        throw UsageError{"choose one of --ends, --inside and --starts"};
    }
    r.fragmentOption = option;
}

Request Parse(int argc, char** argv) {
    Request r;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (r.command.empty()) {
                r.command = arg;
            } else {
                r.arguments.emplace_back(arg);
            }
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            r.help = true;
        } else if (arg == "--dict") {
            if (i + 1 >= argc)
                throw UsageError{"--dict needs a file name (or - for standard input)"};
            r.dictFile = argv[++i];
        } else if (arg == "--by-last-letter") {
            r.byLastLetter = true;
        } else if (arg == "--flowed") {
            r.flowed = true;
        } else if (arg == "--ends") {
            SetFragmentOption(r, kEndsWith);
        } else if (arg == "--inside") {
            SetFragmentOption(r, kInsideNotFirst);
        } else if (arg == "--starts") {
            SetFragmentOption(r, kBeginsWith);
        } else {
            throw UsageError{"unknown option " + std::string(arg)};
        }
    }
    if (r.help) return r;
    if (r.command.empty()) throw UsageError{"no command given"};

    const bool anagram = r.command == "anagram";
    const bool fragment = r.command == "fragment";
    const std::size_t wanted = r.command == "words" ? 0 : 1;
    if (!anagram && !fragment && r.command != "pattern" && r.command != "words") {
        throw UsageError{"unknown command " + r.command};
    }
    if (r.arguments.size() < wanted) throw UsageError{r.command + " needs an argument"};
    if (r.arguments.size() > wanted) throw UsageError{"unexpected argument " + r.arguments[wanted]};
    if (!anagram && (r.byLastLetter || r.flowed)) {
        throw UsageError{"--by-last-letter and --flowed go with anagram only"};
    }
    if (fragment != r.fragmentOption.has_value()) {
        throw UsageError{fragment ? "fragment needs one of --ends, --inside and --starts"
                                  : "--ends, --inside and --starts go with fragment only"};
    }
    if ((r.command == "pattern" || fragment) && r.arguments[0].size() < 2) {
        throw UsageError{r.command + " needs at least two characters"};
    }
    return r;
}

std::string ReadAll(const std::string& file) {
    if (file == "-") {
        std::ostringstream text;
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file + ": " + std::strerror(errno));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + file);
    return text;
}

// The program's texts end their lines with CR LF; a terminal wants LF.
void AppendWithLf(std::string& out, std::string_view text) {
    out.reserve(out.size() + text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
}

std::string WordsFoundOutput(const std::optional<WordsFound>& found) {
    std::string out;
    for (const std::string_view w : *found) {
        out += w;
        out += '\n';
    }
    out += "Total=" + std::to_string(found->size()) + "\n";
    return out;
}

int Run(const Request& r) {
    WordListSet lists;
    CreateWordLists(lists);
    WordList& dictionary = lists[WordListSet::kDictionary];
    if (r.dictFile) {
        ReplaceWords(dictionary, DecodeWordListFile(ReadAll(*r.dictFile)));
    } else {
        LoadBuiltInWords(dictionary, ProgramResources());
    }
    const std::string input = r.arguments.empty() ? std::string() : UpperCaseAscii(r.arguments[0]);

    std::string out;
    if (r.command == "anagram") {
        const AnagramLists found = FindAnagrams(input, r.byLastLetter, dictionary, lists);
        AppendWithLf(out, r.flowed ? found.flowed : found.grouped);
        if (r.flowed) out += '\n';
        out += found.total + "\n";
    } else if (r.command == "pattern") {
        out = WordsFoundOutput(PatternSearch(input, dictionary));
    } else if (r.command == "fragment") {
        out = WordsFoundOutput(FragmentSearch(input, *r.fragmentOption, dictionary));
    } else {
        for (const std::string& word : dictionary.Items()) {
            out += word;
            out += '\n';
        }
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Request request = Parse(argc, argv);
        if (request.help) {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            return 0;
        }
        return Run(request);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "quorvel-find: %s (see quorvel-find --help)\n", e.message.c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvel-find: %s\n", e.what());
        return 1;
    }
}
