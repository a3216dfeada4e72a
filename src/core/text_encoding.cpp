// Decoding of word list files and of UTF-16 text into the program's single-byte form: each
// decoder hands its characters to one Composer, which passes text that needs no composition
// straight through and composes the rest piece by piece.
#include "text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>

#include "big_blocks.h"
#include "file_bytes.h"
#include "nfc.h"

namespace quorvel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;  // what a broken UTF-16 unit is read as
constexpr char32_t kNone = 0xFFFFFFFF;

// A character as a single byte: up to U+00FF its own code, any other "?".
template <typename Char>
char SingleByte(Char c) {
    return static_cast<std::make_unsigned_t<Char>>(c) <= 0xFF ? static_cast<char>(c) : '?';
}

// Composes the characters pushed into it and writes them as single bytes. Characters below U+0300
// are written at once (the quick path, nearly all text); where a character from U+0300 on comes,
// the piece from the last character written up to the next boundary is gathered and composed
// whole.
class Composer {
  public:
    explicit Composer(std::size_t sizeHint) {
        out_.reserve(sizeHint);
        // A whole word list can come this way: its pages are written once, at once.
        AdviseHugePages(out_.data(), out_.capacity());
    }

    void Push(char32_t c) {
        if (c < nfc::kFirstMark && piece_.empty()) {
            out_ += SingleByte(c);
            last_ = c;
            return;
        }
        PushSlowly(c);
    }

    // Characters that are all below U+0300, written in one go: wbritish-insane (6.9 MB of UTF-8)
    // decodes in 0.8 ms so, in 14 ms pushed character by character.
    template <typename Char>
    void PushRun(const Char* first, const Char* last) {
        if (first == last) return;
        if (!piece_.empty()) ComposePiece();
        const std::size_t at = out_.size();
        out_.resize(at + static_cast<std::size_t>(last - first));
        std::transform(first, last, out_.begin() + static_cast<std::ptrdiff_t>(at),
                       SingleByte<Char>);
        last_ = static_cast<std::make_unsigned_t<Char>>(last[-1]);
    }

    std::string Finish() {
        if (!piece_.empty()) ComposePiece();
        return std::move(out_);
    }

  private:
    void PushSlowly(char32_t c) {
        if (nfc::BoundaryBefore(c)) {
            if (!piece_.empty()) ComposePiece();
            if (c < nfc::kFirstMark) {
                Push(c);
                return;
            }
        } else if (piece_.empty() && last_ != kNone) {
            // The character written last may compose with this one: it joins the piece.
            out_.pop_back();
            piece_ += last_;
        }
        last_ = kNone;
        piece_ += c;
    }

    void ComposePiece() {
        nfc::Compose(piece_, scratch_);
        for (const char32_t c : piece_)
            out_ += SingleByte(c);
        piece_.clear();
        last_ = kNone;
    }

    std::string out_;
    char32_t last_ = kNone;  // the character written last, while nothing is gathered after it
    std::u32string piece_;
    std::u32string scratch_;
};

// Where the run of ASCII bytes that starts at `p` ends.
const unsigned char* AsciiEnd(const unsigned char* p, const unsigned char* end) {
    // Eight bytes at a time while none has its high bit set: a word list is nearly all ASCII.
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    for (std::uint64_t v = 0; end - p >= 8; p += 8) {
        std::memcpy(&v, p, 8);
        if (v & kHighs) break;
    }
    while (p < end && *p < 0x80)
        ++p;
    return p;
}

// The character whose UTF-8 sequence starts at `p`, and the length of that sequence; a length of
// 0 when no well-formed sequence starts there (overlong forms, surrogates and codes beyond
// U+10FFFF are not well formed).
char32_t DecodeUtf8(const unsigned char* p, const unsigned char* end, int& length) {
    const unsigned lead = *p;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte; the others are 80 to BF
    char32_t c = 0;
    length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong below U+0800
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong below U+10000
        if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
    }
    if (length == 0 || end - p < length) return length = 0;
    for (int i = 1; i < length; ++i, low = 0x80, high = 0xBF) {
        if (p[i] < low || p[i] > high) return length = 0;
        c = (c << 6) | (p[i] & 0x3Fu);
    }
    return c;
}

// `bytes` read as UTF-8, or nothing when they are not valid UTF-8.
std::optional<std::string> ComposeUtf8(std::string_view bytes) {
    Composer composer(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    while (p < end) {
        const auto* const run = p;
        p = AsciiEnd(p, end);
        composer.PushRun(run, p);
        if (p == end) break;
        int length = 0;
        const char32_t c = DecodeUtf8(p, end, length);
        if (length == 0) return std::nullopt;
        composer.Push(c);
        p += length;
    }
    return composer.Finish();
}

// UTF-16 units: a surrogate pair is one character, a lone surrogate a character of its own.
void PushUtf16(std::u16string_view units, Composer& composer) {
    const char16_t* p = units.data();
    const char16_t* const end = p + units.size();
    while (p < end) {
        const char16_t* const run = p;
        while (p < end && *p < nfc::kFirstMark)
            ++p;
        composer.PushRun(run, p);
        if (p == end) break;
        char32_t c = *p++;
        if (c >= 0xD800 && c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00);
        composer.Push(c);
    }
}

std::string ComposeUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    Composer composer(units.size());
    PushUtf16(units, composer);
    if (bytes.size() % 2 != 0) composer.Push(kReplacement);
    return composer.Finish();
}

bool StartsWith(std::string_view bytes, std::string_view mark) {
    return bytes.substr(0, mark.size()) == mark;
}

// Refuses a file that is not text, by its first bytes.
void CheckText(std::string_view name, std::string_view head) {
    if (!IsTextFile(head)) throw FileError(std::string(name) + ": not a text file");
}

}  // namespace

std::string DecodeWordListFile(std::string_view bytes) {
    // Neither FF nor FE is ever part of UTF-8, so these marks cannot start a valid UTF-8 file.
    if (StartsWith(bytes, "\xFF\xFE")) return ComposeUtf16(bytes.substr(2), false);
    if (StartsWith(bytes, "\xFE\xFF")) return ComposeUtf16(bytes.substr(2), true);
    // UTF-16 of ASCII text is valid UTF-8 too: the zero bytes decide first.
    if (const auto order = Utf16ByZeroBytes(bytes))
        return ComposeUtf16(bytes, *order == Utf16Order::BigEndian);
    const std::string_view utf8Mark = "\xEF\xBB\xBF";
    const bool marked = StartsWith(bytes, utf8Mark);
    if (auto text = ComposeUtf8(marked ? bytes.substr(utf8Mark.size()) : bytes))
        return std::move(*text);
    // Latin-1: every character is its byte already, and none of them composes with another.
    return std::string(bytes);
}

std::optional<std::string> Utf8Text(std::string_view bytes) {
    return ComposeUtf8(bytes);
}

std::optional<Utf16Order> Utf16ByZeroBytes(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, kFileHeadLength);
    std::size_t zeros[2] = {0, 0};  // on the first and on the second side of the units
    for (std::size_t i = 0; i + 1 < head.size(); i += 2) {
        zeros[0] += head[i] == '\0';
        zeros[1] += head[i + 1] == '\0';
    }
    // Two zeros at least: a file of one or two bytes tells nothing.
    const std::size_t enough = std::max<std::size_t>(2, (head.size() / 2 + 1) / 2);
    if (zeros[0] == 0 && zeros[1] >= enough) return Utf16Order::LittleEndian;
    if (zeros[1] == 0 && zeros[0] >= enough) return Utf16Order::BigEndian;
    return std::nullopt;
}

bool IsTextFile(std::string_view head) {
    return head.find('\0') == std::string_view::npos || StartsWith(head, "\xFF\xFE") ||
           StartsWith(head, "\xFE\xFF") || Utf16ByZeroBytes(head);
}

std::string ReadWordListFile(const std::string& path) {
    return DecodeWordListFile(
        ReadFileBytes(path, [&path](std::string_view head) { CheckText(path, head); }));
}

std::string ReadWordListStream(int descriptor, std::string_view name) {
    return DecodeWordListFile(ReadDescriptorBytes(
        descriptor, name, [name](std::string_view head) { CheckText(name, head); }));
}

std::string SingleByteText(std::u16string_view text) {
    Composer composer(text.size());
    PushUtf16(text, composer);
    return composer.Finish();
}

std::u32string ComposeCanonically(std::u32string_view text) {
    std::u32string composed(text);
    std::u32string scratch;
    nfc::Compose(composed, scratch);
    return composed;
}

}  // namespace quorvel
