// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/disk_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/files/atomic_file.h"

namespace tarvine::inline core {
namespace {

ReadResult Unreadable(int error) { return {ReadOutcome::Unreadable, std::strerror(error)}; }

// Up to maxBytes from the start of the open file.
ReadResult ReadFrom(int fd, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) {
  bytes.assign(maxBytes, 0);
  std::size_t got = 0;
  while (got < maxBytes) {
    const ssize_t n = ::read(fd, bytes.data() + got, maxBytes - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      bytes.clear();
      return Unreadable(errno);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return {ReadOutcome::Read, {}};
}

ReadResult ReadOpened(const std::filesystem::path& path, std::size_t maxBytes,
                      std::vector<std::uint8_t>& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Unreadable(errno);
  const ReadResult result = ReadFrom(fd, maxBytes, bytes);
  ::close(fd);
  return result;
}

}  // namespace

std::filesystem::path DiskStorage::PathOf(std::string_view name) const {
  const std::filesystem::path path{std::string(name)};
  return directory_.empty() ? path : directory_ / path;
}

ReadResult DiskStorage::Read(std::string_view name, std::size_t maxBytes,
                             std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path path = PathOf(name);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 && errno == ENOENT) return {};
  return ReadOpened(path, maxBytes, bytes);
}

bool DiskStorage::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
  return ReplaceFileAtomically(PathOf(name), bytes);
}

ReadResult DiskStorage::ReadPicture(std::string_view name, std::size_t maxBytes,
                                    std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path path = PathOf(name);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return ReadOpened(path, maxBytes, bytes);
}

}  // namespace tarvine::inline core
