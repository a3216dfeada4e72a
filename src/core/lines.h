// Texts as lines: the one walk over a text's lines, which every load and search of a text takes,
// and the lists written as text, CR LF after each line, or LF for a terminal.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace quorvel {

// The first `byte` in [from, end), or `end`.
inline const char* NextByte(const char* from, const char* end, char byte) {
    const void* at = std::memchr(from, byte, static_cast<std::size_t>(end - from));
    return at != nullptr ? static_cast<const char*>(at) : end;
}

// The lines of a text one at a time: CR LF, a lone CR and a lone LF each end a line, so LF CR ends
// a line and then an empty one; a break at the very end makes no empty last line. For walks that
// go at their own pace (beside another list); ForEachLine is the same walk for the rest.
class LineCursor {
  public:
    explicit LineCursor(std::string_view text)
        : start_(text.data()), end_(text.data() + text.size()) {
        Read();
    }
    bool Done() const { return done_; }
    // The line it is at, without its line end; valid while the text is.
    std::string_view Line() const { return line_; }
    void Next() {
        start_ = next_;
        Read();
    }

  private:
    // The line ends are found by memchr, many bytes at a step: the next LF, kept until the walk
    // has passed it, and a CR before it. No byte is looked at twice, however the lines end.
    void Read() {
        if (start_ >= end_) {
            done_ = true;
            return;
        }
        if (lf_ == nullptr || lf_ < start_) lf_ = NextByte(start_, end_, '\n');
        const char* stop = NextByte(start_, lf_, '\r');
        line_ = std::string_view(start_, static_cast<std::size_t>(stop - start_));
        if (stop < end_ && *stop == '\r') ++stop;
        if (stop < end_ && *stop == '\n') ++stop;
        next_ = stop;
    }

    const char* start_;
    const char* end_;
    const char* lf_ = nullptr;  // the next LF, or `end_`, once looked for
    const char* next_ = nullptr;
    std::string_view line_;
    bool done_ = false;
};

// Calls `line` for each line of `text`, as LineCursor walks them. A `line` that returns a bool
// stops the walk by returning false.
template <typename LineFn>
void ForEachLine(std::string_view text, LineFn&& line) {
    for (LineCursor at(text); !at.Done(); at.Next()) {
        if constexpr (std::is_same_v<std::invoke_result_t<LineFn&, std::string_view>, bool>) {
            if (!line(at.Line())) return;
        } else {
            line(at.Line());
        }
    }
}

// The line feeds of `text` plus one: room for every line of a text whose lines end in LF or CR LF,
// to reserve before a walk over them.
std::size_t LineCount(std::string_view text);

// `text` up to its first NUL: a NUL ends a text that is loaded as a word list.
std::string_view TextBeforeNul(std::string_view text);

// Appends each of `lines` to `text`, each followed by CR LF, the last one too: how the program
// writes a list as text.
template <typename Lines>
void AppendCrLfLines(const Lines& lines, std::string& text) {
    std::size_t size = 0;
    for (const auto& line : lines)
        size += std::string_view(line).size() + 2;
    const std::size_t from = text.size();
    text.resize(from + size);
    char* out = text.data() + from;
    for (const auto& line : lines) {
        const std::string_view view(line);
        // An empty view may have no storage at all, which memcpy must not be given.
        if (!view.empty()) std::memcpy(out, view.data(), view.size());
        out += view.size();
        *out++ = '\r';
        *out++ = '\n';
    }
}

// Each of `lines` followed by CR LF, the last one too.
template <typename Lines>
std::string CrLfLines(const Lines& lines) {
    std::string text;
    AppendCrLfLines(lines, text);
    return text;
}

// A copy of `text` with each CR LF turned into LF: the program's texts end their lines with CR LF,
// a terminal wants LF.
std::string WithLfLineEnds(std::string_view text);

}  // namespace quorvel
