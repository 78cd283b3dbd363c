// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's files kept in memory for as long as the storage lives: a session runs whole
// without a disk. The web page keeps its files so until it has the browser's storage; tests set
// files and pictures up in it and read what the session wrote.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/files/storage.h"

namespace tarvine::inline core {

class MemoryStorage final : public Storage {
 public:
  using Files = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;
  Files files;                      // the data files
  Files pictures;                   // by their names
  std::vector<std::string> writes;  // the names written, in order

  ReadResult Read(std::string_view name, std::size_t maxBytes,
                  std::vector<std::uint8_t>& bytes) override;
  bool Write(std::string_view name, std::span<const std::uint8_t> bytes) override;
  ReadResult ReadPicture(std::string_view name, std::size_t maxBytes,
                         std::vector<std::uint8_t>& bytes) override;
};

}  // namespace tarvine::inline core
