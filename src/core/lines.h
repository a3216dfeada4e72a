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

// Calls `line` for each line of `text`: CR LF, a lone CR and a lone LF each end a line, so LF CR
// ends a line and then an empty one; a break at the very end makes no empty last line. A `line`
// that returns a bool stops the walk by returning false.
template <typename LineFn>
void ForEachLine(std::string_view text, LineFn&& line) {
    // The line ends are found by memchr, many bytes at a step: the next LF, kept until the walk
    // has passed it, and a CR before it. No byte is looked at twice, however the lines end.
    const char* const end = text.data() + text.size();
    const char* start = text.data();
    const char* lf = nullptr;  // the next LF, or `end`, once looked for
    while (start < end) {
        if (lf == nullptr || lf < start) lf = NextByte(start, end, '\n');
        const char* stop = NextByte(start, lf, '\r');
        const std::string_view found(start, static_cast<std::size_t>(stop - start));
        if constexpr (std::is_same_v<std::invoke_result_t<LineFn&, std::string_view>, bool>) {
            if (!line(found)) return;
        } else {
            line(found);
        }
        if (stop < end && *stop == '\r') ++stop;
        if (stop < end && *stop == '\n') ++stop;
        start = stop;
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
