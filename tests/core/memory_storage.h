// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's files kept in memory, as a page keeps them in the browser, and the core's own
// palette-bitmap reader as the decoder of card backs: a session runs whole without a disk.

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "core/art/dib.h"
#include "core/files/cardback.h"
#include "core/files/storage.h"

namespace tarvine {

class MemoryStorage final : public Storage {
 public:
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> files;     // the data files
  std::map<std::string, std::vector<std::uint8_t>, std::less<>> pictures;  // by their names
  std::vector<std::string> writes;  // the names written, in order

  ReadResult Read(std::string_view name, std::size_t maxBytes,
                  std::vector<std::uint8_t>& bytes) override {
    return Find(files, name, maxBytes, bytes);
  }
  bool Write(std::string_view name, std::span<const std::uint8_t> bytes) override {
    files[std::string(name)].assign(bytes.begin(), bytes.end());
    writes.emplace_back(name);
    return true;
  }
  ReadResult ReadPicture(std::string_view name, std::size_t maxBytes,
                         std::vector<std::uint8_t>& bytes) override {
    return Find(pictures, name, maxBytes, bytes);
  }

 private:
  template <typename Map>
  static ReadResult Find(const Map& map, std::string_view name, std::size_t maxBytes,
                         std::vector<std::uint8_t>& bytes) {
    const auto found = map.find(name);
    if (found == map.end()) return {};
    const auto& held = found->second;
    bytes.assign(held.begin(), held.begin() + static_cast<long>(std::min(maxBytes, held.size())));
    return {ReadOutcome::Read, {}};
  }
};

class DibDecoder final : public PictureDecoder {
 public:
  std::optional<Bitmap> Decode(std::span<const std::uint8_t> file) override {
    try {
      return ReadDib(file).ToBitmap();
    } catch (const DibError&) {
      return std::nullopt;
    }
  }
};

}  // namespace tarvine
