// Reading whole files: every byte as it stands, and every failure with the file's name and the
// system's reason.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "file_bytes.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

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
    // The message ReadFileBytes fails with, or "" when it reads the file.
    static std::string Failure(const std::string& path) {
        try {
            ReadFileBytes(path);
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

}  // namespace
}  // namespace quorvel
