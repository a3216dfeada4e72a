// quorvel-find's side of the terminal: the encoding its locale speaks, the arguments brought to the
// program's single-byte text, and the output written in that encoding with its failures told.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

// How the terminal's text is encoded: UTF-8, or bytes that pass as they are (the C locale, or a
// single-byte one such as Latin-1).
enum class TerminalEncoding { Bytes, Utf8 };

// Takes the locale from the environment (LC_ALL, LC_CTYPE, LANG) for the character types of the
// whole process, and says how its text is encoded.
TerminalEncoding AdoptLocaleEncoding();

// A command-line argument as the program's single-byte text. Under UTF-8 it is composed, and every
// character outside Latin-1 becomes one "?", as typed text is in the window; an argument that is
// not valid UTF-8 is taken byte for byte, as a word list file is. Bytes pass as they are.
std::string ArgumentText(std::string_view argument, TerminalEncoding encoding);

// Raised when the output cannot be written: "cannot write the output: " and the system's reason.
class OutputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Raised when the reader of the output has gone (a pipe closed by "head"): its choice to stop,
// which ends the program quietly. Not an std::exception, so that no error handler takes it.
struct ReaderGone {};

// Standard output, or any file descriptor, for the program's single-byte text: buffered, written
// as the text comes (so a long output to "head" stops early), line by line to a terminal, and
// encoded as the terminal wants it. Every write that fails throws OutputError or ReaderGone; a
// process that ignores SIGPIPE sees a closed pipe as ReaderGone.
class Output {
  public:
    Output(int descriptor, TerminalEncoding encoding);
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Writes `text`, which may hold whole lines ended by LF.
    void Write(std::string_view text);
    // Writes `text` and an LF.
    void Line(std::string_view text);
    // Writes out what is buffered. Called at the end: what is still buffered then is lost.
    void Flush();
    // From now on the next line, and then each line that comes `interval` or more after the last
    // write, is written at once with what was buffered before it: a slow search's lines then
    // reach a pipe as they are found, not once a buffer's worth has gathered, and a fast one's
    // still go in big writes.
    void FlushAfter(std::chrono::milliseconds interval);

  private:
    using Clock = std::chrono::steady_clock;

    void Send(std::string_view bytes);
    bool FlushDue() const;

    int descriptor_;
    TerminalEncoding encoding_;
    bool lineByLine_;
    int closedError_ = 0;  // why the descriptor could not be written before anything was
    std::string buffer_;
    std::optional<Clock::duration> flushInterval_;
    Clock::time_point lastFlush_;
};

}  // namespace quorvel
