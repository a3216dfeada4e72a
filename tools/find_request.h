// What quorvel-find was asked to do: its command line taken apart into the command, its arguments
// and the options, before anything is checked against the command.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "query_rules.h"

namespace quorvel {

// Bad use of the command line: one line on standard error, and status 2.
struct UsageError {
    std::string message;
};

// The command line as it was typed: texts in the terminal's encoding, options whichever command
// they go with. The commands check what belongs to them (find_commands.h).
struct Request {
    std::string command;
    std::vector<std::string> arguments;
    std::optional<std::string> dictFile;  // "-" for standard input
    bool help = false;
    bool version = false;
    // anagram
    bool byLastLetter = false;
    bool flowed = false;
    // fragment
    std::optional<FragmentKind> fragmentKind;
};

// Takes the command line apart: the first word that is not an option is the command, the others
// its arguments; "--" ends the options. Throws UsageError for an unknown option, a missing file
// name after --dict, or two different fragment kinds.
Request ParseArguments(int argc, const char* const* argv);

}  // namespace quorvel
