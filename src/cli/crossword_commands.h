// quorvel-find's crossword commands: each cryptic device over a piece of clue text (hidden,
// alternate, initials, reverse, sounds), all of them at once (cryptic), and what phrase and spell
// make of a light and of letters added or taken out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "find_request.h"
#include "job.h"
#include "light.h"
#include "terminal.h"

namespace quorvel {

// The jobs of the commands, as PrepareJob describes them; each throws UsageError for a text
// without letters or with too many, and for a malformed light.
Job HiddenJob(const Request& r, TerminalEncoding encoding);
Job AlternateJob(const Request& r, TerminalEncoding encoding);
Job InitialsJob(const Request& r, TerminalEncoding encoding);
Job ReverseJob(const Request& r, TerminalEncoding encoding);
Job SoundsJob(const Request& r, TerminalEncoding encoding);
Job CrypticJob(const Request& r, TerminalEncoding encoding);

// The light that --light names, or none; a malformed one is bad use.
std::optional<Light> RequestedLight(const Request& r, TerminalEncoding encoding);

// `letters` (as the window's fields show them) with the letters of --plus added and those of
// --minus taken out; `name` is what the usage calls them ("LETTERS", "POOL"). Letters that
// --minus takes but `letters` lacks are bad use.
std::string AddedAndTaken(const std::string& letters, const Request& r, TerminalEncoding encoding,
                          std::string_view name);

}  // namespace quorvel
