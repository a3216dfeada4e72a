// quorvel-find: the program's searches from the command line, for scripts and for checking results
// against other tools. It prints what the window shows, with LF line ends.
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "dictionary.h"
#include "file_bytes.h"
#include "find_commands.h"
#include "find_request.h"
#include "session.h"
#include "terminal.h"
#include "text_encoding.h"

namespace {

using namespace quorvel;

constexpr std::string_view kUsage = R"(Usage: quorvel-find [--dict FILE] COMMAND ARGUMENTS

Commands:
  anagram POOL [--by-last-letter] [--flowed]
      Every word of 2 to 12 letters that can be spelled from the letters of POOL, each used at
      most as often as it occurs there, in eleven groups by length, then the total line
      ("Total= " and the number of lines listed, headers and empty lines included).
      Only the first 25 characters of POOL count; the rest are dropped, as in the window.
      --by-last-letter  order each group by last letter, then first letter
      --flowed          print each group as one paragraph instead of one word a line
  pattern PATTERN
      Every word as long as PATTERN that agrees with it wherever PATTERN does not hold "?",
      then "Total=" and the count.
  fragment FRAGMENT (--ends | --inside | --starts)
      Every word that ends with FRAGMENT (--ends), holds it but does not begin with it
      (--inside), or begins with it and goes on (--starts), then "Total=" and the count.
  words [--show-level]
      The dictionary in word order, one word a line.
      --show-level  follow each word by a tab and its level (see --level), or "-" for none
  spell POOL [--blanks] [--all] [--contains LETTERS] [--min N] [--max N] [--pattern PATTERN]
        [--count]
      Every word that can be spelled from the characters of POOL, each used at most as often as
      it occurs there; one a line, longest first, then in word order. POOL holds at most 255
      characters, all of which count.
      --blanks             each "?" of POOL is a blank that stands for any one character;
                           the other characters of POOL cover a word from its start, blanks
                           the rest, and what blanks cover prints in lower case (AB?: BAa)
      --all                only words that use every character of POOL (with --pattern:
                           that fill its "?" with every character of POOL)
      --contains LETTERS   only words that hold every character of LETTERS, as often as there
      --min N, --max N     only words of N characters or more, or N or fewer (1 to 255;
                           defaults 2 and 25)
      --pattern PATTERN    only words as long as PATTERN that agree with it wherever it does
                           not hold "?"; its other characters are on the board already: only
                           its "?" are spelled from POOL
      --count              print only the number of words
  phrase LETTERS [--max-words N] [--min-length N] [--contains WORDS] [--limit N]
      Every way to write all the letters of LETTERS (at most 255; other characters are passed
      over) as dictionary words, a word as often as the letters allow; one anagram a line, its
      words in word order, each set of words once. They print as they are found.
      --max-words N        at most N words (1 to 255; default 3)
      --min-length N       words of at least N letters (1 to 255; default 2)
      --contains WORDS     only anagrams that hold these dictionary words (blank-separated)
      --limit N            stop after N anagrams
  hooks WORD
      The characters that make a dictionary word put before WORD, then those put after it, as
      two lines: "before:" and "after:", each character after a blank.

Options:
  --dict FILE   use the lines of FILE as the dictionary instead of the built-in word list
                ("-" reads standard input); they are taken up to the first NUL byte,
                upper-cased (the Latin-1 letters, accented ones too) and sorted, as when the
                window loads from the clipboard
  --level N     search only the words of level N or below, as if the dictionary held no
                others (N one of 10, 20, 35, 40 and 50; any command). A word's level is how
                common it is, after SCOWL: 10 the commonest words, 20 and 35 common ones, 40
                and 50 rarer ones up to those of a standard desk dictionary. A word of a --dict
                file takes the level of the same built-in word; a word with none is left out
  --help        show this text
  --version     show the version
  --            end of options: what follows is an argument even if it begins with "-"

POOL, PATTERN, FRAGMENT, LETTERS, WORDS and WORD are upper-cased as the window's fields show
them; PATTERN and FRAGMENT need at least two characters.

Encodings: the arguments and the output follow the locale (LC_ALL, LC_CTYPE, LANG). Under a
UTF-8 locale they are UTF-8, and a character of an argument outside Latin-1 counts as one "?";
under any other locale bytes pass as they are. A --dict file is read as UTF-8 if it is valid
UTF-8, as UTF-16 if it begins with a byte-order mark, and as Latin-1 otherwise.

Exit status: 0 done, 1 a file could not be read or the output not written, 2 bad use.
)";

// The text of a word list file, or of standard input for "-", in the program's single bytes.
std::string ReadWordListFile(const std::string& file) {
    return DecodeWordListFile(file == "-" ? ReadDescriptorBytes(STDIN_FILENO, "(standard input)")
                                          : ReadFileBytes(file));
}

void Run(const Request& r, TerminalEncoding encoding, Output& out) {
    if (r.help) return out.Write(kUsage);
    if (r.version) return out.Line("quorvel-find " QUORVEL_VERSION);
    const Job job = PrepareJob(r, encoding);
    Session session;
    session.CreateLists();
    if (r.dictFile) {
        session.ReplaceWords(ReadWordListFile(*r.dictFile));
    } else {
        session.LoadBuiltInWords(ProgramResources());
    }
    if (r.level) session.KeepUpToLevel(*r.level);
    job(session, out);
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe then shows as a write that fails with EPIPE: the reader's choice to stop.
    std::signal(SIGPIPE, SIG_IGN);
    const TerminalEncoding encoding = AdoptLocaleEncoding();
    Output out(STDOUT_FILENO, encoding);
    try {
        Run(ParseArguments(argc, argv), encoding, out);
        out.Flush();
        return 0;
    } catch (const UsageError& e) {
        std::fprintf(stderr, "quorvel-find: %s (see quorvel-find --help)\n", e.message.c_str());
        return 2;
    } catch (const ReaderGone&) {
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvel-find: %s\n", e.what());
        return 1;
    }
}
