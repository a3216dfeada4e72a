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
#include "query_rules.h"
#include "session.h"
#include "text_encoding.h"
#include "word_search.h"
#include "wordlist.h"

namespace {

using namespace quorvel;

// A raw string: quotes and line breaks print exactly as typed here, but a closing parenthesis
// directly followed by a double quote would end the text early.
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

POOL, PATTERN and FRAGMENT are upper-cased as the window's fields show them;
PATTERN and FRAGMENT need at least two characters.
)";

// Not derived from std::exception, so main can tell bad use (exit status 2) from a failure while
// working (exit status 1).
struct UsageError {
    std::string message;
};

// Filled in two steps: ParseArguments records what was typed, then CheckRequest validates it and
// sets input and search. Run relies on both steps having succeeded.
struct Request {
    std::string command;
    std::vector<std::string> arguments;
    // Unset means the built-in word list.
    std::optional<std::string> dictFile;
    bool byLastLetter = false;
    bool flowed = false;
    std::optional<FragmentKind> fragmentKind;
    bool help = false;
    // The argument upper-cased as the window's fields show it, and the word search asked for.
    std::string input;
    // Stays empty for anagram and for words; DictionaryOutput takes an empty search as a request
    // for the whole list.
    std::optional<WordSearch> search;
};

// Repeating the same option is accepted, so "--ends --ends" passes, while "--ends --starts" is
// refused instead of letting the last one win.
void SetFragmentKind(Request& r, FragmentKind kind) {
    if (r.fragmentKind && *r.fragmentKind != kind) {
        throw UsageError{"choose one of --ends, --inside and --starts"};
    }
    r.fragmentKind = kind;
}

// Takes the option `arg`; --dict takes the next argument as well, moving `i` on.
void TakeOption(Request& r, std::string_view arg, int& i, int argc, char** argv) {
    if (arg == "--help" || arg == "-h") {
        r.help = true;
    } else if (arg == "--dict") {
        if (i + 1 >= argc) throw UsageError{"--dict needs a file name (or - for standard input)"};
        // The next argument is taken whatever it looks like: in "--dict -- words" the file name is
        // "--". The loop in ParseArguments then steps past it with its own increment.
        r.dictFile = argv[++i];
    } else if (arg == "--by-last-letter") {
        r.byLastLetter = true;
    } else if (arg == "--flowed") {
        r.flowed = true;
    } else if (arg == "--ends") {
        SetFragmentKind(r, FragmentKind::EndsWith);
    } else if (arg == "--inside") {
        SetFragmentKind(r, FragmentKind::InsideNotFirst);
    } else if (arg == "--starts") {
        SetFragmentKind(r, FragmentKind::BeginsWith);
    } else {
        throw UsageError{"unknown option " + std::string(arg)};
    }
}

Request ParseArguments(int argc, char** argv) {
    Request r;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The length test comes before arg[0] is read, and it lets a lone "-" through as an
        // ordinary argument. Options may stand before or after the command, since each argument is
        // judged on its own.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            if (r.command.empty()) {
                r.command = arg;
            } else {
                r.arguments.emplace_back(arg);
            }
        } else if (arg == "--") {
            // Only the first "--" has this effect; a second one is taken as an ordinary argument.
            optionsEnded = true;
        } else {
            TakeOption(r, arg, i, argc, argv);
        }
    }
    return r;
}

// Checks that the command, its argument and its options go together, and makes the word search
// the command asks for; a pattern or fragment too short for a search is bad use.
void CheckRequest(Request& r) {
    if (r.command.empty()) throw UsageError{"no command given"};
    const bool anagram = r.command == "anagram";
    const bool fragment = r.command == "fragment";
    // An unknown command gets 1 here too, but it is refused before the number is used.
    const std::size_t wanted = r.command == "words" ? 0 : 1;
    if (!anagram && !fragment && r.command != "pattern" && r.command != "words") {
        throw UsageError{"unknown command " + r.command};
    }
    if (r.arguments.size() < wanted) throw UsageError{r.command + " needs an argument"};
    // Index `wanted` is the first surplus argument: for "pattern A? B" it is arguments[1], "B",
    // and for "words X" it is arguments[0], "X".
    if (r.arguments.size() > wanted) throw UsageError{"unexpected argument " + r.arguments[wanted]};
    if (!anagram && (r.byLastLetter || r.flowed)) {
        throw UsageError{"--by-last-letter and --flowed go with anagram only"};
    }
    // One comparison catches both mistakes: a fragment command without a kind, and a kind given to
    // another command.
    if (fragment != r.fragmentKind.has_value()) {
        throw UsageError{fragment ? "fragment needs one of --ends, --inside and --starts"
                                  : "--ends, --inside and --starts go with fragment only"};
    }
    // The words command has no argument, so it must leave before arguments[0] is read.
    if (wanted == 0) return;
    r.input = UpperCaseLatin1(r.arguments[0]);
    if (anagram) return;
    r.search =
        fragment ? WordSearch::Fragment(r.input, r.fragmentKind) : WordSearch::Pattern(r.input);
    if (!r.search) throw UsageError{r.command + " needs at least two characters"};
}

std::string ReadAll(const std::string& file) {
    if (file == "-") {
        std::ostringstream text;
        // With empty input this insertion only sets the fail state of `text`, so the result is an
        // empty string and not an error.
        text << std::cin.rdbuf();
        return text.str();
    }
    // Binary mode keeps the bytes as stored, line ends included, for DecodeWordListFile to
    // interpret.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file + ": " + std::strerror(errno));
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + file);
    return text;
}

std::string AnagramOutput(const Request& r, std::string_view words) {
    Session session;
    session.CreateLists();
    session.ReplaceWords(words);
    const AnagramLists& found = session.FindAnagrams(r.input, r.byLastLetter);
    std::string out = WithLfLineEnds(r.flowed ? found.flowed : found.grouped);
    // The flowed text needs a line end added so that the total starts on its own line; the grouped
    // text is joined to it directly.
    if (r.flowed) out += '\n';
    return out + found.total + "\n";
}

// The word searches and the word list need no more than the dictionary.
std::string DictionaryOutput(const Request& r, std::string_view words) {
    WordList dictionary;
    ReplaceWords(dictionary, words);
    // The plain word list is printed without a total line, unlike the searches below, which print
    // one even when nothing is found.
    if (!r.search) return WithLfLineEnds(dictionary.Text());
    const WordsFound found = r.search->Run(dictionary);
    return WithLfLineEnds(LinesText(found)) + WordsFoundTotal(found.size()) + "\n";
}

int Run(const Request& r) {
    // `words` is only a view, and with --dict it looks into `file`, so `file` has to live until
    // the output has been built.
    const std::string file = r.dictFile ? DecodeWordListFile(ReadAll(*r.dictFile)) : std::string();
    const std::string_view words = r.dictFile ? file : BuiltInWordsText(ProgramResources());
    // The command is tested first because anagram also leaves search empty and would otherwise be
    // answered with the whole dictionary.
    const std::string out =
        r.command == "anagram" ? AnagramOutput(r, words) : DictionaryOutput(r, words);
    // The output is complete before anything is written, so an exception during reading or
    // searching leaves standard output empty.
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Flushing here brings out a write error that buffering would hide until exit, such as a full
    // disk, and turns it into status 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Request request = ParseArguments(argc, argv);
        // Tested before CheckRequest, so "--help" works without a command. An unknown option
        // beside it is still an error, because ParseArguments has already thrown.
        if (request.help) {
            std::fwrite(kUsage.data(), 1, kUsage.size(), stdout);
            return 0;
        }
        CheckRequest(request);
        return Run(request);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "quorvel-find: %s (see quorvel-find --help)\n", e.message.c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvel-find: %s\n", e.what());
        return 1;
    }
}
