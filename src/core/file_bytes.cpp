// Whole files read through the system's own calls, so that every failure has its reason.
#include "file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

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

// "1 GiB", "64 KiB", "100 bytes": a size as a person reads it.
std::string SizeText(std::uint64_t bytes) {
    for (const auto& [shift, unit] : {std::pair{30, " GiB"}, {20, " MiB"}, {10, " KiB"}}) {
        const std::uint64_t size = std::uint64_t{1} << shift;
        if (bytes >= size && bytes % size == 0) return std::to_string(bytes / size) + unit;
    }
    return std::to_string(bytes) + " bytes";
}

[[noreturn]] void TooBig(std::string_view name, std::uint64_t limit) {
    throw FileError(std::string(name) + ": larger than " + SizeText(limit));
}

}  // namespace

std::string ReadFileBytes(const std::string& path, const HeadCheck& check, std::uint64_t limit) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) Fail(path, errno);
    const OpenFile file(descriptor);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) Fail(path, errno);
    // A folder opens for reading on Linux; reading it is what fails, and with the reason to give.
    if (S_ISDIR(status.st_mode)) Fail(path, EISDIR);
    return ReadDescriptorBytes(file.Get(), path, check, limit);
}

std::string ReadDescriptorBytes(int descriptor, std::string_view name, const HeadCheck& check,
                                std::uint64_t limit) {
    constexpr std::size_t kChunk = std::size_t{1} << 16;
    std::string bytes;
    // A file of known size is refused before it is read, or read into one block, with room for
    // the last read that finds its end.
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        if (static_cast<std::uint64_t>(status.st_size) > limit) TooBig(name, limit);
        bytes.reserve(static_cast<std::size_t>(status.st_size) + kChunk);
    }
    bool checked = !check;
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
        if (bytes.size() > limit) TooBig(name, limit);
        if (!checked && (got == 0 || bytes.size() >= kFileHeadLength)) {
            check(std::string_view(bytes).substr(0, kFileHeadLength));
            checked = true;
        }
        if (got == 0) return bytes;
    }
}

}  // namespace quorvel
