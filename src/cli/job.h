// A command of quorvel-find ready to run, and what every command makes of its input: an argument
// as the window's fields show it, and the dictionary made of the word list.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "terminal.h"
#include "wordlist.h"

namespace quorvel {

// A command ready to run: it takes the text of the word list (one word a line, in the program's
// single bytes) and writes its result.
using Job = std::function<void(std::string_view words, Output& out)>;

// Thrown by a job that has told on standard error what it could not do, once it has written the
// rest: the status is 1, and nothing more is said.
struct JobFailed {};

// An argument as the window's fields show it: single bytes, upper-cased.
std::string FieldText(std::string_view argument, TerminalEncoding encoding);

// The dictionary made of the word list's text, as every load makes it.
WordList DictionaryOf(std::string_view words);

}  // namespace quorvel
