// The levels of a list's words, found by walking it beside the built-in list.
#include "levels.h"

#include <algorithm>

#include "dictionary.h"

namespace quorvel {
namespace {

// Only a word of "A" to "Z" alone can be a built-in word; among such words the word order is the
// order of their bytes.
bool PlainCapitals(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The order of a built-in word (small letters) and a word of capitals, as their capitals' bytes.
int CompareAsCapitals(std::string_view small, std::string_view capitals) {
    const std::size_t n = std::min(small.size(), capitals.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int a = small[i] - ('a' - 'A');
        if (a != capitals[i]) return a < capitals[i] ? -1 : 1;
    }
    return small.size() < capitals.size() ? -1 : (small.size() > capitals.size() ? 1 : 0);
}

// The built-in words one after the other, each with its level.
class BuiltInWalk {
  public:
    BuiltInWalk() : text_(BuiltInWordsText(ProgramResources())), levels_(BuiltInLevels()) {
        Read();
    }
    bool Done() const { return at_ > text_.size(); }
    std::string_view Word() const { return word_; }
    std::uint8_t Level() const { return levels_[rank_]; }
    void Next() {
        ++rank_;
        Read();
    }

  private:
    void Read() {
        if (at_ >= text_.size() || rank_ >= levels_.size()) {
            at_ = text_.size() + 1;
            return;
        }
        const std::size_t end = std::min(text_.find_first_of("\r\n", at_), text_.size());
        word_ = text_.substr(at_, end - at_);
        at_ = text_.find_first_not_of("\r\n", end);
        if (at_ == std::string_view::npos) at_ = text_.size();
    }

    std::string_view text_;
    std::span<const std::uint8_t> levels_;
    std::string_view word_;
    std::size_t at_ = 0;
    std::size_t rank_ = 0;
};

}  // namespace

std::vector<std::uint8_t> BuiltInLevelsOf(std::span<const std::string_view> words) {
    std::vector<std::uint8_t> levels(words.size(), kNoLevel);
    BuiltInWalk builtIn;
    for (std::size_t i = 0; i < words.size() && !builtIn.Done(); ++i) {
        if (!PlainCapitals(words[i])) continue;
        int order = CompareAsCapitals(builtIn.Word(), words[i]);
        while (order < 0) {
            builtIn.Next();
            if (builtIn.Done()) return levels;
            order = CompareAsCapitals(builtIn.Word(), words[i]);
        }
        if (order == 0) levels[i] = builtIn.Level();
    }
    return levels;
}

}  // namespace quorvel
