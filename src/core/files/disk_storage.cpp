// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/disk_storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "core/files/atomic_file.h"

namespace tarvine::inline core {
namespace {

ReadResult Unreadable(std::string reason) { return {ReadOutcome::Unreadable, std::move(reason)}; }

// Up to maxBytes from the start of a regular file. Opened without blocking: opening a named pipe
// would wait for a writer that may never come.
ReadResult ReadPrefix(const std::filesystem::path& path, std::size_t maxBytes,
                      std::vector<std::uint8_t>& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Unreadable(std::strerror(errno));
  ReadResult result{ReadOutcome::Read, {}};
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    result = Unreadable(std::strerror(errno));
  } else if (!S_ISREG(st.st_mode)) {
    result = Unreadable("not a regular file");
  } else {
    bytes.assign(maxBytes, 0);
    std::size_t got = 0;
    while (got < maxBytes) {
      const ssize_t n = ::read(fd, bytes.data() + got, maxBytes - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = Unreadable(std::strerror(errno));
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
  }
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
  // Looked up before it is opened, so that a file that is not there is told apart from one
  // that could not be opened for want of a descriptor.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    return errno == ENOENT ? ReadResult{} : Unreadable(std::strerror(errno));
  }
  return ReadPrefix(path, maxBytes, bytes);
}

bool DiskStorage::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
  return ReplaceFileAtomically(PathOf(name), bytes);
}

// The path's bytes are the file's name exactly as the system has it, whatever the encoding of
// the names around. Anything but a regular file (through any symbolic links) is no picture.
ReadResult DiskStorage::ReadPicture(std::string_view name, std::size_t maxBytes,
                                    std::vector<std::uint8_t>& bytes) {
  const std::filesystem::path path = PathOf(name);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return ReadPrefix(path, maxBytes, bytes);
}

}  // namespace tarvine::inline core
