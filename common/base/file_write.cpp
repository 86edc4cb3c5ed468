// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/base/file_write.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <filesystem>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#endif

namespace common {
namespace {

// The longest part of the target's name the temporary file's name keeps.
constexpr std::size_t kKeptName = 200;

// Six letters and digits, different at every call of the process (and most
// likely from any other process's).
std::string RandomPart() {
  static std::atomic<std::uint64_t> counter{0};
  std::uint64_t x =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
      (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull) ^
      (reinterpret_cast<std::uintptr_t>(&counter) << 7);
  // splitmix64's finaliser spreads every input bit over the output.
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  x ^= x >> 31;
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string part;
  for (int i = 0; i < 6; ++i) {
    part += kLetters[x % 62];
    x /= 62;
  }
  return part;
}

// The start of a name, at most kKeptName bytes, never cut inside a UTF-8
// character.
std::string_view KeptName(std::string_view name) {
  if (name.size() <= kKeptName) return name;
  std::size_t cut = kKeptName;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut);
}

constexpr int kAttempts = 100;

}  // namespace

#if !defined(_WIN32)

namespace {

// Writes every byte to `fd`; 0 or the errno value.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// A device or pipe: written where it is.
int WriteInPlace(const std::string& path, std::span<const std::uint8_t> bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

// Follows symbolic links from `path` to the name of the file they lead to,
// which need not exist yet (a link to a file still to be written). Returns
// 0, or ELOOP after too many links.
int FollowLinks(std::string& path) {
  for (int links = 0; links < 40; ++links) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    std::string to(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
    const ssize_t n = readlink(path.c_str(), to.data(), to.size());
    if (n < 0) return errno;
    to.resize(static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    // A relative link is read from the link's own folder.
    path = to.starts_with('/') || slash == std::string::npos ? to : path.substr(0, slash + 1) + to;
  }
  return ELOOP;
}

}  // namespace

int WriteFileSafely(std::string_view path, std::span<const std::uint8_t> bytes) {
  if (path.empty()) return ENOENT;
  // Through a link: the file it leads to is replaced and the link kept.
  std::string target(path);
  if (const int error = FollowLinks(target); error != 0) return error;
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return EISDIR;
  if (exists && !S_ISREG(old.st_mode)) return WriteInPlace(target, bytes);
  // A file its owner made read-only stays as it is, although its folder
  // would let the rename replace it.
  if (exists && access(target.c_str(), W_OK) != 0) return errno;

  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string_view name =
      std::string_view(target).substr(slash == std::string::npos ? 0 : slash + 1);
  if (name.empty()) return EISDIR;  // "folder/"
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < kAttempts && fd < 0; ++attempt) {
    temporary = folder + "." + std::string(KeptName(name)) + "." + RandomPart();
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;

  if (exists) {
    // The new file takes the old one's place with its owner and mode; a
    // writer that may not set the owner keeps its own.
    (void)fchown(fd, old.st_uid, old.st_gid);
    (void)fchmod(fd, old.st_mode & 07777);
  }
  int error = WriteAll(fd, bytes);
  // A file system that cannot sync (EINVAL) keeps the data as well as it can.
  if (error == 0 && fsync(fd) != 0 && errno != EINVAL) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return error;
  }
  // The rename itself reaches the disk with the folder's entry.
  const int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    (void)fsync(dir);
    close(dir);
  }
  return 0;
}

#else  // _WIN32

namespace {

// The errno value nearest to a Windows error.
int ErrnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
      return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EBUSY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
      return EINVAL;
    default:
      return EIO;
  }
}

}  // namespace

int WriteFileSafely(std::string_view path, std::span<const std::uint8_t> bytes) {
  if (path.empty()) return ENOENT;
  const std::filesystem::path target(std::u8string(path.begin(), path.end()));
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return EISDIR;
  const std::u8string name8 = target.filename().u8string();
  if (name8.empty()) return EISDIR;
  const std::string name(name8.begin(), name8.end());
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < kAttempts && fd < 0; ++attempt) {
    // Appended, not "." + ...: GCC 12 warns of an overlap that is not there.
    std::string part = ".";
    part.append(KeptName(name)).append(".").append(RandomPart());
    temporary = target.parent_path() / std::u8string(part.begin(), part.end());
    fd = _wopen(temporary.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                _S_IREAD | _S_IWRITE);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;

  int error = 0;
  for (std::size_t done = 0; done < bytes.size() && error == 0;) {
    const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, 1u << 30);
    const int n = _write(fd, bytes.data() + done, static_cast<unsigned>(chunk));
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  if (error == 0 && _commit(fd) != 0) error = errno;
  if (_close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && !MoveFileExW(temporary.c_str(), target.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    error = ErrnoOf(GetLastError());
  }
  if (error != 0) {
    _wunlink(temporary.c_str());
    return error;
  }
  return 0;
}

#endif

}  // namespace common
