// What quorvel-find was asked to do: its command line taken apart into the command, its arguments
// and the options, before anything is checked against the command.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "phrase.h"
#include "query_rules.h"
#include "spell.h"

namespace quorvel {

// Bad use of the command line: one line on standard error, and status 2.
struct UsageError {
    std::string message;
};

// The command line as it was typed: texts in the terminal's encoding, options whichever command
// they go with. The commands check what belongs to them (find_commands.h); numbers are in their
// option's range already.
struct Request {
    std::string command;
    std::vector<std::string> arguments;
    std::vector<std::string> options;     // the names of the options given, as typed
    std::optional<std::string> dictFile;  // "-" for standard input
    bool help = false;
    bool version = false;
    // any command: only the words of this level or below (levels.h)
    std::optional<std::uint8_t> level;
    // words
    bool showLevel = false;
    // anagram
    bool byLastLetter = false;
    bool flowed = false;
    // fragment
    std::optional<FragmentKind> fragmentKind;
    // spell
    bool blanks = false;
    bool all = false;
    std::optional<std::string> pattern;
    // spell and match
    bool count = false;
    std::optional<int> minLength;  // --min
    std::optional<int> maxLength;  // --max
    // spell (letters) and phrase (words)
    std::optional<std::string> contains;
    // phrase
    std::optional<int> maxWords;
    std::optional<int> minWordLength;  // --min-length
    std::optional<std::uint64_t> limit;
    // define
    bool brief = false;
    // spell, match, hooks and phrase: answers best first, and what ranks them
    bool best = false;
    bool showScore = false;  // spell, match and phrase, with --best
    std::optional<std::string> modelFile;
};

// Takes the command line apart: the first word that is not an option is the command, the others
// its arguments; "--" ends the options. Throws UsageError for an unknown option, a missing value,
// a number that is not one or is out of its option's range, or two different fragment kinds.
Request ParseArguments(int argc, const char* const* argv);

// The options that go with every command (--dict, --level, --help, --version).
bool GoesWithAnyCommand(std::string_view option);
// What a message names an option by: the family it belongs to ("--ends, --inside and --starts"),
// or its own name.
std::string_view OptionFamily(std::string_view option);
// Every option's name, in the order of the table (for the tests that hold the table to the
// commands' and to the usage text).
std::vector<std::string_view> OptionNames();

}  // namespace quorvel
