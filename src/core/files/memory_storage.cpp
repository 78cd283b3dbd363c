// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/memory_storage.h"

#include <algorithm>

namespace tarvine::inline core {
namespace {

ReadResult Find(const MemoryStorage::Files& held,
                const std::map<std::string, std::string, std::less<>>& unreadable,
                std::string_view name, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) {
  if (const auto fault = unreadable.find(name); fault != unreadable.end()) {
    return {ReadOutcome::Unreadable, fault->second};
  }
  const auto found = held.find(name);
  if (found == held.end()) return {};
  const std::vector<std::uint8_t>& file = found->second;
  bytes.assign(file.begin(), file.begin() + static_cast<long>(std::min(maxBytes, file.size())));
  return {ReadOutcome::Read, {}};
}

}  // namespace

std::string_view MemoryStorage::Reason(StoredFault fault) {
  return fault == StoredFault::NotBytes ? "not stored as bytes"
                                        : "the browser's storage could not be opened";
}

ReadResult MemoryStorage::Read(std::string_view name, std::size_t maxBytes,
                               std::vector<std::uint8_t>& bytes) {
  return Find(files, unreadableFiles, name, maxBytes, bytes);
}

bool MemoryStorage::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
  if (const auto fault = unreadableFiles.find(name); fault != unreadableFiles.end()) {
    unreadableFiles.erase(fault);
  }
  files[std::string(name)].assign(bytes.begin(), bytes.end());
  writes.emplace_back(name);
  return true;
}

ReadResult MemoryStorage::ReadPicture(std::string_view name, std::size_t maxBytes,
                                      std::vector<std::uint8_t>& bytes) {
  return Find(pictures, unreadablePictures, name, maxBytes, bytes);
}

}  // namespace tarvine::inline core
