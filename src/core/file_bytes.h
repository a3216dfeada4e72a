// Reading a whole file by its name, for word lists given as files: a file dropped on the window,
// and quorvel-find's --dict (which also reads standard input).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

// Raised when a file cannot be read; the message is the file's name, a colon and the system's
// reason, as command-line tools put it ("/tmp: Is a directory", "words: No such file or
// directory").
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The bytes of the file at `path`, read whole. Throws FileError when it cannot be opened or read,
// a folder among them.
std::string ReadFileBytes(const std::string& path);

// The bytes of the open file `descriptor` from where it stands to its end (standard input is 0);
// `name` stands for it in an error's message, as "(standard input)" does.
std::string ReadDescriptorBytes(int descriptor, std::string_view name);

}  // namespace quorvel
