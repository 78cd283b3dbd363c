// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/memory_storage.h"

#include <algorithm>

namespace tarvine::inline core {
namespace {

// Serves reads from two maps, one of data files and one of pictures, through a single lookup that
// cuts the result to the caller's limit. Write changes the data files alone, so pictures have to
// be put into their map directly.
ReadResult Find(const MemoryStorage::Files& held, std::string_view name, std::size_t maxBytes,
                std::vector<std::uint8_t>& bytes) {
  const auto found = held.find(name);
  // A missing name leaves the caller's bytes as they were.
  if (found == held.end()) return {};
  const std::vector<std::uint8_t>& file = found->second;
  bytes.assign(file.begin(), file.begin() + static_cast<long>(std::min(maxBytes, file.size())));
  return {ReadOutcome::Read, {}};
}

}  // namespace

ReadResult MemoryStorage::Read(std::string_view name, std::size_t maxBytes,
                               std::vector<std::uint8_t>& bytes) {
  return Find(files, name, maxBytes, bytes);
}

bool MemoryStorage::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
  files[std::string(name)].assign(bytes.begin(), bytes.end());
  // A name written twice is listed twice, though the map keeps only its latest bytes.
  writes.emplace_back(name);
  return true;
}

ReadResult MemoryStorage::ReadPicture(std::string_view name, std::size_t maxBytes,
                                      std::vector<std::uint8_t>& bytes) {
  return Find(pictures, name, maxBytes, bytes);
}

}  // namespace tarvine::inline core
