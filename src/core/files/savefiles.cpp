// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/savefiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "core/files/atomic_file.h"
#include "core/files/cp1252.h"

namespace tarvine::inline core {
namespace {

constexpr std::size_t kMaxNameBytes = 255;
constexpr std::size_t kNumberOffset = 256;

using Bytes = std::vector<std::uint8_t>;

// A length byte and up to 255 bytes, then zeros, at the start of a record.
void PutShortString(std::span<std::uint8_t> record, std::string_view bytes) {
  const std::size_t n = std::min(bytes.size(), kMaxNameBytes);
  record[0] = static_cast<std::uint8_t>(n);
  std::copy_n(bytes.begin(), n, record.begin() + 1);
}

std::string GetShortString(std::span<const std::uint8_t> record) {
  const auto first = record.begin() + 1;
  return std::string(first, first + record[0]);
}

void PutNumber(std::span<std::uint8_t> record, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  record[kNumberOffset] = static_cast<std::uint8_t>(bits & 0xFF);
  record[kNumberOffset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

std::int16_t GetNumber(std::span<const std::uint8_t> record) {
  return static_cast<std::int16_t>(record[kNumberOffset] | record[kNumberOffset + 1] << 8);
}

void PutRecord(std::span<std::uint8_t> record, const std::string& name, std::int16_t number) {
  PutShortString(record, Utf8ToCp1252(name));
  PutNumber(record, number);
}

ReadResult Unreadable(std::string reason) { return {ReadOutcome::Unreadable, std::move(reason)}; }

// Up to maxBytes from the start of the file.
ReadResult ReadPrefix(const std::filesystem::path& path, std::size_t maxBytes, Bytes& bytes) {
  // Looked up before it is opened, so that a file that is not there is told apart from one
  // that could not be opened for want of a descriptor.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    return errno == ENOENT ? ReadResult{} : Unreadable(std::strerror(errno));
  }
  // Without blocking: opening a named pipe would wait for a writer that may never come.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Unreadable(std::strerror(errno));
  ReadResult result{ReadOutcome::Read, {}};
  if (::fstat(fd, &st) != 0) {
    result = Unreadable(std::strerror(errno));
  } else if (!S_ISREG(st.st_mode)) {
    result = Unreadable("not a regular file");
  } else {
    bytes.assign(maxBytes, 0);
    std::size_t got = 0;
    while (got < maxBytes) {
      const ssize_t n = ::read(fd, bytes.data() + got, maxBytes - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = Unreadable(std::strerror(errno));
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
  }
  ::close(fd);
  return result;
}

}  // namespace

std::int16_t OptionWord(bool autopause, bool dragCards) {
  return static_cast<std::int16_t>((autopause ? 0 : 4) + (dragCards ? 0 : 8));
}

OptionTicks OptionsFromWord(std::int16_t word) { return {word % 8 < 4, word % 16 < 8}; }

Bytes EncodeSettings(const Settings& settings) {
  Bytes file(kSettingsFileSize, 0);
  const std::span<std::uint8_t> all(file);
  PutRecord(all.first(kRecordSize), settings.PlayerName,
            OptionWord(settings.Autopause, settings.DragCards));
  for (int i = 1; i <= LowTimes::size(); ++i) {
    PutRecord(all.subspan(kRecordSize * static_cast<std::size_t>(i), kRecordSize),
              settings.Table[i].Name, settings.Table[i].Time);
  }
  return file;
}

void DecodeSettings(std::span<const std::uint8_t> file, Settings& settings) {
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

ReadResult ReadSettingsFile(const std::filesystem::path& path, Settings& settings) {
  Bytes bytes;
  const ReadResult result = ReadPrefix(path, kSettingsFileSize, bytes);
  if (result.Outcome == ReadOutcome::Read) DecodeSettings(bytes, settings);
  return result;
}

bool WriteSettingsFile(const std::filesystem::path& path, const Settings& settings) {
  return ReplaceFileAtomically(path, EncodeSettings(settings));
}

std::optional<Bytes> EncodeCardFace(std::string_view deckBackFile) {
  if (deckBackFile.size() > kMaxNameBytes) return std::nullopt;
  Bytes record(kCardFaceFileSize, 0);
  PutShortString(record, deckBackFile);
  return record;
}

std::string DecodeCardFace(std::span<const std::uint8_t> file) {
  Bytes record(kCardFaceFileSize, 0);
  std::copy_n(file.begin(), std::min(file.size(), kCardFaceFileSize), record.begin());
  return GetShortString(record);
}

ReadResult ReadCardFaceFile(const std::filesystem::path& path, std::string& deckBackFile) {
  Bytes bytes;
  const ReadResult result = ReadPrefix(path, kCardFaceFileSize, bytes);
  if (result.Outcome == ReadOutcome::Read) deckBackFile = DecodeCardFace(bytes);
  return result;
}

bool WriteCardFaceFile(const std::filesystem::path& path, std::string_view deckBackFile) {
  const auto record = EncodeCardFace(deckBackFile);
  return record && ReplaceFileAtomically(path, *record);
}

}  // namespace tarvine::inline core
