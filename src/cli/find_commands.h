// quorvel-find's commands: each checks what it was given, then runs the core over the word list and
// writes what it finds as it comes.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "find_request.h"
#include "job.h"
#include "terminal.h"

namespace quorvel {

// The job that `request` asks for, its arguments read in `encoding`. Throws UsageError for an
// unknown command, a missing or extra argument, an option of another command, or an argument the
// command cannot search for; so bad use is told before any word list is read. The one exception:
// a word that phrase --contains names but the word list lacks is told by the job.
Job PrepareJob(const Request& request, TerminalEncoding encoding);

// Each command with the options it takes beside those that go with every command (for the tests
// that hold the table to the options' and to the usage text).
struct CommandOptions {
    std::string_view command;
    std::span<const std::string_view> options;
};
std::vector<CommandOptions> CommandTable();

// Whether the command of `request` works on the word list; the job of one that does not (define)
// is given a session without one, so that its process neither reads nor loads it.
bool ReadsWordList(const Request& request);

}  // namespace quorvel
