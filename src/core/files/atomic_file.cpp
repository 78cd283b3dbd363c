// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <string>

namespace tarvine::inline core {
namespace {

// As many links as the kernel follows in one lookup.
constexpr int kMaxLinks = 40;

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

// The file that path names once its symbolic links are followed, with what lies there now
// (nothing when the last link, or path itself, names no file); nothing for a loop or a lookup
// that fails.
struct Target {
  std::filesystem::path path;
  std::optional<struct stat> existing;
};

std::optional<Target> FollowLinks(std::filesystem::path path) {
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno != ENOENT) return std::nullopt;
      return Target{path, std::nullopt};
    }
    if (!S_ISLNK(st.st_mode)) return Target{path, st};
    std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n < 0 || static_cast<std::size_t>(n) >= link.size()) return std::nullopt;
    link.resize(static_cast<std::size_t>(n));
    // A relative link is read from the directory that holds it.
    const std::filesystem::path next(link);
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::nullopt;
}

void SyncDirectory(const std::filesystem::path& file) {
  std::filesystem::path dir = file.parent_path();
  if (dir.empty()) dir = ".";
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::optional<Target> target = FollowLinks(path);
  if (!target) return false;
  if (target->existing) {
    const mode_t mode = target->existing->st_mode;
    if (!S_ISREG(mode) || (mode & S_IWUSR) == 0) return false;
  }
  std::filesystem::path replacement = target->path;
  replacement += kReplacementSuffix;
  // What a killed copy left; removing a name that is not there is no failure.
  if (::unlink(replacement.c_str()) != 0 && errno != ENOENT) return false;
  const int fd =
      ::open(replacement.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool moded = !target->existing ||
                     ::fchmod(fd, target->existing->st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == 0;
  const bool written = moded && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(replacement.c_str(), target->path.c_str()) != 0) {
    ::unlink(replacement.c_str());
    return false;
  }
  // The rename itself reaches the disk only with its directory.
  SyncDirectory(target->path);
  return true;
}

}  // namespace tarvine::inline core
