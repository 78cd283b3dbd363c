// SPDX-License-Identifier: GPL-3.0-or-later
#include "page_storage.h"

#include <algorithm>
#include <utility>

namespace tarvine::web {

// Keeps the data files and the pictures in two separate maps in memory, each from name to whole
// contents, so a picture is not found by Read nor a data file by ReadPicture. Putting a file
// replaces its bytes without marking it as written; only Write adds the name to the list that
// TakeWritten hands over and empties.
void PageStorage::PutFile(std::string name, std::vector<std::uint8_t> bytes) {
  files_[std::move(name)] = std::move(bytes);
}

void PageStorage::PutPicture(std::string name, std::vector<std::uint8_t> bytes) {
  pictures_[std::move(name)] = std::move(bytes);
}

ReadResult PageStorage::ReadFrom(const Files& files, std::string_view name, std::size_t maxBytes,
                                 std::vector<std::uint8_t>& bytes) {
  const auto found = files.find(name);
  if (found == files.end()) return {};
  const std::vector<std::uint8_t>& stored = found->second;
  // A longer file is cut without notice: with maxBytes 4, a 10-byte file gives its first 4 bytes
  // and still reports Read.
  bytes.assign(stored.begin(),
               stored.begin() + static_cast<std::ptrdiff_t>(std::min(maxBytes, stored.size())));
  return {ReadOutcome::Read, {}};
}

ReadResult PageStorage::Read(std::string_view name, std::size_t maxBytes,
                             std::vector<std::uint8_t>& bytes) {
  return ReadFrom(files_, name, maxBytes, bytes);
}

// The page stores each written file in one transaction of its own, old or new whole.
bool PageStorage::Write(std::string_view name, std::span<const std::uint8_t> bytes) {
  files_[std::string(name)].assign(bytes.begin(), bytes.end());
  // A second write before TakeWritten adds no entry, since File gives the latest bytes anyway.
  if (std::find(written_.begin(), written_.end(), name) == written_.end()) {
    written_.emplace_back(name);
  }
  return true;
}

ReadResult PageStorage::ReadPicture(std::string_view name, std::size_t maxBytes,
                                    std::vector<std::uint8_t>& bytes) {
  return ReadFrom(pictures_, name, maxBytes, bytes);
}

bool PageStorage::HasPicture(std::string_view name) const {
  return pictures_.find(name) != pictures_.end();
}

std::vector<std::string> PageStorage::TakeWritten() { return std::exchange(written_, {}); }

const std::vector<std::uint8_t>& PageStorage::File(const std::string& name) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<std::uint8_t> none;
  const auto found = files_.find(name);
  return found == files_.end() ? none : found->second;
}

}  // namespace tarvine::web
