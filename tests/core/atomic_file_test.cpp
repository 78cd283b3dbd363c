// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/atomic_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "scratch_dir.h"

namespace tarvine {
namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kOld(2838, 0xAB);
const Bytes kNew = [] {
  Bytes b(4000);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(i * 7);
  return b;
}();

TEST(AtomicFile, CreatesOrReplacesTheWholeFile) {
  for (const bool existed : {false, true}) {
    SCOPED_TRACE(existed);
    ScratchDir dir;
    const auto path = dir / "data.dat";
    if (existed) WriteBytes(path, Bytes(9000, 1));
    ASSERT_TRUE(ReplaceFileAtomically(path, kNew));
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data.dat"});
  }
}

TEST(AtomicFile, ARelativeNameIsWrittenInTheCurrentDirectory) {
  ScratchDir dir;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  const bool written = ReplaceFileAtomically("data.dat", kNew);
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
  const std::string longName(250, 'n');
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
  small.rlim_cur = 1000;
  const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = ReplaceFileAtomically(path, kNew);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(path), kOld);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"data.dat"});
}

}  // namespace
}  // namespace tarvine
