// A command of quorvel-find ready to run, and what every command makes of its input: an argument
// as the window's fields show it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "session.h"
#include "terminal.h"

namespace quorvel {

// A command ready to run: it searches the session's dictionary and writes its result.
using Job = std::function<void(Session& session, Output& out)>;

// Thrown by a job that has told on standard error what it could not do, once it has written the
// rest: the status is 1, and nothing more is said.
struct JobFailed {};

// An argument as the window's fields show it: single bytes, upper-cased.
std::string FieldText(std::string_view argument, TerminalEncoding encoding);

}  // namespace quorvel
