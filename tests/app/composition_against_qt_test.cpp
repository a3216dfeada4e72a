// The core's composition of Unicode text against Qt's: QString::normalized (form C) followed by
// the single-byte mapping (a character up to U+00FF is its byte, any other one "?"), over a table
// of tricky texts, every character alone and with marks after it, and many generated texts.
// Qt 6.4 and the core's tables both hold Unicode 14.0, so they must agree exactly.
#include <gtest/gtest.h>

#include <QChar>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "case_names.h"
#include "nfc_tables.h"
#include "text_encoding.h"

namespace quorvel {
namespace {

// The code points of `text`: a surrogate pair is one, a lone surrogate is its own code.
std::u32string CodePoints(const QString& text) {
    std::u32string out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += QChar::surrogateToUcs4(unit, text[++i].unicode());
        } else {
            out += unit;
        }
    }
    return out;
}

QString FromCodePoints(const std::u32string& codes) {
    QString text;
    for (const char32_t c : codes) {
        if (c > 0xFFFF) {
            text += QChar(QChar::highSurrogate(c));
            text += QChar(QChar::lowSurrogate(c));
        } else {
            text += QChar(static_cast<char16_t>(c));
        }
    }
    return text;
}

// The single-byte mapping that follows the composition: a character up to U+00FF is its byte.
std::string SingleBytes(const std::u32string& codes) {
    std::string bytes;
    for (const char32_t c : codes)
        bytes += c <= 0xFF ? static_cast<char>(c) : '?';
    return bytes;
}

std::string Hex(const std::u32string& codes) {
    std::string out;
    for (const char32_t c : codes) {
        char code[12];
        std::snprintf(code, sizeof code, "%s%04X", out.empty() ? "" : " ",
                      static_cast<unsigned>(c));
        out += code;
    }
    return out;
}

struct Composed {
    std::u32string core;  // ComposeCanonically
    std::u32string qt;
    std::string bytes;  // SingleByteText
    std::string qtBytes;

    bool Agree() const { return core == qt && bytes == qtBytes; }
};

Composed ComposeBoth(const std::u32string& codes) {
    const QString text = FromCodePoints(codes);
    const std::u16string units(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
    Composed c{ComposeCanonically(codes), CodePoints(text.normalized(QString::NormalizationForm_C)),
               SingleByteText(units), ""};
    c.qtBytes = SingleBytes(c.qt);
    return c;
}

// Both the code points and the single bytes agree with Qt's; false (with the failures reported)
// where they do not.
bool AgreesWithQt(const std::u32string& codes) {
    const Composed c = ComposeBoth(codes);
    if (c.Agree()) return true;
    EXPECT_EQ(Hex(c.core), Hex(c.qt)) << "composing " << Hex(codes);
    EXPECT_EQ(c.bytes, c.qtBytes) << "single bytes of " << Hex(codes);
    return false;
}

// The number of `texts` that Qt composes otherwise, each reported. They are composed in batches
// joined by blanks, since a call of Qt's per short text is slow: nothing before a blank composes
// with anything after it, so a batch composes as its texts do apart. Where a batch disagrees, its
// texts are tried one by one to name them. A batch is short, since Qt moves the rest of its text
// at every character it composes: batches of 1,000 texts took 31 s under AddressSanitizer (whose
// memmove is slow), batches of 50 take 14 s.
int Disagreements(const std::vector<std::u32string>& texts) {
    constexpr std::size_t kBatch = 50;
    int failures = 0;
    for (std::size_t start = 0; start < texts.size() && failures < 10; start += kBatch) {
        const std::size_t stop = std::min(texts.size(), start + kBatch);
        std::u32string batch;
        for (std::size_t i = start; i < stop; ++i)
            batch += texts[i] + U' ';
        if (ComposeBoth(batch).Agree()) continue;
        const int before = failures;
        for (std::size_t i = start; i < stop; ++i)
            failures += !AgreesWithQt(texts[i]);
        if (failures == before) failures += !AgreesWithQt(batch);
    }
    return failures;
}

struct TrickyCase {
    std::string name;
    std::u32string text;
};

void PrintTo(const TrickyCase& c, std::ostream* os) {
    *os << c.name << " (" << Hex(c.text) << ")";
}

class AgreesWithQtOn : public ::testing::TestWithParam<TrickyCase> {};

TEST_P(AgreesWithQtOn, TrickyText) {
    AgreesWithQt(GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AgreesWithQtOn,
    ::testing::Values(
        TrickyCase{"PlainWords", U"cat\r\ndog\ncaf\u00E9 na\u00EFve \u00C9T\u00C9"},
        TrickyCase{"MarksInCanonicalOrder", U"e\u0323\u0302 a\u0328\u0301 o\u031B\u0303"},
        TrickyCase{"MarksOutOfCanonicalOrder", U"e\u0302\u0323 a\u0301\u0328 o\u0303\u031B"},
        TrickyCase{"MarksComposingIntoLatin1", U"A\u0300 c\u0327 n\u0303 y\u0308 o\u0302"},
        TrickyCase{"MarksComposingBeyondLatin1", U"a\u0323 z\u030C g\u0301 \u00E9\u0323"},
        TrickyCase{"MarkOnLetterBeyondLatin1", U"\u0112\u0300 \u0101\u0301 \u01B0\u0309"},
        TrickyCase{"SameClassMarksBlock", U"a\u0301\u0301 a\u0301\u0300 a\u0327\u0328"},
        TrickyCase{"MarkWithoutLetter", U"\u0301e \u0301\u0301 \u0345"},
        TrickyCase{"MarksThatComposeWithNothing", U"a\u20DD q\u0307\u0323 x\u0334"},
        TrickyCase{"Singletons", U"\u212B \u2126 \u212A \u0340 \u0341 \u0343 \u0374 \u037E"},
        TrickyCase{"SingletonsWithMarks", U"\u212B\u0301 \u212A\u0323 \u0340a"},
        TrickyCase{"Exclusions", U"\u0958 \u0915\u093C \u2ADC \uFB1D \uFB2C \U0001D15E"},
        TrickyCase{"NonStarterDecompositions", U"a\u0344 \u0F73 \u0F75 \u0F81"},
        TrickyCase{"Hangul", U"\u1100\u1161\u11A8 \uAC00\u11A8 \uAC01\u11A8 \u1100\u1161"},
        TrickyCase{"HangulJamoAlone", U"\u1161\u11A8 \u1100\u11A8 \u11A7"},
        TrickyCase{"StartersThatCompose", U"\u0B47\u0B3E \u0B47\u0B57 \u0DD9\u0DCF\u0DCA"},
        TrickyCase{"KanaVoicing", U"\u304B\u3099 \u30CF\u309A \u3099"},
        TrickyCase{"BeyondU0FFFF", U"\U0001F600 \U00011099\U000110BA \U0001D165"},
        TrickyCase{"LoneSurrogates", std::u32string{U'a', 0xD800, 0x301, U'b', 0xDC00, 0xDBFF}},
        TrickyCase{"ReplacementCharacter", U"\uFFFD \uFFFD\u0301 \uFEFF"},
        TrickyCase{"LongRunOfMarks",
                   U"a\u0301\u0323\u0302\u0316\u0327\u0300\u0328\u0331\u0308\u0304\u0306"}),
    support::ByCaseName());

// Every character alone, after a letter, and followed by marks that compose with many letters:
// whatever the tables leave out or hold wrong shows here.
// The canonical decomposition of `c` as Qt holds it (one level), or "" when it has none.
std::u32string QtDecomposition(char32_t c) {
    if (QChar::decompositionTag(c) != QChar::Canonical) return U"";
    return CodePoints(QChar::decomposition(c));
}

bool IsHangulSyllable(char32_t c) {
    return c >= 0xAC00 && c <= 0xD7A3;
}

// The tables themselves, character by character, against Qt's character properties.
TEST(TablesAgreeWithQt, CombiningClassOfEveryCharacter) {
    std::vector<int> classes(0x110000, 0);
    for (const auto& r : nfc::CombiningClasses()) {
        for (char32_t c = r.first; c <= r.last; ++c)
            classes[c] = r.combiningClass;
    }
    int failures = 0;
    for (char32_t c = 0; c <= 0x10FFFF && failures < 10; ++c) {
        const int qt = QChar::combiningClass(c);
        EXPECT_EQ(classes[c], qt) << Hex({c});
        failures += classes[c] != qt;
    }
}

TEST(TablesAgreeWithQt, CanonicalDecompositionOfEveryCharacter) {
    std::vector<std::u32string> decompositions(0x110000);
    for (const auto& d : nfc::Decompositions())
        decompositions[d.code] =
            d.second == 0 ? std::u32string{d.first} : std::u32string{d.first, d.second};
    int failures = 0;
    for (char32_t c = 0; c <= 0x10FFFF && failures < 10; ++c) {
        if (IsHangulSyllable(c)) continue;  // computed, not listed
        const std::u32string qt = QtDecomposition(c);
        EXPECT_EQ(Hex(decompositions[c]), Hex(qt)) << "decomposing " << Hex({c});
        failures += decompositions[c] != qt;
    }
}

// The characters that take part in composition as Qt sees them: those with a combining class or
// a canonical decomposition, and the parts of those decompositions. Every other character is
// left as it is by both, since the tables agree with Qt's on it.
std::vector<char32_t> ComposingCharacters() {
    std::vector<char32_t> chars;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const std::u32string parts = QtDecomposition(c);
        if (QChar::combiningClass(c) == 0 && parts.empty()) continue;
        chars.push_back(c);
        chars.insert(chars.end(), parts.begin(), parts.end());
    }
    std::sort(chars.begin(), chars.end());
    chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
    return chars;
}

TEST(AgreesWithQt, EveryComposingCharacterAloneAndWithMarks) {
    std::vector<std::u32string> texts;
    for (const char32_t c : ComposingCharacters())
        texts.insert(texts.end(), {{c}, {U'a', c}, {c, 0x301}, {c, 0x323, 0x302}});
    EXPECT_EQ(Disagreements(texts), 0);
}

// Qt 6.4 goes wrong after it composes two characters beyond U+FFFF into one (U+1109A KAITHI
// LETTER DDDHA and a dozen more): it leaves the character after the composite as it was, "e" and a
// combining acute accent included. Such composites and their parts are not drawn below; the core's
// answers for them are checked against Unicode's own (Python's unicodedata agrees with them).
TEST(ComposesWhereQtDoesNot, TheCharacterAfterACompositeBeyondU0FFFF) {
    // Qt gives 1109C 0065 0301, 1109C 1109B 110BA and "?e?".
    EXPECT_EQ(ComposeCanonically(U"\U0001109B\U000110BAe\u0301"), U"\U0001109C\u00E9");
    EXPECT_EQ(ComposeCanonically(U"\U0001109B\U000110BA\U0001109B\U000110BA"),
              U"\U0001109C\U0001109C");
    EXPECT_EQ(SingleByteText(u"\U0001109B\U000110BAe\u0301"), "?\xE9");
}

// Texts drawn from the composing characters and a few others, but for the composites beyond
// U+FFFF of two characters and their parts.
TEST(AgreesWithQt, GeneratedTexts) {
    std::vector<char32_t> chars = ComposingCharacters();
    std::vector<char32_t> missed;
    for (const char32_t c : chars) {
        if (const std::u32string parts = QtDecomposition(c); c > 0xFFFF && parts.size() == 2)
            missed.insert(missed.end(), {c, parts[0], parts[1]});
    }
    std::erase_if(chars, [&missed](char32_t c) {
        return std::find(missed.begin(), missed.end(), c) != missed.end();
    });
    chars.insert(chars.end(), {U'a', U'e', U' ', 0xD800, 0xDC00, 0xFFFD, 0x1100, 0x1161, 0x11A8});
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::size_t> pick(0, chars.size() - 1);
    std::uniform_int_distribution<int> length(1, 12);
    std::vector<std::u32string> texts(200'000);
    for (std::u32string& text : texts) {
        for (int i = length(random); i > 0; --i)
            text += chars[pick(random)];
    }
    EXPECT_EQ(Disagreements(texts), 0);
}

}  // namespace
}  // namespace quorvel
