// Texts spelled for test printouts and failure messages: printable ASCII as it stands, every other
// byte escaped, so that a test log stays plain ASCII whatever bytes a case holds.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quorvel::support {

// `text` in double quotes as a C++ literal would spell it: "caf\xE9\r\n".
inline std::string Printable(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\0':
                out += "\\0";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (c >= 0x20 && c < 0x7F) {
                    out += ch;
                } else {
                    char code[8];
                    std::snprintf(code, sizeof code, "\\x%02X", c);
                    out += code;
                }
        }
    }
    return out + '"';
}

}  // namespace quorvel::support
