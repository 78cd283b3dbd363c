// SPDX-License-Identifier: GPL-3.0-or-later
// The game is killed at chosen points while it writes its settings file at exit; the file must
// always be the whole old one or the whole new one, with at most the one unfinished copy beside
// it that the next write clears. The file can only change at a system call, so stopping the game
// at each call of the write and killing it at a random one of those stops reaches every state the
// write passes through.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "../core/scratch_dir.h"
#include "child_process.h"
#include "core/files/atomic_file.h"
#include "core/files/savefiles.h"
#include "syscall_tracer.h"
#include "x_display.h"

namespace tarvine::faults {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kKills = 50;
constexpr std::size_t kNameBytes = 256;

// A settings file whose bytes after each name carry noise. The game keeps names, times and
// options and writes zeros after the names, so every record of what it writes back differs from
// this one, and a file mixed from the two shows.
struct Generation {
  Bytes old;
  Bytes fresh;
};

Generation MakeGeneration(std::mt19937& random, int run) {
  Generation g;
  g.fresh.assign(kSettingsFileSize, 0);
  for (std::size_t record = 0; record < kSettingsRecordCount; ++record) {
    const std::string name =
        record == 0 ? "Run " + std::to_string(run) : "Entry " + std::to_string(record);
    const int number = record == 0 ? 4 * (run % 4) : static_cast<int>(record) * 37;
    std::uint8_t* r = g.fresh.data() + record * kRecordSize;
    r[0] = static_cast<std::uint8_t>(name.size());
    std::copy(name.begin(), name.end(), r + 1);
    r[kNameBytes] = static_cast<std::uint8_t>(number & 0xff);
    r[kNameBytes + 1] = static_cast<std::uint8_t>(number >> 8);
  }
  g.old = g.fresh;
  std::uniform_int_distribution<int> noise(1, 255);
  for (std::size_t record = 0; record < kSettingsRecordCount; ++record) {
    std::uint8_t* r = g.old.data() + record * kRecordSize;
    for (std::size_t i = 1u + r[0]; i < kNameBytes; ++i)
      r[i] = static_cast<std::uint8_t>(noise(random));
  }
  return g;
}

bool IsRename(std::uint64_t number) {
  return number == SYS_rename || number == SYS_renameat || number == SYS_renameat2;
}

// Where the write of the settings file begins and where its result is in place, counted in
// system-call stops of the game's main thread: the open of the file or of a sibling for writing
// is stop 0; the file is in place at the exit of the rename onto it, or, for a file written
// where it lies, at the exit of its close.
class WriteWatch {
 public:
  // Runs the traced game to the open that begins the write; false if it ended first.
  bool RunToStart(SyscallTracer& tracer) {
    while (auto stop = tracer.Next()) {
      if (stop->entry && stop->number == SYS_openat && (stop->args[2] & (O_WRONLY | O_RDWR)) != 0) {
        const std::string name = std::filesystem::path(tracer.ReadString(stop->args[1])).filename();
        if (name.starts_with(kSettingsFileName)) {
          direct_ = name == kSettingsFileName;
          return true;
        }
      }
    }
    return false;
  }

  // Runs on to the stop at which the file is in place and answers its number.
  std::optional<int> RunToInPlace(SyscallTracer& tracer) {
    int index = 0;
    std::int64_t fd = -1;
    while (auto stop = tracer.Next()) {
      ++index;
      if (stop->entry) continue;
      if (index == 1) fd = stop->result;  // the open's exit
      const bool closed =
          direct_ && stop->number == SYS_close && static_cast<std::int64_t>(stop->args[0]) == fd;
      const bool renamed = !direct_ && IsRename(stop->number);
      if ((closed || renamed) && stop->result == 0) return index;
    }
    return std::nullopt;
  }

 private:
  bool direct_ = false;  // written where it lies, not beside it and renamed
};

class KillDuringWrite : public ::testing::Test {
 protected:
  KillDuringWrite() {
    const std::filesystem::path runtime = scratch_ / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    // The single-copy lock lives here, away from any other copy of the game on this machine.
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    if (::chdir(scratch_.Path().c_str()) != 0) throw std::runtime_error("no scratch directory");
  }

  // Starts the game on the old file, waits for its window, stops it and chooses Game, Exit. The
  // server keeps taking clients (-noreset), so a game that ends before its window shows is a
  // fault, not a start to try again.
  void StartAndExit(const Bytes& old) {
    WriteBytes(File(), old);
    game_ = std::make_unique<ChildProcess>(std::vector<std::string>{TARVINE_PROGRAM});
    const std::string window = WaitForWindow(
        "Tarvine", [this] { return game_->Wait(std::chrono::milliseconds(0)).has_value(); });
    ASSERT_FALSE(window.empty()) << "no window";
    ASSERT_TRUE(OpenMenu(window, "alt+g")) << "the Game menu did not open";
    // The tracer holds the game from here on, before Exit starts the write.
    tracer_ = std::make_unique<SyscallTracer>(game_->Pid());
    PressKey("x");
  }

  void ExpectCleanExit() {
    const auto status = game_->Wait(kPatience);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  }

  std::filesystem::path File() const { return scratch_ / std::string(kSettingsFileName); }

  ScratchDir scratch_;
  XDisplay display_;
  std::unique_ptr<ChildProcess> game_;
  std::unique_ptr<SyscallTracer> tracer_;
};

TEST_F(KillDuringWrite, LeavesTheWholeOldFileOrTheWholeNewOne) {
  std::mt19937 random(20261222);

  // An undisturbed exit counts the stops of the write.
  Generation g = MakeGeneration(random, 0);
  ASSERT_NO_FATAL_FAILURE(StartAndExit(g.old));
  WriteWatch calibration;
  ASSERT_TRUE(calibration.RunToStart(*tracer_)) << "the game never wrote its settings";
  const std::optional<int> writeStops = calibration.RunToInPlace(*tracer_);
  ASSERT_TRUE(writeStops) << "the settings file never came into place";
  tracer_->Detach();
  ASSERT_NO_FATAL_FAILURE(ExpectCleanExit());
  ASSERT_EQ(ReadBytes(File()), g.fresh);
  std::uniform_int_distribution<int> killStop(0, *writeStops);

  int keptOld = 0;
  int unfinishedCopies = 0;
  const std::vector<std::string> ours{"runtime", std::string(kSettingsFileName)};  // sorted
  const std::string replacement = std::string(kSettingsFileName) + std::string(kReplacementSuffix);
  for (int run = 1; run <= kKills; ++run) {
    const int at = killStop(random);
    SCOPED_TRACE("run " + std::to_string(run) + ", killed at stop " + std::to_string(at));
    g = MakeGeneration(random, run);
    ASSERT_NO_FATAL_FAILURE(StartAndExit(g.old));
    WriteWatch watch;
    ASSERT_TRUE(watch.RunToStart(*tracer_));
    for (int stop = 0; stop < at; ++stop) ASSERT_TRUE(tracer_->Next());
    game_->Kill();
    ASSERT_TRUE(game_->Wait(kPatience));

    const Bytes now = ReadBytes(File());
    ASSERT_TRUE(now == g.old || now == g.fresh) << now.size() << " bytes, neither old nor new";
    keptOld += now == g.old;

    // A write cut short may leave its unfinished copy beside the file, under the one name that
    // the next write clears first and no reader looks for; it never leaves anything else.
    for (const std::string& name : scratch_.Entries()) {
      if (std::find(ours.begin(), ours.end(), name) != ours.end()) continue;
      ASSERT_EQ(name, replacement) << "stray file";
      const Bytes partial = ReadBytes(scratch_ / name);
      EXPECT_TRUE(partial.size() <= g.fresh.size() &&
                  std::equal(partial.begin(), partial.end(), g.fresh.begin()))
          << name << " is not the start of the new file";
      ++unfinishedCopies;
    }
  }
  std::printf(
      "%d kills over %d stops: %d left the old file, %d the new one; %d unfinished copies\n",
      kKills, *writeStops + 1, keptOld, kKills - keptOld, unfinishedCopies);
  EXPECT_GT(keptOld, 0);
  EXPECT_LT(keptOld, kKills);

  // The game still starts after all that, and reads and writes the file as ever.
  g = MakeGeneration(random, kKills + 1);
  ASSERT_NO_FATAL_FAILURE(StartAndExit(g.old));
  tracer_->Detach();
  ASSERT_NO_FATAL_FAILURE(ExpectCleanExit());
  EXPECT_EQ(ReadBytes(File()), g.fresh);
  std::vector<std::string> left = scratch_.Entries();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, ours) << "the last write left its unfinished copy or another file";
}

}  // namespace
}  // namespace tarvine::faults
