// Text at the edge between the window and the core: the core's texts are single-byte (Latin-1)
// with CR LF line ends; the window's are Unicode with LF.
#pragma once

#include <QString>
#include <string>
#include <string_view>

// The text in Latin-1; every character outside it (a surrogate pair counting as one) becomes "?".
std::string ToLatin1(const QString& text);

// A Latin-1 text for a text box: each CR LF becomes one line break.
QString FromLatin1Lines(std::string_view text);
