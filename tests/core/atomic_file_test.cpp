// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>

#include "scratch_dir.h"

namespace tarvine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Old and new contents differ in length and in bytes, so a file left half written or partly
// overlaid equals neither.
const Bytes kOld(2838, 0xAB);
const Bytes kNew = [] {
  Bytes b(4000);
  // The product wraps at 256: byte 36 is 252 and byte 37 is 259 - 256 = 3.
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 7);
  return b;
}();

TEST(AtomicFile, CreatesOrReplacesTheWholeFile) {
  for (const bool existed : {false, true}) {
    SCOPED_TRACE(existed);
    ScratchDir dir;
    const auto path = dir / "data.dat";
    if (existed) WriteBytes(path, Bytes(9000, 1));
    // Longer than the 4000 new bytes, so a tail left over from the old file would show.
    ASSERT_TRUE(ReplaceFileAtomically(path, kNew));
    EXPECT_EQ(ReadBytes(path), kNew);
    // The replacement's temporary name must be gone too.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data.dat"});
  }
}

TEST(AtomicFile, ARelativeNameIsWrittenInTheCurrentDirectory) {
  ScratchDir dir;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  const bool written = ReplaceFileAtomically("data.dat", kNew);
  // The current directory belongs to the whole process, so it is put back before the checks: a
  // failed ASSERT leaves the test at once and would skip this line.
  std::filesystem::current_path(before);
  ASSERT_TRUE(written);
  EXPECT_EQ(ReadBytes(dir / "data.dat"), kNew);
}

// Each of these fails for root as well.
TEST(AtomicFile, AFileThatCannotBeMadeLeavesTheOldOneWhole) {
  struct Case {
    const char* what;
    std::string existing;  // the file whose contents must survive
    std::string target;
  };
  // Long enough that the replacement's name, four bytes longer, is too long to make.
  const std::string longName(253, 'n');
  // In the first case the old name of 253 bytes still fits the usual limit of 255, while 253 + 4 =
  // 257 does not. In the second, "plain" is a regular file, so no path can lead through it.
  const Case cases[] = {
      {"no room in the name for the new file", longName, longName},
      {"a directory that is a file", "plain", "plain/data.dat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    WriteBytes(dir / c.existing, kOld);
    EXPECT_FALSE(ReplaceFileAtomically(dir / c.target, kNew));
    EXPECT_EQ(ReadBytes(dir / c.existing), kOld);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{c.existing});
  }
}

TEST(AtomicFile, AWriteThatFailsHalfWayLeavesTheOldFileWholeAndNoNewOne) {
  ScratchDir dir;
  const auto path = dir / "data.dat";
  WriteBytes(path, kOld);

  // A file size limit makes the write stop part of the way through.
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered; with the hard limit untouched, an ordinary user can raise it
  // again. At 1000 bytes it lies below the 4000 to be written.
  small.rlim_cur = 1000;
  // By default SIGXFSZ ends the process. With the signal ignored, the write returns an error that
  // the code under test can handle.
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is only stored here and is checked after the limit and the handler are restored, so
  // a failed check cannot leave them in force for later tests.
  const bool written = ReplaceFileAtomically(path, kNew);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(path), kOld);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data.dat"});
}

TEST(AtomicFile, TheReplacementKeepsThePermissionBitsOfTheOldFile) {
  // A fixed mask makes the outcome independent of the caller's. Under 022 a file created with 0666
  // gets 0644, so the modes 0606 and 0666 come out right only if the bits are set apart from
  // creation.
  const ::mode_t savedMask = ::umask(022);
  for (const auto mode : {0600, 0640, 0606, 0666, 0700, 0751}) {
    SCOPED_TRACE(testing::Message() << std::oct << mode);
    ScratchDir dir;
    const auto path = dir / "data.dat";
    WriteBytes(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), static_cast<::mode_t>(mode)), 0);
    ASSERT_TRUE(ReplaceFileAtomically(path, kNew));
    EXPECT_EQ(ReadBytes(path), kNew);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, static_cast<::mode_t>(mode));
  }
  ::umask(savedMask);
}

// Where nothing may be replaced, whoever runs the game (root could rename over each of them).
TEST(AtomicFile, ReadOnlyFilesAndFilesThatAreNotRegularAreLeftAsTheyAre) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    std::filesystem::file_type type;
  };
  // Gives back a function that makes the file with the mode. The contents are written first,
  // because an ordinary user could not open the file for writing after the chmod.
  const auto readOnly = [](::mode_t mode) {
    return [mode](const std::filesystem::path& p) {
      WriteBytes(p, kOld);
      ASSERT_EQ(::chmod(p.c_str(), mode), 0);
    };
  };
  // Mode 0466 has write bits for the group and others but none for the owner, so looking for just
  // any write bit would not be enough to refuse it.
  const Case cases[] = {
      {"read-only for everyone", readOnly(0444), std::filesystem::file_type::regular},
      {"writable by others, not by its owner", readOnly(0466), std::filesystem::file_type::regular},
      {"a named pipe", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       std::filesystem::file_type::fifo},
      {"a directory", [](const auto& p) { std::filesystem::create_directory(p); },
       std::filesystem::file_type::directory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const auto path = dir / "data.dat";
    c.make(path);
    EXPECT_FALSE(ReplaceFileAtomically(path, kNew));
    // symlink_status looks at the entry itself, so something put in place of the pipe or directory
    // would show as another type.
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), c.type);
    // Only regular files are read back: opening a pipe that has no writer would block the test.
    if (c.type == std::filesystem::file_type::regular) {
      EXPECT_EQ(ReadBytes(path), kOld);
    }
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data.dat"});
  }
}

// data.dat in "here" is a link, or the first of a chain; the file it finally names is replaced
// in its own directory and every link stays a link.
TEST(AtomicFile, ALinkStaysALinkAndTheFileItNamesIsReplaced) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it holds, from "here"
    std::string file;                                        // the file replaced, from the top
    bool existed;
  };
  const Case cases[] = {
      {"a relative link beside it", {{"data.dat", "real.dat"}}, "here/real.dat", true},
      {"a relative link into another directory",
       {{"data.dat", "../there/real.dat"}},
       "there/real.dat",
       true},
      {"an absolute link", {{"data.dat", "@/there/real.dat"}}, "there/real.dat", true},
      {"a chain of links, the second read from its own directory",
       {{"data.dat", "../there/middle"}, {"../there/middle", "real.dat"}},
       "there/real.dat",
       true},
      {"a link to a file not made yet",
       {{"data.dat", "../there/real.dat"}},
       "there/real.dat",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    std::filesystem::create_directory(dir / "here");
    std::filesystem::create_directory(dir / "there");
    for (const auto& [link, holds] : c.links) {
      // A leading @ stands for the scratch directory, whose path is known only at run time:
      // "@/there/real.dat" becomes that path followed by "/there/real.dat".
      const std::string target =
          holds.starts_with('@') ? (dir.Path().string() + holds.substr(1)) : holds;
      // Link names are taken from "here", so "../there/middle" is made in "there", and the
      // "real.dat" it holds is then read from "there". A link may be made before its target
      // exists.
      std::filesystem::create_symlink(target, dir.Path() / "here" / link);
    }
    if (c.existed) WriteBytes(dir / c.file, kOld);
    ASSERT_TRUE(ReplaceFileAtomically(dir.Path() / "here" / "data.dat", kNew));
    EXPECT_EQ(ReadBytes(dir / c.file), kNew);
    for (const auto& [link, holds] : c.links) {
      // A rename onto the link's own name would have turned it into a regular file.
      EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "here" / link)) << link;
    }
    // Looked for beside the file finally named, which may be in another directory than the link.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / (c.file + std::string(kReplacementSuffix))));
  }
}

TEST(AtomicFile, ALoopOfLinksIsLeftAsItIs) {
  ScratchDir dir;
  std::filesystem::create_symlink("b", dir / "a");
  std::filesystem::create_symlink("a", dir / "b");
  // Each link leads to the other, so following them never reaches a file, and the call has to give
  // up and report failure.
  EXPECT_FALSE(ReplaceFileAtomically(dir / "a", kNew));
  EXPECT_EQ(std::filesystem::read_symlink(dir / "a"), "b");
  EXPECT_EQ(std::filesystem::read_symlink(dir / "b"), "a");
  // Two entries mean that no replacement was left beside the links.
  EXPECT_EQ(dir.Entries().size(), 2u);
}

// What a killed copy left under the replacement's name goes; any other file stays.
TEST(AtomicFile, AStaleReplacementIsRemovedAndNothingElse) {
  ScratchDir dir;
  const auto path = dir / "data.dat";
  WriteBytes(path, kOld);
  // The very name the next replacement uses, so the leftover must not stop the call. Its 17 bytes
  // differ from both contents.
  WriteBytes(dir / ("data.dat" + std::string(kReplacementSuffix)), Bytes(17, 0x55));
  // Names close to the replacement's that a broad pattern might match: one with more between the
  // name and its ending, one with another ending, and one for a different file.
  const std::vector<std::string> others{"data.dat.1234.1.new", "data.dat~", "other.dat.new"};
  for (const std::string& name : others) WriteBytes(dir / name, Bytes(3, 0x66));
  ASSERT_TRUE(ReplaceFileAtomically(path, kNew));
  EXPECT_EQ(ReadBytes(path), kNew);
  std::vector<std::string> entries = dir.Entries();
  // Both lists are sorted, so the comparison does not depend on the order in which the directory
  // gives its entries.
  std::sort(entries.begin(), entries.end());
  std::vector<std::string> expected = others;
  expected.push_back("data.dat");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entries, expected);
}

}  // namespace
}  // namespace tarvine
