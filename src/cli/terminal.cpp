// The terminal's encoding, taken from the locale as the C library knows it, and the output written
// through the system's own calls, so that every failure has its reason.
#include "terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <optional>
#include <utility>

#include "text_encoding.h"

namespace quorvel {
namespace {

// What the buffer gathers before it is written: as much as a pipe holds.
constexpr std::size_t kBufferSize = std::size_t{1} << 16;

// Appends Latin-1 `text` to `out` as UTF-8: a character below 80 hex is its own byte, the others
// two bytes.
void AppendUtf8(std::string& out, std::string_view text) {
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | code >> 6);
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
}

}  // namespace

TerminalEncoding AdoptLocaleEncoding() {
    std::setlocale(LC_CTYPE, "");
    return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? TerminalEncoding::Utf8
                                                           : TerminalEncoding::Bytes;
}

std::string ArgumentText(std::string_view argument, TerminalEncoding encoding) {
    if (encoding == TerminalEncoding::Bytes) return std::string(argument);
    // The core's own UTF-8 decoder, the one that reads word list files; bytes that are not UTF-8
    // stay as they are.
    std::optional<std::string> text = Utf8Text(argument);
    return text ? std::move(*text) : std::string(argument);
}

Output::Output(int descriptor, TerminalEncoding encoding)
    : descriptor_(descriptor), encoding_(encoding), lineByLine_(::isatty(descriptor) == 1) {
    // A descriptor closed from the start (">&-") may be handed to the next file opened; it is
    // never written then, but reported as the system would report it.
    if (::fcntl(descriptor, F_GETFD) == -1) closedError_ = errno;
    buffer_.reserve(kBufferSize);
}

void Output::Write(std::string_view text) {
    if (encoding_ == TerminalEncoding::Utf8) {
        AppendUtf8(buffer_, text);
    } else {
        buffer_ += text;
    }
    if (buffer_.size() >= kBufferSize) Flush();
}

void Output::Line(std::string_view text) {
    Write(text);
    buffer_ += '\n';
    if (lineByLine_ || buffer_.size() >= kBufferSize || FlushDue()) Flush();
}

void Output::Flush() {
    if (flushInterval_) lastFlush_ = Clock::now();
    if (buffer_.empty()) return;
    Send(buffer_);
    buffer_.clear();
}

void Output::FlushAfter(std::chrono::milliseconds interval) {
    flushInterval_ = interval;
    lastFlush_ = {};  // long ago: the next line is due
}

// A clock read costs some 40 ns a line here, so only outputs that ask for it pay it.
bool Output::FlushDue() const {
    return flushInterval_ && Clock::now() - lastFlush_ >= *flushInterval_;
}

void Output::Send(std::string_view bytes) {
    int error = closedError_;
    while (error == 0 && !bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            error = errno;
        }
    }
    if (error == EPIPE) throw ReaderGone{};
    if (error != 0)
        throw OutputError(std::string("cannot write the output: ") + std::strerror(error));
}

}  // namespace quorvel
