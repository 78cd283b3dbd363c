// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's files kept in memory for as long as the storage lives: a session runs whole
// without a disk. The web page keeps its files so until it has the browser's storage; tests set
// files and pictures up in it and read what the session wrote. A file may be there but
// unreadable, as the browser's storage can hold something that is no file's bytes.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/storage.h"

namespace tarvine::inline core {

// Why a file the browser keeps is there but cannot be read: what is kept under its name is not
// bytes, or the browser's storage could not be opened at all, so whatever it holds is out of
// reach.
enum class StoredFault { NotBytes, StoreUnavailable };

class MemoryStorage final : public Storage {
 public:
  using Files = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;
  Files files;                      // the data files
  Files pictures;                   // by their names
  std::vector<std::string> writes;  // the names written, in order
  // The files and pictures there but unreadable, by their names, with the reason; writing a
  // data file makes it readable.
  std::map<std::string, std::string, std::less<>> unreadableFiles;
  std::map<std::string, std::string, std::less<>> unreadablePictures;

  static std::string_view Reason(StoredFault fault);

  ReadResult Read(std::string_view name, std::size_t maxBytes,
                  std::vector<std::uint8_t>& bytes) override;
  bool Write(std::string_view name, std::span<const std::uint8_t> bytes) override;
  ReadResult ReadPicture(std::string_view name, std::size_t maxBytes,
                         std::vector<std::uint8_t>& bytes) override;
};

}  // namespace tarvine::inline core
