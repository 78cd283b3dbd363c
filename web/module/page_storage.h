// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The player's files as the page keeps them in the browser's storage, handed across as bytes:
// the page puts every stored file in before the game starts (and a picture the player chooses
// when it is chosen), and takes each file the game writes out after the input that wrote it, to
// store it whole.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/files/storage.h"

namespace tarvine::web {

class PageStorage final : public Storage {
 public:
  void PutFile(std::string name, std::vector<std::uint8_t> bytes);
  void PutPicture(std::string name, std::vector<std::uint8_t> bytes);

  ReadResult Read(std::string_view name, std::size_t maxBytes,
                  std::vector<std::uint8_t>& bytes) override;
  bool Write(std::string_view name, std::span<const std::uint8_t> bytes) override;
  ReadResult ReadPicture(std::string_view name, std::size_t maxBytes,
                         std::vector<std::uint8_t>& bytes) override;

  // Whether a picture of that name is here: the desktop dialog's check that the name is a file.
  bool HasPicture(std::string_view name) const;

  // The names of the files written since the last call, each once, in the order first written.
  std::vector<std::string> TakeWritten();
  // A data file's bytes as last put or written; empty when there is none.
  const std::vector<std::uint8_t>& File(const std::string& name) const;

 private:
  using Files = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;
  static ReadResult ReadFrom(const Files& files, std::string_view name, std::size_t maxBytes,
                             std::vector<std::uint8_t>& bytes);

  Files files_;
  Files pictures_;
  std::vector<std::string> written_;
};

}  // namespace tarvine::web
