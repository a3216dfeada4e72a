// The dictionary's exchange with the system clipboard: saved as text, and replaced by the
// clipboard's lines.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "wordlist.h"

namespace quorvel {

// Raised by a clipboard that cannot be used, most often because another program holds it open.
class ClipboardError : public std::runtime_error {
  public:
    ClipboardError() : std::runtime_error("Cannot open clipboard") {}
    using std::runtime_error::runtime_error;
};

// The system clipboard as the exchange sees it: single-byte text, CR and LF passed unchanged.
class Clipboard {
  public:
    virtual ~Clipboard() = default;
    // Whether the clipboard offers text; asking does not open it.
    virtual bool HasText() const = 0;
    // The clipboard's text up to its first NUL, or "" when it holds none. May throw ClipboardError.
    virtual std::string GetText() = 0;
    // Empties the clipboard and leaves `text` on it. May throw ClipboardError.
    virtual void SetText(std::string_view text) = 0;
};

// Puts the dictionary's text (every item followed by CR LF) on the clipboard and returns the
// message to show, "Dictionary was saved into the clipboard". A clipboard error propagates, and
// then there is no message.
std::string SaveDictionary(const WordList& dictionary, Clipboard& clipboard);

// Replaces every item of the dictionary by the lines of the clipboard's text, as ReplaceWords
// does, and returns the message to show: the new Count followed by " words were entered".
// Without text on the clipboard nothing changes and there is nothing to show. A clipboard error
// propagates and leaves the dictionary as it was, its items, their order and its flags.
std::optional<std::string> LoadDictionary(WordList& dictionary, Clipboard& clipboard);

}  // namespace quorvel
