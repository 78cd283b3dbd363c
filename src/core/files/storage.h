// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the player's files are kept, as bytes: the game's two data files by their names, and the
// picture chosen for the card back by the name it was chosen under. The desktop keeps them in
// files (disk_storage.h); a web page keeps them in the browser's storage.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvine::inline core {

// How a read went. A file that is there but could not be opened or read (no permission, an I/O
// error, too many open files, or it is not a regular file, which could block the read for good)
// is unreadable, for the reason given; the game then plays on what it had, and leaves the file as
// it is.
enum class ReadOutcome { Missing, Read, Unreadable };
struct ReadResult {
  ReadOutcome Outcome = ReadOutcome::Missing;
  std::string Reason;  // why an unreadable file could not be read
};

class Storage {
 public:
  virtual ~Storage() = default;

  // Up to maxBytes from the start of the data file of that name, into bytes.
  virtual ReadResult Read(std::string_view name, std::size_t maxBytes,
                          std::vector<std::uint8_t>& bytes) = 0;
  // Replaces the data file of that name whole, so that a reader finds the old bytes or the new
  // ones, never a mixture; false when it could not be written.
  virtual bool Write(std::string_view name, std::span<const std::uint8_t> bytes) = 0;

  // The picture file of that name, up to maxBytes of it: missing when there is no such picture
  // (on the desktop, no regular file by that path), unreadable when it is there but cannot be
  // read.
  virtual ReadResult ReadPicture(std::string_view name, std::size_t maxBytes,
                                 std::vector<std::uint8_t>& bytes) = 0;
};

}  // namespace tarvine::inline core
