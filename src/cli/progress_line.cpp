// The progress line, written with the system's own calls: it is a courtesy, so a write that fails
// is let go.
#include "progress_line.h"

#include <unistd.h>
#include <string>

namespace quorvel {
namespace {

constexpr std::chrono::milliseconds kRedrawInterval(100);

void WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written <= 0) return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

ProgressLine::ProgressLine(int descriptor, std::chrono::milliseconds delay)
    : descriptor_(descriptor), terminal_(::isatty(descriptor) == 1), due_(Clock::now() + delay) {}

ProgressLine::~ProgressLine() {
    Clear();
}

void ProgressLine::Show(std::string_view text) {
    if (!terminal_) return;
    const Clock::time_point now = Clock::now();
    if (now < due_) return;
    due_ = now + kRedrawInterval;
    // The carriage return goes back to the line's start; blanks cover what a longer line left.
    std::string line(1, '\r');
    line.append(text);
    if (text.size() < shown_) {
        line.append(shown_ - text.size(), ' ');
        line += '\r';
        line.append(text);
    }
    WriteAll(descriptor_, line);
    shown_ = text.size();
}

void ProgressLine::Clear() {
    if (shown_ == 0) return;
    std::string blank(shown_ + 2, ' ');
    blank.front() = '\r';
    blank.back() = '\r';
    WriteAll(descriptor_, blank);
    shown_ = 0;
}

}  // namespace quorvel
