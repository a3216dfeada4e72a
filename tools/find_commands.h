// quorvel-find's commands: each checks what it was given, then runs the core over the word list and
// writes what it finds as it comes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "find_request.h"
#include "terminal.h"
#include "wordlist.h"

namespace quorvel {

// A command ready to run: it takes the text of the word list (one word a line, in the program's
// single bytes) and writes its result.
using Job = std::function<void(std::string_view words, Output& out)>;

// An argument as the window's fields show it: single bytes, upper-cased.
std::string FieldText(std::string_view argument, TerminalEncoding encoding);

// The dictionary made of the word list's text, as every load makes it.
WordList DictionaryOf(std::string_view words);

// The job that `request` asks for, its arguments read in `encoding`. Throws UsageError for an
// unknown command, a missing or extra argument, an option of another command, or an argument the
// command cannot search for; so bad use is told before any word list is read. The one exception:
// a word that phrase --contains names but the word list lacks is told by the job.
Job PrepareJob(const Request& request, TerminalEncoding encoding);

}  // namespace quorvel
