// Reading a whole file by its name, for word lists given as files: a file dropped on the window,
// and quorvel-find's --dict (which also reads standard input).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

// Raised when a file cannot be read; the message is the file's name, a colon and the system's
// reason, as command-line tools put it ("/tmp: Is a directory", "words: No such file or
// directory"), or the program's own ("words: larger than 1 GiB").
class FileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The most bytes a file may hold: no word list comes near it, and an endless stream (/dev/zero, a
// pipe that never ends) would otherwise take all the memory there is.
inline constexpr std::uint64_t kFileSizeLimit = std::uint64_t{1} << 30;

// How many bytes at a file's start a HeadCheck is given (all of them in a smaller file).
inline constexpr std::size_t kFileHeadLength = std::size_t{1} << 16;

// Judges a file by its first bytes as soon as they are in, and throws to refuse it: a stream that
// is not text then stops at once rather than at the size limit.
using HeadCheck = std::function<void(std::string_view head)>;

// The bytes of the file at `path`, read whole. Throws FileError when it cannot be opened or read,
// a folder among them, when it holds more than `limit` bytes ("NAME: larger than 1 GiB"), and
// whatever `check` throws.
std::string ReadFileBytes(const std::string& path, const HeadCheck& check = nullptr,
                          std::uint64_t limit = kFileSizeLimit);

// The bytes of the open file `descriptor` from where it stands to its end (standard input is 0),
// as ReadFileBytes reads them; `name` stands for it in an error's message, as "(standard input)"
// does.
std::string ReadDescriptorBytes(int descriptor, std::string_view name,
                                const HeadCheck& check = nullptr,
                                std::uint64_t limit = kFileSizeLimit);

}  // namespace quorvel
