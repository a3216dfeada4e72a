// The reading of a word list file from arbitrary bytes: DecodeWordListFile against a plain model
// that decodes the bytes character by character (a UTF-16 byte-order mark or zero bytes on one
// side as UTF-16, valid UTF-8 as UTF-8, anything else as Latin-1), composes the whole text at once
// and maps each character to its byte or "?". The same characters handed over as UTF-16 text must
// give the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "text_encoding.h"

namespace {

using namespace quorvel;
using namespace quorvel::fuzz;

// The characters of `bytes` read as UTF-8: each sequence is decoded by its lead byte's length,
// then refused if it is longer than needed, a surrogate or beyond U+10FFFF.
std::optional<std::u32string> PlainUtf8(std::string_view bytes) {
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t n = lead < 0x80    ? 1
                              : lead >= 0xF8 ? 0
                              : lead >= 0xF0 ? 4
                              : lead >= 0xE0 ? 3
                              : lead >= 0xC0 ? 2
                                             : 0;
        if (n == 0 || i + n > bytes.size()) return std::nullopt;
        char32_t c = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        if (c < kShortest[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        text += c;
        i += n;
    }
    return text;
}

// The characters of `bytes` read as UTF-16: a surrogate pair is one character, a lone surrogate a
// character of its own, an odd last byte U+FFFD.
std::u32string PlainUtf16(std::string_view bytes, bool bigEndian) {
    std::u32string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        units += bigEndian ? (a << 8 | b) : (b << 8 | a);
    }
    std::u32string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const bool pair = units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size() &&
                          units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
        text += pair ? 0x10000 + ((units[i] - 0xD800) << 10) + (units[i + 1] - 0xDC00) : units[i];
        i += pair;
    }
    if (bytes.size() % 2 != 0) text += 0xFFFD;
    return text;
}

struct Plain {
    std::u32string characters;
    bool latin1 = false;  // read byte for byte
};

// UTF-16 without a mark: in the first 64 KiB, zeros on one side of the units only, on half of
// them and two at least; 0 for little-endian, 1 for big-endian, -1 for none.
int PlainZeroSide(std::string_view bytes) {
    const std::string_view head = bytes.substr(0, 65536);
    std::size_t zeros[2] = {0, 0};
    for (std::size_t i = 0; i < head.size() / 2 * 2; ++i)
        zeros[i % 2] += head[i] == '\0';
    const std::size_t units = head.size() / 2;
    for (int side = 0; side < 2; ++side) {
        if (zeros[1 - side] == 0 && zeros[side] >= 2 && 2 * zeros[side] >= units) return 1 - side;
    }
    return -1;
}

Plain PlainCharacters(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE") return {PlainUtf16(bytes.substr(2), false)};
    if (bytes.substr(0, 2) == "\xFE\xFF") return {PlainUtf16(bytes.substr(2), true)};
    if (const int side = PlainZeroSide(bytes); side >= 0) return {PlainUtf16(bytes, side == 1)};
    const std::string_view rest = bytes.substr(bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0);
    if (auto utf8 = PlainUtf8(rest)) return {*utf8};
    if (bytes.substr(0, 2) == "\xFF\xFE") return {PlainUtf16(bytes.substr(2), false)};
    if (bytes.substr(0, 2) == "\xFE\xFF") return {PlainUtf16(bytes.substr(2), true)};
    Plain plain{{}, true};
    for (const char b : bytes)
        plain.characters += static_cast<unsigned char>(b);
    return plain;
}

std::string SingleBytes(const std::u32string& text) {
    std::string bytes;
    for (const char32_t c : text)
        bytes += c <= 0xFF ? static_cast<char>(c) : '?';
    return bytes;
}

// `text` as UTF-16 units, or nothing when a lone high surrogate in it stands right before a lone
// low one, which would make them a pair.
std::optional<std::u16string> Utf16(const std::u32string& text) {
    std::u16string units;
    for (const char32_t c : text) {
        if (c >= 0xDC00 && c <= 0xDFFF && !units.empty() && units.back() >= 0xD800 &&
            units.back() <= 0xDBFF)
            return std::nullopt;
        if (c > 0xFFFF) {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
    }
    return units;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Plain plain = PlainCharacters(bytes);
    const std::u32string composed = ComposeCanonically(plain.characters);
    const std::string expected = SingleBytes(composed);

    const std::string decoded = DecodeWordListFile(bytes);
    Check(decoded == expected, "the file reads as the plain model reads it");
    if (plain.latin1) Check(decoded == bytes, "a Latin-1 file is read byte for byte");
    Check(ComposeCanonically(composed) == composed, "composed text stays as it is");
    if (std::all_of(plain.characters.begin(), plain.characters.end(),
                    [](char32_t c) { return c < 0x300; })) {
        Check(composed == plain.characters, "text below U+0300 needs no composition");
    }
    if (const auto units = Utf16(plain.characters)) {
        Check(SingleByteText(*units) == expected, "the same text as UTF-16 gives the same bytes");
    }
    return 0;
}
