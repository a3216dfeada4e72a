// Whole files read through the system's own calls, so that every failure has its reason.
#include "file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace quorvel {
namespace {

[[noreturn]] void Fail(std::string_view name, int error) {
    throw FileError(std::string(name) + ": " + std::strerror(error));
}

// Closes the file it was given when it goes.
class OpenFile {
  public:
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    ~OpenFile() { ::close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Get() const { return descriptor_; }

  private:
    int descriptor_;
};

}  // namespace

std::string ReadFileBytes(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) Fail(path, errno);
    const OpenFile file(descriptor);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) Fail(path, errno);
    // A folder opens for reading on Linux; reading it is what fails, and with the reason to give.
    if (S_ISDIR(status.st_mode)) Fail(path, EISDIR);
    return ReadDescriptorBytes(file.Get(), path);
}

std::string ReadDescriptorBytes(int descriptor, std::string_view name) {
    constexpr std::size_t kChunk = std::size_t{1} << 16;
    std::string bytes;
    // A file of known size is read into one block, with room for the last read that finds its end.
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(status.st_size) + kChunk);
    for (;;) {
        const std::size_t size = bytes.size();
        bytes.resize(size + kChunk);
        const ssize_t got = ::read(descriptor, bytes.data() + size, kChunk);
        if (got < 0 && errno == EINTR) {
            bytes.resize(size);
            continue;
        }
        if (got < 0) Fail(name, errno);
        bytes.resize(size + static_cast<std::size_t>(got));
        if (got == 0) return bytes;
    }
}

}  // namespace quorvel
