// Hooks: one pass over the words one character longer than the word.
#include "hooks.h"

namespace quorvel {

Hooks FindHooks(const WordIndex& index, std::string_view word) {
    Hooks hooks;
    const WordIndex::SameLength* longer = index.WordsOfLength(word.size() + 1);
    if (longer == nullptr) return hooks;
    for (std::size_t i = 0; i < longer->Count(); ++i) {
        const std::string_view text = longer->Text(i);
        if (text.substr(1) == word) {
            hooks.before += text.front();
            hooks.beforeRanks.push_back(longer->ranks[i]);
        }
        if (text.substr(0, word.size()) == word) {
            hooks.after += text.back();
            hooks.afterRanks.push_back(longer->ranks[i]);
        }
    }
    return hooks;
}

}  // namespace quorvel
