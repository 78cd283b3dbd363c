// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/savefiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "core/files/disk_storage.h"
#include "core/files/memory_storage.h"
#include "scratch_dir.h"

namespace tarvine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A record as another writer might leave it: the bytes after the name are not zero.
void PutRecord(Bytes& file, std::size_t record, const std::string& cp1252Name, std::int16_t number,
               std::uint8_t filler = 0xCC) {
  // A record is 258 bytes: a length byte, 255 bytes of room for the name, then a 16-bit number at
  // offsets 256 and 257, low byte first.
  const std::size_t at = record * 258;
  // Growing only when needed lets records be put in any order without losing those already there.
  if (file.size() < at + 258) file.resize(at + 258);
  // The filler goes in first, so whatever the name does not cover keeps it.
  std::fill(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at + 258),
            filler);
  // The name must have at most 255 bytes; a longer one would wrap the length byte and run into the
  // number.
  file[at] = static_cast<std::uint8_t>(cp1252Name.size());
  std::copy(cp1252Name.begin(), cp1252Name.end(), file.begin() + static_cast<long>(at + 1));
  // Going through unsigned gives a negative number its two's complement bytes: -13 is 0xFFF3,
  // stored as F3 then FF.
  file[at + 256] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(number) & 0xFF);
  file[at + 257] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(number) >> 8);
}

// Eleven records, 2838 bytes: the player's name with the option word 4, then the ten table
// entries. Their numbers run from -13 to 50, so both signs are covered. The bytes E9 and 80 are é
// and € in Windows-1252, spelled out so that the expected file does not depend on the encoder
// being tested.
Bytes HandMadeFile() {
  Bytes file;
  PutRecord(file, 0, "Ren\xE9\x80", 4);
  for (std::size_t i = 1; i <= 10; ++i) {
    PutRecord(file, i, "Player " + std::to_string(i), static_cast<std::int16_t>(i * 7 - 20));
  }
  return file;
}

// The in-memory counterpart of HandMadeFile, with the name in UTF-8 and the word 4 spelled as
// autopause off and dragging on. The two must be changed together, as the tests compare one with
// the other.
Settings HandMadeSettings() {
  Settings s;
  s.PlayerName = "René€";
  s.Autopause = false;
  s.DragCards = true;
  for (int i = 1; i <= 10; ++i)
    s.Table[i] = {"Player " + std::to_string(i), static_cast<std::int16_t>(i * 7 - 20)};
  return s;
}

// The string constructor repeats a single char, which is not enough for a character of two bytes.
std::string Repeat(const std::string& piece, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += piece;
  return s;
}

// Only the length bytes, the names' characters and the numbers carry meaning.
bool SameMeaning(const Bytes& a, const Bytes& b) {
  // Both must be whole files; this also keeps the reads below in range.
  if (a.size() != 2838 || b.size() != 2838) return false;
  for (std::size_t at = 0; at < 2838; at += 258) {
    // The length byte is part of the compared span, so taking it from a alone is enough: a
    // different length in b fails at the first byte. At 255 the span is 256 bytes and stops just
    // short of the number.
    const std::size_t meaningful = 1 + a[at];
    if (!std::equal(a.begin() + static_cast<long>(at),
                    a.begin() + static_cast<long>(at + meaningful),
                    b.begin() + static_cast<long>(at)) ||
        a[at + 256] != b[at + 256] || a[at + 257] != b[at + 257]) {
      return false;
    }
  }
  return true;
}

TEST(SettingsFile, EncodesElevenRecordsWithZerosAfterTheNames) {
  const Bytes file = EncodeSettings(HandMadeSettings());
  Bytes expected = HandMadeFile();
  for (std::size_t at = 0; at < 2838; at += 258) {
    // Blanks the 0xCC filler between name and number; for the first name, 5 bytes long, that is
    // offsets 6 to 255.
    std::fill(expected.begin() + static_cast<long>(at + 1 + expected[at]),
              expected.begin() + static_cast<long>(at + 256), 0);
  }
  EXPECT_EQ(file, expected);
}

// The 0xCC bytes behind each name would turn up in the result if the decoder read past the length
// byte.
TEST(SettingsFile, DecodesAHandMadeFile) {
  Settings read;
  DecodeSettings(HandMadeFile(), read);
  EXPECT_EQ(read, HandMadeSettings());
}

// The word sits where a table record has its number. Each option that is off adds its own part, 4
// for autopause and 8 for dragging, so both off make 12.
TEST(SettingsFile, OptionWordsBothWays) {
  struct Case {
    bool autopause, dragCards;
    std::int16_t word;
  };
  const Case cases[] = {{true, true, 0}, {false, true, 4}, {true, false, 8}, {false, false, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(OptionWord(c.autopause, c.dragCards), c.word);
    Settings s;
    s.Autopause = c.autopause;
    s.DragCards = c.dragCards;
    const Bytes file = EncodeSettings(s);
    EXPECT_EQ(file[256], c.word);
    EXPECT_EQ(file[257], 0);
    Settings read;
    // Starting from the opposite values makes a decoder that leaves the options alone fail.
    read.Autopause = !c.autopause;
    read.DragCards = !c.dragCards;
    DecodeSettings(file, read);
    EXPECT_EQ(read.Autopause, c.autopause);
    EXPECT_EQ(read.DragCards, c.dragCards);
  }
}

TEST(SettingsFile, OddOptionWordsReadByTheirSignedRemainders) {
  struct Case {
    std::int16_t word;
    OptionTicks ticks;
  };
  // The expected ticks fit word % 8 >= 4 for autopause off and word % 16 >= 8 for dragging off: 20
  // leaves 4 and 4, 24 leaves 0 and 8. In C++ a negative word leaves a negative or zero remainder,
  // so both options stay on. Testing bits instead would turn both off for -4.
  const Case cases[] = {
      {1, {true, true}},    {5, {false, true}},      {20, {false, true}},    {24, {true, false}},
      {100, {false, true}}, {32767, {false, false}}, {-1, {true, true}},     {-4, {true, true}},
      {-12, {true, true}},  {-32768, {true, true}},  {-32756, {true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(OptionsFromWord(c.word), c.ticks);
    Bytes file;
    PutRecord(file, 0, "x", c.word);
    Settings read;
    read.Autopause = !c.ticks.Autopause;
    read.DragCards = !c.ticks.DragCards;
    DecodeSettings(file, read);
    EXPECT_EQ((OptionTicks{read.Autopause, read.DragCards}), c.ticks);
  }
}

TEST(SettingsFile, NamesAtTheLimitsOfTheLengthByte) {
  struct Case {
    const char* what;
    std::string name;
    std::uint8_t lengthByte;
    std::string readBack;
  };
  // The length byte counts Windows-1252 bytes, not UTF-8 ones: 255 times ß is 510 bytes in memory
  // but fits. A longer name is cut at 255, and a character without a code becomes one question
  // mark, so "Li 李" takes 4 bytes.
  const Case cases[] = {
      {"empty", "", 0, ""},
      {"255 characters", std::string(255, 'a'), 255, std::string(255, 'a')},
      {"255 two-byte characters", Repeat("ß", 255), 255, Repeat("ß", 255)},
      {"too long to hold", std::string(300, 'b'), 255, std::string(255, 'b')},
      {"no Windows-1252 code", "Li 李", 4, "Li ?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Settings s;
    s.PlayerName = c.name;
    s.Table[3].Name = c.name;
    const Bytes file = EncodeSettings(s);
    EXPECT_EQ(file[0], c.lengthByte);
    EXPECT_EQ(file[3 * 258], c.lengthByte);
    Settings read;
    DecodeSettings(file, read);
    EXPECT_EQ(read.PlayerName, c.readBack);
    EXPECT_EQ(read.Table[3].Name, c.readBack);
    // A full-length name fills its record right up to the number, so the neighbouring entry shows
    // whether anything spilled over.
    EXPECT_EQ(read.Table[4], s.Table[4]);
  }
}

TEST(SettingsFile, RecordsCutShortLeaveTheirTargetsAsTheyWere) {
  const Bytes whole = HandMadeFile();
  const Settings written = HandMadeSettings();
  for (std::size_t size : {0u, 1u, 200u, 257u, 258u, 259u, 515u, 516u, 1000u, 2837u, 2838u}) {
    SCOPED_TRACE(size);
    Settings read;
    DecodeSettings(std::span(whole).first(size), read);
    // Only whole records count: 515 bytes hold one, so just the player's record is taken, and 516
    // bytes hold two, which adds Table[1].
    const std::size_t records = size / 258;
    const Settings defaults;
    const Settings& settingsFrom = records >= 1 ? written : defaults;
    EXPECT_EQ(read.PlayerName, settingsFrom.PlayerName);
    EXPECT_EQ(read.Autopause, settingsFrom.Autopause);
    EXPECT_EQ(read.DragCards, settingsFrom.DragCards);
    for (int i = 1; i <= 10; ++i) {
      // Table[i] is stored in record i, after the player's record 0, so it needs i + 1 whole
      // records.
      EXPECT_EQ(read.Table[i],
                records > static_cast<std::size_t>(i) ? written.Table[i] : defaults.Table[i])
          << i;
    }
  }
}

TEST(SettingsFile, BytesAfterTheLastRecordAreIgnored) {
  Bytes file = HandMadeFile();
  // Record 11 starts at 2838, exactly where the table ends, and would be an eleventh entry if the
  // reader went on.
  PutRecord(file, 11, "Extra", 1);
  file.push_back(0x55);
  Settings read;
  DecodeSettings(file, read);
  EXPECT_EQ(read, HandMadeSettings());
}

TEST(SettingsFile, AFileReadAndWrittenAgainKeepsEveryMeaningfulByte) {
  ScratchDir dir;
  const auto path = dir / "tarvine2.dat";
  DiskStorage disk(dir.Path());
  const Bytes original = HandMadeFile();
  WriteBytes(path, original);

  Settings first;
  ReadSettingsFile(disk, first);
  ASSERT_TRUE(WriteSettingsFile(disk, first));
  const Bytes once = ReadBytes(path);
  // The first write replaces the filler with zeros, so the bytes differ from the original and only
  // their meaning can be compared.
  EXPECT_TRUE(SameMeaning(original, once));

  Settings second;
  ReadSettingsFile(disk, second);
  ASSERT_TRUE(WriteSettingsFile(disk, second));
  // From here on the file must be stable byte for byte, because the second pass starts from one
  // that this code wrote.
  EXPECT_EQ(ReadBytes(path), once);
}

// Names pass through UTF-8 and back, so each byte from 1 to 255 needs a character of its own,
// including the few to which Windows-1252 assigns none.
TEST(SettingsFile, EveryNameByteSurvivesTheRoundTrip) {
  Bytes file;
  std::string all(255, '\0');
  for (std::size_t i = 0; i < 255; ++i) all[i] = static_cast<char>(i + 1);
  PutRecord(file, 0, all, 0);
  // Empty entries bring the file to the 2838 bytes that SameMeaning insists on.
  for (std::size_t i = 1; i <= 10; ++i) PutRecord(file, i, "", 0);
  Settings read;
  DecodeSettings(file, read);
  EXPECT_TRUE(SameMeaning(EncodeSettings(read), file));
}

TEST(SettingsFile, MissingFileLeavesTheSettings) {
  ScratchDir dir;
  // Starts from settings that are not the defaults, so a reader that resets them when the file is
  // missing would be caught.
  Settings read = HandMadeSettings();
  DiskStorage disk(dir.Path());
  EXPECT_EQ(ReadSettingsFile(disk, read).Outcome, ReadOutcome::Missing);
  EXPECT_EQ(read, HandMadeSettings());
}

// This record has no number behind it: one length byte and 255 bytes for the path make the whole
// file 256 bytes.
TEST(CardFaceFile, RecordIsTheLengthThenThePathBytes) {
  const auto record = EncodeCardFace("C:\\PICS\\BACK.BMP");
  ASSERT_TRUE(record);
  ASSERT_EQ(record->size(), 256u);
  EXPECT_EQ((*record)[0], 16);
  EXPECT_EQ(std::string(record->begin() + 1, record->begin() + 17), "C:\\PICS\\BACK.BMP");
  EXPECT_TRUE(
      std::all_of(record->begin() + 17, record->end(), [](std::uint8_t b) { return b == 0; }));
  EXPECT_EQ(DecodeCardFace(*record), "C:\\PICS\\BACK.BMP");
}

TEST(CardFaceFile, PathLengthsAtTheLimit) {
  struct Case {
    std::string path;
    bool stored;
  };
  // The limit is 255 bytes, slash included. One byte more gives no record at all, unlike a
  // player's name, which is cut: a shortened path would point at some other file.
  const Case cases[] = {{"", true},
                        {"/home/zoë/back.bmp", true},
                        {"/" + std::string(254, 'p'), true},
                        {"/" + std::string(255, 'p'), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.size());
    const auto record = EncodeCardFace(c.path);
    ASSERT_EQ(record.has_value(), c.stored);
    if (record) {
      EXPECT_EQ(DecodeCardFace(*record), c.path);
    }
  }
}

TEST(CardFaceFile, ShortFilesReadAsIfPaddedWithZeros) {
  struct Case {
    Bytes file;
    std::string name;
  };
  // The length byte is believed even when the file ends early, so a length of 5 with two bytes
  // present gives three zero bytes at the end. The expected string needs an explicit size, or it
  // would stop at the first zero. The 300-byte case shows that the length byte also wins over
  // surplus data.
  const Case cases[] = {
      {{}, ""},
      {{3, 'a', 'b', 'c'}, "abc"},
      {{5, 'a', 'b'}, std::string("ab\0\0\0", 5)},
      {[] {
         Bytes b(300, 'z');
         b[0] = 2;
         return b;
       }(),
       "zz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.size());
    EXPECT_EQ(DecodeCardFace(c.file), c.name);
  }
}

TEST(CardFaceFile, WrittenAndReadThroughThePath) {
  ScratchDir dir;
  const auto path = dir / "cardface.dat";
  DiskStorage disk(dir.Path());
  // Begins with an empty name each time, so nothing from an earlier read can pass for a result.
  const auto read = [&] {
    std::string name;
    ReadCardFaceFile(disk, name);
    return name;
  };
  EXPECT_EQ(read(), "");
  ASSERT_TRUE(WriteCardFaceFile(disk, "/pics/back.bmp"));
  EXPECT_EQ(ReadBytes(path).size(), 256u);
  EXPECT_EQ(read(), "/pics/back.bmp");

  // A refused write must not touch the file, so the earlier path has to be readable afterwards.
  EXPECT_FALSE(WriteCardFaceFile(disk, "/" + std::string(300, 'q')));
  EXPECT_EQ(read(), "/pics/back.bmp");
}

// Each of these defeats root as well: what cannot be read for want of permission alone, root
// reads.
struct UnreadableCase {
  const char* what;
  // Puts the obstacle at the given path; it runs once for each of the two data files.
  std::function<void(const std::filesystem::path&)> make;
  // The expected Reason, which for the last two cases is the system's own error text in English.
  const char* reason;
};

// The obstacles stop a reader at different stages. The pipe and the directory are refused for
// their kind. On Linux /proc/self/mem counts as a regular file and opens, but reading it from
// address 0 fails. A link to its own name cannot even be followed.
const UnreadableCase kUnreadable[] = {
    {"a named pipe, which a blocking open would wait on for ever",
     [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
    {"a directory", [](const auto& p) { std::filesystem::create_directory(p); },
     "not a regular file"},
    {"a file whose read fails",
     [](const auto& p) { std::filesystem::create_symlink("/proc/self/mem", p); },
     "Input/output error"},
    {"a loop of links", [](const auto& p) { std::filesystem::create_symlink(p.filename(), p); },
     "Too many levels of symbolic links"},
};

TEST(DataFiles, AFileThatIsThereButCannotBeReadIsToldApartFromAMissingOne) {
  for (const UnreadableCase& c : kUnreadable) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    c.make(dir / "tarvine2.dat");
    c.make(dir / "cardface.dat");
    DiskStorage disk(dir.Path());
    // Values that are not the defaults, here and in the name below, show that a failed read leaves
    // its target alone.
    Settings settings = HandMadeSettings();
    const ReadResult settingsRead = ReadSettingsFile(disk, settings);
    EXPECT_EQ(settingsRead.Outcome, ReadOutcome::Unreadable);
    EXPECT_EQ(settingsRead.Reason, c.reason);
    EXPECT_EQ(settings, HandMadeSettings());
    std::string name = "kept";
    const ReadResult nameRead = ReadCardFaceFile(disk, name);
    EXPECT_EQ(nameRead.Outcome, ReadOutcome::Unreadable);
    EXPECT_EQ(nameRead.Reason, c.reason);
    EXPECT_EQ(name, "kept");
  }
}

// In the browser's storage too a file may be there but unreadable; the player's next choice,
// written whole, is read again.
TEST(DataFiles, AFileKeptInMemoryMayBeThereButUnreadable) {
  for (const StoredFault fault : {StoredFault::NotBytes, StoredFault::StoreUnavailable}) {
    const std::string reason(MemoryStorage::Reason(fault));
    SCOPED_TRACE(reason);
    MemoryStorage memory;
    memory.files["tarvine2.dat"] = HandMadeFile();
    memory.unreadableFiles["tarvine2.dat"] = reason;
    memory.unreadableFiles["cardface.dat"] = reason;
    memory.pictures["back.bmp"] = {1, 2, 3};
    memory.unreadablePictures["back.bmp"] = reason;
    Settings settings = HandMadeSettings();
    const ReadResult settingsRead = ReadSettingsFile(memory, settings);
    EXPECT_EQ(settingsRead.Outcome, ReadOutcome::Unreadable);
    EXPECT_EQ(settingsRead.Reason, reason);
    EXPECT_EQ(settings, HandMadeSettings());
    Bytes picture;
    EXPECT_EQ(memory.ReadPicture("back.bmp", 100, picture).Outcome, ReadOutcome::Unreadable);
    EXPECT_TRUE(picture.empty());

    std::string name = "kept";
    EXPECT_EQ(ReadCardFaceFile(memory, name).Outcome, ReadOutcome::Unreadable);
    ASSERT_TRUE(WriteCardFaceFile(memory, "back.bmp"));
    EXPECT_EQ(ReadCardFaceFile(memory, name).Outcome, ReadOutcome::Read);
    EXPECT_EQ(name, "back.bmp");
  }
  EXPECT_NE(MemoryStorage::Reason(StoredFault::NotBytes),
            MemoryStorage::Reason(StoredFault::StoreUnavailable));
}

TEST(DataFiles, MissingShortAndWholeFiles) {
  struct Case {
    const char* what;
    std::optional<Bytes> file;
    ReadOutcome outcome;
    std::string name;
  };
  // An empty or short file still counts as read: the settings find no whole record, while the card
  // face name falls back on zeros. The last case gives the card face reader a settings file, whose
  // first record also begins with a length byte; its name comes back as the raw bytes E9 and 80,
  // since paths are not converted to UTF-8.
  const Case cases[] = {
      {"missing", std::nullopt, ReadOutcome::Missing, "kept"},
      {"empty", Bytes{}, ReadOutcome::Read, ""},
      {"short", Bytes{2, 'a', 'b'}, ReadOutcome::Read, "ab"},
      {"whole", HandMadeFile(), ReadOutcome::Read, "Ren\xE9\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    if (c.file) {
      WriteBytes(dir / "tarvine2.dat", *c.file);
      WriteBytes(dir / "cardface.dat", *c.file);
    }
    DiskStorage disk(dir.Path());
    Settings settings;
    EXPECT_EQ(ReadSettingsFile(disk, settings).Outcome, c.outcome);
    std::string name = "kept";
    EXPECT_EQ(ReadCardFaceFile(disk, name).Outcome, c.outcome);
    EXPECT_EQ(name, c.name);
  }
}

// With every descriptor taken the open fails; the file is still known to be there.
TEST(DataFiles, AnOpenThatFailsForWantOfDescriptorsIsUnreadableNotMissing) {
  ScratchDir dir;
  WriteBytes(dir / "tarvine2.dat", HandMadeFile());
  WriteBytes(dir / "cardface.dat", Bytes{2, 'a', 'b'});
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  std::vector<int> taken;
  // Opens /dev/null until the system refuses. The bound of 4096 ends the loop even if lowering the
  // limit has no effect.
  for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0 && taken.size() < 4096;) {
    taken.push_back(fd);
    if (taken.size() == 1) {
      rlimit low = saved;
      // Lowering the limit after the first open keeps the loop short: if that open returned 3, the
      // limit is 11 and descriptors 3 to 10 are all there is. Only the soft limit changes, so it
      // can be raised again without privileges.
      low.rlim_cur = static_cast<rlim_t>(fd + 8);
      ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    }
  }
  DiskStorage disk(dir.Path());
  Settings settings;
  const ReadResult settingsRead = ReadSettingsFile(disk, settings);
  std::string name = "kept";
  const ReadResult nameRead = ReadCardFaceFile(disk, name);
  // Descriptors and limit are given back before the first check, so the checks and later tests do
  // not run short themselves.
  for (const int fd : taken) ::close(fd);
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(settingsRead.Outcome, ReadOutcome::Unreadable);
  EXPECT_EQ(settingsRead.Reason, "Too many open files");
  EXPECT_EQ(settings, Settings());
  EXPECT_EQ(nameRead.Outcome, ReadOutcome::Unreadable);
  EXPECT_EQ(name, "kept");
}

// Looks only for the two parts and for the absence of a line break, which leaves the wording free
// to change.
TEST(DataFiles, TheMessageNamesTheFileAndTheReason) {
  const std::string line = UnreadableFileMessage("tarvine2.dat", "Permission denied");
  EXPECT_NE(line.find("tarvine2.dat"), std::string::npos);
  EXPECT_NE(line.find("Permission denied"), std::string::npos);
  EXPECT_EQ(line.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace tarvine
