// Reading whole files: every byte as it stands, and every failure with the file's name and the
// system's reason.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "file_bytes.h"
#include "text_encoding.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class FileBytes : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("file_bytes_test." + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // The message `read` fails with for `path`, or "" when it reads the file.
    template <typename Read = std::string (*)(const std::string&)>
    static std::string Failure(
        const std::string& path,
        Read read = [](const std::string& p) { return ReadFileBytes(p); }) {
        try {
            read(path);
        } catch (const FileError& e) {
            return e.what();
        }
        return "";
    }

    fs::path folder_;
};

TEST_F(FileBytes, ReadsEveryByteAsItStands) {
    const std::string bytes("a\r\nb\0c\rd\n\xE9\xFF", 11);
    EXPECT_EQ(ReadFileBytes(Write("words", bytes)), bytes);
    EXPECT_EQ(ReadFileBytes(Write("empty", "")), "");
    const std::string big(300000, 'x');  // several reads
    EXPECT_EQ(ReadFileBytes(Write("big", big)), big);
}

TEST_F(FileBytes, SaysWhichFileCouldNotBeReadAndWhy) {
    const std::string missing = (folder_ / "none").string();
    EXPECT_EQ(Failure(missing), missing + ": No such file or directory");
    EXPECT_EQ(Failure(folder_.string()), folder_.string() + ": Is a directory");
    if (::geteuid() != 0) {  // the superuser reads any file
        const std::string locked = Write("locked", "x");
        fs::permissions(locked, fs::perms::none);
        EXPECT_EQ(Failure(locked), locked + ": Permission denied");
    }
}

TEST_F(FileBytes, ReadsAnOpenDescriptorToItsEnd) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ASSERT_EQ(::write(ends[1], "tea\neat\n", 8), 8);
    ::close(ends[1]);
    EXPECT_EQ(ReadDescriptorBytes(ends[0], "(standard input)"), "tea\neat\n");
    ::close(ends[0]);
    try {
        ReadDescriptorBytes(ends[0], "(standard input)");  // closed by now
        ADD_FAILURE() << "a closed descriptor was read";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "(standard input): Bad file descriptor");
    }
}

TEST_F(FileBytes, RefusesMoreBytesThanTheLimitBeforeOrWhileReading) {
    const std::string path = Write("words", std::string(100, 'a'));
    EXPECT_EQ(ReadFileBytes(path, nullptr, 100).size(), 100u);
    EXPECT_EQ(Failure(path, [](const std::string& p) { return ReadFileBytes(p, nullptr, 99); }),
              path + ": larger than 99 bytes");
    // A sparse file of more than 1 GiB takes no room on the disk and is refused unread.
    const std::string huge = Write("huge", "");
    fs::resize_file(huge, kFileSizeLimit + 1);
    EXPECT_EQ(Failure(huge), huge + ": larger than 1 GiB");
    // A stream has no size to tell: it is refused once it has given more than the limit.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string stream(3000, 'x');
    ASSERT_EQ(::write(ends[1], stream.data(), stream.size()), 3000);
    ::close(ends[1]);
    try {
        ReadDescriptorBytes(ends[0], "(standard input)", nullptr, 2048);
        ADD_FAILURE() << "a stream over the limit was read";
    } catch (const FileError& e) {
        EXPECT_STREQ(e.what(), "(standard input): larger than 2 KiB");
    }
    ::close(ends[0]);
}

TEST_F(FileBytes, GivesTheHeadCheckTheFirst64KiBOnce) {
    std::vector<std::size_t> heads;
    const HeadCheck check = [&heads](std::string_view head) { heads.push_back(head.size()); };
    ReadFileBytes(Write("small", "tea\n"), check);
    ReadFileBytes(Write("big", std::string(300000, 'x')), check);
    EXPECT_EQ(heads, (std::vector<std::size_t>{4, kFileHeadLength}));
}

// A word list file that is not text is refused by its first 64 KiB, an endless one at once.
TEST_F(FileBytes, WordListFilesThatAreNotTextAreRefused) {
    const auto read = [](const std::string& p) { return ReadWordListFile(p); };
    EXPECT_EQ(Failure("/dev/zero", read), "/dev/zero: not a text file");
    const std::string program = Write("program",
                                      "\x7F"
                                      "ELF\x02\x01\x01\0\0\0\0"s);
    EXPECT_EQ(Failure(program, read), program + ": not a text file");
    EXPECT_EQ(ReadWordListFile(Write("utf16", "t\0e\0a\0\n\0"s)), "tea\n");
    // A NUL past the first 64 KiB is the load's to end the text at, as the clipboard's NUL is.
    const std::string late = std::string(kFileHeadLength, 'a') + "\0b"s;
    EXPECT_EQ(ReadWordListFile(Write("late", late)), late);
}

}  // namespace
}  // namespace quorvel
