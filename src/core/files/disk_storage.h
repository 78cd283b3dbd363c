// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's files on the desktop: the data files in a directory, by default the current
// directory at the moment of each access, replaced atomically; a picture by its path's bytes,
// exactly as the system names the file.

#include <filesystem>

#include "core/files/storage.h"

namespace tarvine::inline core {

class DiskStorage final : public Storage {
 public:
  // An empty directory is the current directory, wherever it is at each access.
  explicit DiskStorage(std::filesystem::path directory = {}) : directory_(std::move(directory)) {}

  ReadResult Read(std::string_view name, std::size_t maxBytes,
                  std::vector<std::uint8_t>& bytes) override;
  bool Write(std::string_view name, std::span<const std::uint8_t> bytes) override;
  ReadResult ReadPicture(std::string_view name, std::size_t maxBytes,
                         std::vector<std::uint8_t>& bytes) override;

 private:
  std::filesystem::path PathOf(std::string_view name) const;
  std::filesystem::path directory_;
};

}  // namespace tarvine::inline core
