// The levels of a list's words, found by walking it beside the built-in list.
#include "levels.h"

#include <algorithm>

#include "builtin_words.h"
#include "lines.h"

namespace quorvel {
namespace {

// Only a word of "A" to "Z" alone can be a built-in word; among such words the word order is the
// order of their bytes.
bool PlainCapitals(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The built-in words one after the other, each with its level: the lines of the prepared text,
// upper case, in word order, each ended by CR LF.
class BuiltInWalk {
  public:
    BuiltInWalk()
        : at_(PreparedBuiltInWords().text.data()),
          end_(at_ + PreparedBuiltInWords().text.size()),
          levels_(BuiltInLevels()) {
        Read();
    }
    bool Done() const { return done_; }
    std::string_view Word() const { return word_; }
    std::uint8_t Level() const { return levels_[rank_]; }
    void Next() {
        ++rank_;
        Read();
    }

  private:
    void Read() {
        if (at_ >= end_ || rank_ >= levels_.size()) {
            done_ = true;
            return;
        }
        const char* const stop = NextByte(at_, end_, '\r');
        word_ = std::string_view(at_, static_cast<std::size_t>(stop - at_));
        at_ = stop == end_ ? end_ : stop + 2;  // past the CR LF
    }

    const char* at_;
    const char* end_;
    std::span<const std::uint8_t> levels_;
    std::string_view word_;
    std::size_t rank_ = 0;
    bool done_ = false;
};

}  // namespace

std::vector<std::uint8_t> BuiltInLevelsOf(std::span<const std::string_view> words) {
    std::vector<std::uint8_t> levels(words.size(), kNoLevel);
    BuiltInWalk builtIn;
    for (std::size_t i = 0; i < words.size() && !builtIn.Done(); ++i) {
        if (!PlainCapitals(words[i])) continue;
        while (builtIn.Word() < words[i]) {
            builtIn.Next();
            if (builtIn.Done()) return levels;
        }
        if (builtIn.Word() == words[i]) levels[i] = builtIn.Level();
    }
    return levels;
}

}  // namespace quorvel
