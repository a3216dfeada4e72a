// The word order (CompareWords), and its first pass in numbers (word_keys.h).
#include "word_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "query_rules.h"
#include "word_keys.h"

namespace quorvel {
namespace {

// A text is compared in three passes. The first compares the primary weights of its characters,
// passing over hyphens and apostrophes: symbols < digits < letters, accented letters weighing as
// their base letter. The second, for texts level so far, compares the accents in the same walk.
// The last compares the texts byte by byte with letters upper-cased, so that only texts that are
// the same but for case come out equal.

enum class Kind : std::uint8_t { Ignored, Single, Double };

struct CharWeight {
    Kind kind = Kind::Single;
    std::uint16_t first = 0;   // primary weight
    std::uint16_t second = 0;  // second primary weight of a ligature (AE, SS)
    std::uint8_t accent = 0;   // 0 for a plain character
};

constexpr std::uint16_t kDigitBase = 300;
constexpr std::uint16_t kLetterBase = 400;

constexpr std::uint16_t Letter(char upper) {
    return static_cast<std::uint16_t>(kLetterBase + (upper - 'A'));
}

// Latin-1 letters with their base letter.
struct Accented {
    unsigned char upper;
    char base;
};
constexpr Accented kAccented[] = {
    {0xC0, 'A'}, {0xC1, 'A'}, {0xC2, 'A'}, {0xC3, 'A'}, {0xC4, 'A'}, {0xC5, 'A'}, {0xC7, 'C'},
    {0xC8, 'E'}, {0xC9, 'E'}, {0xCA, 'E'}, {0xCB, 'E'}, {0xCC, 'I'}, {0xCD, 'I'}, {0xCE, 'I'},
    {0xCF, 'I'}, {0xD0, 'D'}, {0xD1, 'N'}, {0xD2, 'O'}, {0xD3, 'O'}, {0xD4, 'O'}, {0xD5, 'O'},
    {0xD6, 'O'}, {0xD8, 'O'}, {0xD9, 'U'}, {0xDA, 'U'}, {0xDB, 'U'}, {0xDC, 'U'}, {0xDD, 'Y'},
};

// The weights of the capitals and of every character without a capital; a small letter weighs as
// its capital.
constexpr std::array<CharWeight, 256> MakeWeights() {
    std::array<CharWeight, 256> w{};
    for (int c = 0; c < 256; ++c) {
        // Blanks, punctuation, symbols and control characters: below digits, in byte order.
        w[c] = {Kind::Single, static_cast<std::uint16_t>(1 + c), 0, 0};
    }
    w['-'] = {Kind::Ignored, 0, 0, 0};
    w['\''] = {Kind::Ignored, 0, 0, 0};
    for (int d = 0; d < 10; ++d)
        w['0' + d] = {Kind::Single, static_cast<std::uint16_t>(kDigitBase + d), 0, 0};
    for (int l = 0; l < 26; ++l)
        w['A' + l] = {Kind::Single, Letter(static_cast<char>('A' + l)), 0, 0};
    for (const Accented& a : kAccented)
        w[a.upper] = {Kind::Single, Letter(a.base), 0, a.upper};
    w[0xFF] = {Kind::Single, Letter('Y'), 0, 0xFF};     // y with diaeresis
    w[0xAA] = {Kind::Single, Letter('A'), 0, 0xAA};     // feminine ordinal
    w[0xBA] = {Kind::Single, Letter('O'), 0, 0xBA};     // masculine ordinal
    w[0xB9] = {Kind::Single, kDigitBase + 1, 0, 0xB9};  // superscript digits
    w[0xB2] = {Kind::Single, kDigitBase + 2, 0, 0xB2};
    w[0xB3] = {Kind::Single, kDigitBase + 3, 0, 0xB3};
    w[0xC6] = {Kind::Double, Letter('A'), Letter('E'), 0xC6};                      // AE ligature
    w[0xDF] = {Kind::Double, Letter('S'), Letter('S'), 0xDF};                      // sharp s
    w[0xDE] = {Kind::Single, static_cast<std::uint16_t>(kLetterBase + 26), 0, 0};  // thorn, after Z
    for (int c = 0; c < 256; ++c)
        w[c] = w[UpperCaseLatin1(static_cast<unsigned char>(c))];
    return w;
}

constexpr std::array<CharWeight, 256> kWeights = MakeWeights();

// The weight of a character that stands for itself alone (one primary weight, no accent, not
// passed over), or 0. Equal simple weights mean the same character up to case.
constexpr std::array<std::uint16_t, 256> MakeSimpleWeights() {
    std::array<std::uint16_t, 256> s{};
    for (int c = 0; c < 256; ++c) {
        const CharWeight& w = kWeights[c];
        s[c] = (w.kind == Kind::Single && w.accent == 0) ? w.first : 0;
    }
    return s;
}

constexpr std::array<std::uint16_t, 256> kSimpleWeights = MakeSimpleWeights();

// Walks the primary weights of a text with their accents, passing over ignored characters.
class WeightCursor {
  public:
    WeightCursor(std::string_view text, std::size_t from) : text_(text), pos_(from) {}

    bool Next(std::uint16_t& weight, std::uint8_t& accent) {
        if (pending_ != 0) {
            weight = std::exchange(pending_, 0);
            accent = pendingAccent_;
            return true;
        }
        while (pos_ < text_.size()) {
            const CharWeight& w = kWeights[static_cast<unsigned char>(text_[pos_++])];
            if (w.kind == Kind::Ignored) continue;
            weight = w.first;
            accent = w.accent;
            if (w.kind == Kind::Double) {
                pending_ = w.second;
                pendingAccent_ = w.accent;
            }
            return true;
        }
        return false;
    }

  private:
    std::string_view text_;
    std::size_t pos_;
    std::uint16_t pending_ = 0;
    std::uint8_t pendingAccent_ = 0;
};

int Sign(int v) {
    return (v > 0) - (v < 0);
}

// The full comparison, for texts that are the same up to case before `from`.
int CompareFrom(std::string_view a, std::string_view b, std::size_t from) {
    WeightCursor ca(a, from);
    WeightCursor cb(b, from);
    int accentOrder = 0;
    for (;;) {
        std::uint16_t wa = 0, wb = 0;
        std::uint8_t aa = 0, ab = 0;
        const bool ha = ca.Next(wa, aa);
        const bool hb = cb.Next(wb, ab);
        if (!ha || !hb) {
            if (ha != hb) return ha ? 1 : -1;
            break;
        }
        if (wa != wb) return wa < wb ? -1 : 1;
        if (accentOrder == 0 && aa != ab) accentOrder = aa < ab ? -1 : 1;
    }
    if (accentOrder != 0) return accentOrder;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = from; i < n; ++i) {
        const int d = UpperCaseLatin1(static_cast<unsigned char>(a[i])) -
                      UpperCaseLatin1(static_cast<unsigned char>(b[i]));
        if (d != 0) return Sign(d);
    }
    return Sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

// Every primary weight, the thorn's after Z the highest, fits in a key's bits.
static_assert(kLetterBase + 27 < (1 << kWeightBits));

}  // namespace

namespace {

template <bool kEightAtATime>
int CompareWordsWith(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    // Neighbours in a sorted list share their first letters: pass over the bytes they have in
    // common eight at a time, and go straight to the first byte that differs (the lowest byte
    // of a little-endian load comes first in the text).
    std::size_t i = 0;
    for (; kEightAtATime && i + 8 <= n; i += 8) {
        std::uint64_t wa = 0, wb = 0;
        std::memcpy(&wa, a.data() + i, 8);
        std::memcpy(&wb, b.data() + i, 8);
        if (wa != wb) {
            if constexpr (std::endian::native == std::endian::little)
                i += static_cast<std::size_t>(std::countr_zero(wa ^ wb)) / 8;
            break;
        }
    }
    for (; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca == cb) continue;
        const std::uint16_t wa = kSimpleWeights[ca];
        const std::uint16_t wb = kSimpleWeights[cb];
        if (wa == 0 || wb == 0) return CompareFrom(a, b, i);
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    // Level up to the shorter length: the shorter text comes first, whatever the longer one holds
    // after it (more weights, or only hyphens and apostrophes, which the last pass sees).
    return Sign(static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size()));
}

}  // namespace

int CompareWords(std::string_view a, std::string_view b) {
    return CompareWordsWith<true>(a, b);
}

int CompareWordsByteByByte(std::string_view a, std::string_view b) {
    return CompareWordsWith<false>(a, b);
}

std::uint64_t PrimaryKey(std::string_view text, bool& whole) {
    std::uint64_t key = 0;
    int weights = 0;
    std::size_t i = 0;
    whole = true;
    // Characters that stand for one weight, and those passed over, without the cursor.
    for (; i < text.size() && weights < kKeyWeights; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (const std::uint16_t w = kSimpleWeights[c]; w != 0) {
            key = (key << kWeightBits) | w;
            ++weights;
        } else if (kWeights[c].kind == Kind::Ignored) {
            whole = false;
        } else {
            break;
        }
    }
    if (i < text.size()) whole = false;
    WeightCursor cursor(text, i);
    for (; weights < kKeyWeights; ++weights) {
        std::uint16_t weight = 0;
        std::uint8_t accent = 0;
        if (!cursor.Next(weight, accent)) weight = 0;
        key = (key << kWeightBits) | weight;
    }
    return key;
}

std::uint64_t PrimaryKey(std::string_view text) {
    bool whole = false;
    return PrimaryKey(text, whole);
}

}  // namespace quorvel
