// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/savefiles.h"

#include <algorithm>

#include "core/files/cp1252.h"

namespace tarvine::inline core {
namespace {

// Turns the settings and the card-back path into fixed-size records and back, and moves them
// through a Storage. Both files begin a record with the same length-byte string; the settings
// records add a number after it. Player names are converted between UTF-8 and Windows-1252 on the
// way, while the path is kept byte for byte.
constexpr std::size_t kMaxNameBytes = 255;
// The length byte is at 0 and the characters at 1 to 255, so the number takes bytes 256 and 257.
constexpr std::size_t kNumberOffset = 256;

using Bytes = std::vector<std::uint8_t>;

// A length byte and up to 255 bytes, then zeros, at the start of a record.
void PutShortString(std::span<std::uint8_t> record, std::string_view bytes) {
  // A longer string is cut so that its length fits the one byte. The bytes after it are not
  // touched: they are zero because the callers pass records filled with zeros.
  const std::size_t n = std::min(bytes.size(), kMaxNameBytes);
  record[0] = static_cast<std::uint8_t>(n);
  std::copy_n(bytes.begin(), n, record.begin() + 1);
}

// The length byte cannot exceed 255, so a record of at least 256 bytes is never overrun.
std::string GetShortString(std::span<const std::uint8_t> record) {
  const auto first = record.begin() + 1;
  return std::string(first, first + record[0]);
}

void PutNumber(std::span<std::uint8_t> record, std::int16_t value) {
  // Taken as unsigned so that the shift gives the plain high byte: -2 is 0xFFFE, stored as FE FF.
  const auto bits = static_cast<std::uint16_t>(value);
  record[kNumberOffset] = static_cast<std::uint8_t>(bits & 0xFF);
  record[kNumberOffset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int16_t GetNumber(std::span<const std::uint8_t> record) {
  return static_cast<std::int16_t>(record[kNumberOffset] | record[kNumberOffset + 1] << 8);
}

// Converted before it is cut, so the 255-byte limit counts Windows-1252 characters and the cut
// cannot split one.
void PutRecord(std::span<std::uint8_t> record, const std::string& name, std::int16_t number) {
  PutShortString(record, Utf8ToCp1252(name));
  PutNumber(record, number);
}

}  // namespace

std::int16_t OptionWord(bool autopause, bool dragCards) {
  return static_cast<std::int16_t>((autopause ? 0 : 4) + (dragCards ? 0 : 8));
}

// This is not a bit test: 12 turns both options off, but -1, with both bits set, leaves remainders
// of -1 and turns both on.
OptionTicks OptionsFromWord(std::int16_t word) { return {word % 8 < 4, word % 16 < 8}; }

Bytes EncodeSettings(const Settings& settings) {
  Bytes file(kSettingsFileSize, 0);
  const std::span<std::uint8_t> all(file);
  PutRecord(all.first(kRecordSize), settings.PlayerName,
            OptionWord(settings.Autopause, settings.DragCards));
  // The table counts from 1 and record 0 holds the settings, so entry i lands in record i, entry 1
  // at byte 258.
  for (int i = 1; i <= LowTimes::size(); ++i) {
    PutRecord(all.subspan(kRecordSize * static_cast<std::size_t>(i), kRecordSize),
              settings.Table[i].Name, settings.Table[i].Time);
  }
  return file;
}

void DecodeSettings(std::span<const std::uint8_t> file, Settings& settings) {
  // A file of 600 bytes holds two whole records, the settings and the first low time. The cap
  // keeps r within the table.
  const std::size_t whole = std::min(file.size() / kRecordSize, kSettingsRecordCount);
  for (std::size_t r = 0; r < whole; ++r) {
    const auto record = file.subspan(kRecordSize * r, kRecordSize);
    const std::string name = Cp1252ToUtf8(GetShortString(record));
    const std::int16_t number = GetNumber(record);
    if (r == 0) {
      const OptionTicks ticks = OptionsFromWord(number);
      settings.PlayerName = name;
      settings.Autopause = ticks.Autopause;
      settings.DragCards = ticks.DragCards;
    } else {
      settings.Table[static_cast<int>(r)] = {name, number};
    }
  }
}

std::string UnreadableFileMessage(std::string_view fileName, std::string_view reason) {
  return "tarvine: " + std::string(fileName) + " could not be read (" + std::string(reason) +
         "); this run keeps to the defaults and leaves the file as it is";
}

ReadResult ReadSettingsFile(Storage& storage, Settings& settings) {
  Bytes bytes;
  ReadResult result = storage.Read(kSettingsFileName, kSettingsFileSize, bytes);
  if (result.Outcome == ReadOutcome::Read) DecodeSettings(bytes, settings);
  return result;
}

bool WriteSettingsFile(Storage& storage, const Settings& settings) {
  return storage.Write(kSettingsFileName, EncodeSettings(settings));
}

std::optional<Bytes> EncodeCardFace(std::string_view deckBackFile) {
  // Refused rather than cut, since a shortened path would name a different file.
  if (deckBackFile.size() > kMaxNameBytes) return std::nullopt;
  Bytes record(kCardFaceFileSize, 0);
  PutShortString(record, deckBackFile);
  return record;
}

std::string DecodeCardFace(std::span<const std::uint8_t> file) {
  // The zero padding keeps a length byte that points past a short file within the record, and
  // makes an empty file give an empty name.
  Bytes record(kCardFaceFileSize, 0);
  std::copy_n(file.begin(), std::min(file.size(), kCardFaceFileSize), record.begin());
  return GetShortString(record);
}

ReadResult ReadCardFaceFile(Storage& storage, std::string& deckBackFile) {
  Bytes bytes;
  ReadResult result = storage.Read(kCardFaceFileName, kCardFaceFileSize, bytes);
  if (result.Outcome == ReadOutcome::Read) deckBackFile = DecodeCardFace(bytes);
  return result;
}

bool WriteCardFaceFile(Storage& storage, std::string_view deckBackFile) {
  const auto record = EncodeCardFace(deckBackFile);
  // When the path is too long, Write is not called and the stored file stays as it was.
  return record && storage.Write(kCardFaceFileName, *record);
}

}  // namespace tarvine::inline core
