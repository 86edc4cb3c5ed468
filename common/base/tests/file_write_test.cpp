// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/base/file_write.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#if !defined(_WIN32)
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#endif

namespace common {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Paths as the writer takes them, in UTF-8 (a narrow path on Windows would
// be read in the ANSI code page).
std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}
fs::path FromUtf8(const std::string& text) {
  return fs::path(std::u8string(text.begin(), text.end()));
}

// A fresh folder of the test's own, removed afterwards.
class FileWriteTest : public ::testing::Test {
 protected:
  FileWriteTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("file_write_test-" + std::string(info->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~FileWriteTest() override {
    std::error_code ignored;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir_, ignored);
  }

  std::string PathOf(const std::string& name) const { return Utf8(dir_ / FromUtf8(name)); }

  static std::string Read(const std::string& path) {
    std::ifstream in(FromUtf8(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The names in the folder: a failed or finished write leaves no
  // temporary file behind.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      names.insert(Utf8(entry.path().filename()));
    return names;
  }

  fs::path dir_;
};

TEST_F(FileWriteTest, WritesANewFileAndReplacesAnOldOneWhole) {
  const std::string path = PathOf("figure.png");
  ASSERT_EQ(WriteFileSafely(path, Bytes("first, the longer one")), 0);
  EXPECT_EQ(Read(path), "first, the longer one");
  ASSERT_EQ(WriteFileSafely(path, Bytes("second")), 0);
  EXPECT_EQ(Read(path), "second");
  ASSERT_EQ(WriteFileSafely(path, {}), 0);
  EXPECT_EQ(Read(path), "");
  EXPECT_EQ(Names(), std::set<std::string>{"figure.png"});

  // A name as long as a file system allows still leaves room for the
  // temporary file's; UTF-8 names are kept as they are.
  const std::string long_name = std::string(250, 'x') + ".png";
  ASSERT_EQ(WriteFileSafely(PathOf(long_name), Bytes("long")), 0);
  const std::string polish = "wykres \xc5\xbc\xc3\xb3\xc5\x82ty.svg";  // "żółty"
  ASSERT_EQ(WriteFileSafely(PathOf(polish), Bytes("<svg/>")), 0);
  EXPECT_EQ(Names(), (std::set<std::string>{"figure.png", long_name, polish}));
}

TEST_F(FileWriteTest, AFailureSaysWhyAndLeavesNothingBehind) {
  std::ofstream(FromUtf8(PathOf("file"))) << "a file";
  fs::create_directories(dir_ / "folder");
  struct Case {
    std::string path;
    int error;
  };
  const Case cases[] = {
    {PathOf("missing/figure.png"), ENOENT},
    {PathOf("folder"), EISDIR},
    {PathOf("folder/"), EISDIR},
    {"", ENOENT},
#if !defined(_WIN32)
    {PathOf("file/figure.png"), ENOTDIR},
#endif
  };
  for (const Case& c : cases) EXPECT_EQ(WriteFileSafely(c.path, Bytes("x")), c.error) << c.path;
  EXPECT_EQ(Names(), (std::set<std::string>{"file", "folder"}));
  EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
  EXPECT_EQ(Read(PathOf("file")), "a file");
}

#if !defined(_WIN32)

// The disk fills up in the middle of the write (a file size limit makes
// write() fail as a full disk does, part-way): the old file stays whole and
// the temporary file is gone.
TEST_F(FileWriteTest, AWriteThatFailsHalfWayKeepsTheOldFile) {
  const std::string path = PathOf("figure.png");
  const std::string old(10000, 'o');
  ASSERT_EQ(WriteFileSafely(path, Bytes(old)), 0);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit limited = saved;
  limited.rlim_cur = 4096;
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const int error = WriteFileSafely(path, Bytes(std::string(20000, 'n')));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(Read(path), old);
  EXPECT_EQ(Names(), std::set<std::string>{"figure.png"});
}

// A device is written where it is: /dev/full says why it cannot be.
TEST_F(FileWriteTest, ADeviceIsWrittenInPlace) {
  if (access("/dev/full", W_OK) == 0) {
    EXPECT_EQ(WriteFileSafely("/dev/full", Bytes("x")), ENOSPC);
  }
  EXPECT_EQ(WriteFileSafely("/dev/null", Bytes("x")), 0);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(FileWriteTest, TheOldFileKeepsItsModeAndALinkStaysALink) {
  const std::string path = PathOf("figure.png");
  ASSERT_EQ(WriteFileSafely(path, Bytes("old")), 0);
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(WriteFileSafely(path, Bytes("new")), 0);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // A new file gets what the umask leaves of 0666.
  const mode_t mask = umask(022);
  umask(mask);
  ASSERT_EQ(WriteFileSafely(PathOf("new.png"), Bytes("n")), 0);
  ASSERT_EQ(stat(PathOf("new.png").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);

  fs::create_directories(dir_ / "real");
  fs::create_symlink("real/target.png", dir_ / "link.png");
  ASSERT_EQ(WriteFileSafely(PathOf("link.png"), Bytes("first")), 0);
  ASSERT_EQ(WriteFileSafely(PathOf("link.png"), Bytes("through")), 0);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.png"));
  EXPECT_EQ(Read(PathOf("real/target.png")), "through");
  EXPECT_EQ(Names(), (std::set<std::string>{"figure.png", "new.png", "real", "link.png"}));
}

// A folder the user may not write, and a file made read-only, are refused
// and kept (as root, which may write anything, there is nothing to see).
TEST_F(FileWriteTest, WhatTheUserMayNotWriteIsRefusedAndKept) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write anything";
  const std::string path = PathOf("figure.png");
  ASSERT_EQ(WriteFileSafely(path, Bytes("old")), 0);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  EXPECT_EQ(WriteFileSafely(path, Bytes("new")), EACCES);
  EXPECT_EQ(Read(path), "old");
  ASSERT_EQ(chmod(path.c_str(), 0644), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
  EXPECT_EQ(WriteFileSafely(path, Bytes("new")), EACCES);
  EXPECT_EQ(WriteFileSafely(PathOf("other.png"), Bytes("new")), EACCES);
  ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(Names(), std::set<std::string>{"figure.png"});
}

#endif

}  // namespace
}  // namespace common
