// quorvel-find's word games: the rack search (spell), crossword patterns (match), phrase anagrams
// and hooks, each a command that checks what it was given, then runs its engine over an index of
// the word list.
#pragma once

#include "find_request.h"
#include "job.h"
#include "terminal.h"

namespace quorvel {

// The jobs of the four commands, as PrepareJob describes them; each throws UsageError for what
// its engine cannot be asked.
Job SpellJob(const Request& r, TerminalEncoding encoding);
Job MatchJob(const Request& r, TerminalEncoding encoding);
Job PhraseJob(const Request& r, TerminalEncoding encoding);
Job HooksJob(const Request& r, TerminalEncoding encoding);

}  // namespace quorvel
