// The dictionary saved to the clipboard and loaded from it.
#include "clipboard.h"

#include "dictionary.h"

namespace quorvel {

std::string SaveDictionary(const WordList& dictionary, Clipboard& clipboard) {
    clipboard.SetText(dictionary.Text());
    return "Dictionary was saved into the clipboard";
}

std::optional<std::string> LoadDictionary(WordList& dictionary, Clipboard& clipboard) {
    if (!clipboard.HasText()) return std::nullopt;
    // The text is taken before the dictionary is touched at all, so a clipboard that cannot be
    // opened leaves every item, their order and the Sorted flag as they were.
    const std::string text = clipboard.GetText();
    ReplaceWords(dictionary, text);
    return WordsEntered(dictionary);
}

}  // namespace quorvel
