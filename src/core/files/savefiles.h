// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The two data files in the current directory: "tarvine2.dat" with the player's name, the two
// options and the low times, and "cardface.dat" with the name of the chosen card-back picture.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/storage.h"
#include "core/rules/lowtimes.h"

namespace tarvine::inline core {

inline constexpr std::string_view kSettingsFileName = "tarvine2.dat";
inline constexpr std::string_view kCardFaceFileName = "cardface.dat";

// "tarvine2.dat" is 11 records of 258 bytes: the settings, then the ten low times. Each record
// is a length byte, 255 character bytes and a signed 16-bit little-endian number, which in the
// settings record is the option word.
inline constexpr std::size_t kRecordSize = 258;
inline constexpr std::size_t kSettingsRecordCount = 11;
inline constexpr std::size_t kSettingsFileSize = kRecordSize * kSettingsRecordCount;
inline constexpr std::size_t kCardFaceFileSize = 256;

// What outlives a run, with the values a run starts from when there is no file.
struct Settings {
  std::string PlayerName = "New Player";  // UTF-8
  bool Autopause = true;
  bool DragCards = true;
  LowTimes Table = DefaultLowTimes();
  bool operator==(const Settings&) const = default;
};

// A set bit turns an option off: 4 for Autopause, 8 for Drag Cards.
std::int16_t OptionWord(bool autopause, bool dragCards);

struct OptionTicks {
  bool Autopause = true;
  bool DragCards = true;
  bool operator==(const OptionTicks&) const = default;
};
// Any word reads: Autopause is ticked when the word's remainder by 8 is below 4, Drag Cards when
// its remainder by 16 is below 8, remainders taking the sign of the word.
OptionTicks OptionsFromWord(std::int16_t word);

// 2838 bytes; the bytes after each name are zero.
std::vector<std::uint8_t> EncodeSettings(const Settings& settings);
// Overwrites each part of settings whose record the file holds whole; a record cut short and the
// records after it leave their parts as they were, and bytes after the last record are ignored.
void DecodeSettings(std::span<const std::uint8_t> file, Settings& settings);

// The line for standard error about a data file that could not be read.
std::string UnreadableFileMessage(std::string_view fileName, std::string_view reason);

// "tarvine2.dat" in the storage; only a file that was read changes settings.
ReadResult ReadSettingsFile(Storage& storage, Settings& settings);
bool WriteSettingsFile(Storage& storage, const Settings& settings);

// "cardface.dat" is one 256-byte record: a length byte and the bytes of the picture's path, as
// the system names it. A path longer than 255 bytes cannot be stored: nothing comes back.
std::optional<std::vector<std::uint8_t>> EncodeCardFace(std::string_view deckBackFile);
// A shorter file reads as if padded with zero bytes.
std::string DecodeCardFace(std::span<const std::uint8_t> file);

// "cardface.dat" in the storage; only a file that was read sets deckBackFile.
ReadResult ReadCardFaceFile(Storage& storage, std::string& deckBackFile);
// False when the path could not be stored or the file not written.
bool WriteCardFaceFile(Storage& storage, std::string_view deckBackFile);

}  // namespace tarvine::inline core
