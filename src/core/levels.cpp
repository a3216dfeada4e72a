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
// upper case, in word order.
class BuiltInWalk {
  public:
    BuiltInWalk() : lines_(PreparedBuiltInWords().text), levels_(BuiltInLevels()) {}
    bool Done() const { return lines_.Done() || rank_ >= levels_.size(); }
    std::string_view Word() const { return lines_.Line(); }
    std::uint8_t Level() const { return levels_[rank_]; }
    void Next() {
        lines_.Next();
        ++rank_;
    }

  private:
    LineCursor lines_;
    std::span<const std::uint8_t> levels_;
    std::size_t rank_ = 0;
};

}  // namespace

std::string LevelsNamed() {
    std::string named;
    for (std::size_t i = 0; i < kLevels.size(); ++i) {
        if (i > 0) named += i + 1 < kLevels.size() ? ", " : " and ";
        named += std::to_string(kLevels[i]);
    }
    return named;
}

std::string LevelText(std::uint8_t level) {
    return level == kNoLevel ? std::string("-") : std::to_string(level);
}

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
