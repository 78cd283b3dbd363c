// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QFileInfo>
#include <filesystem>
#include <vector>

#include "core/files/savefiles.h"
#include "deck_fixture.h"

namespace tarvine::ui {
namespace {

std::int16_t OptionWordAt256(const QByteArray& file) {
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(file[256]) |
                                   static_cast<std::uint8_t>(file[257]) << 8);
}

LowTimes SomeLowTimes() {
  LowTimes table;
  for (int i = 1; i <= 10; ++i)
    table[i] = {"Player " + std::to_string(i), static_cast<std::int16_t>(i * 7)};
  return table;
}

using SettingsTest = DeckTest;

TEST_F(SettingsTest, WithoutAFileTheDefaultsStayAndExitWritesThem) {
  Start();
  EXPECT_EQ(form->session.PlayerName, "New Player");
  EXPECT_TRUE(form->autopauseItem->isChecked());
  EXPECT_TRUE(form->dragCardsItem->isChecked());
  EXPECT_EQ(form->session.lowTimes, DefaultLowTimes());
  form->close();

  const QByteArray file = FileBytes(QStringLiteral("tarvine2.dat"));
  ASSERT_EQ(file.size(), 2838);
  EXPECT_EQ(file[0], 10);
  EXPECT_EQ(file.mid(1, 10), "New Player");
  EXPECT_EQ(OptionWordAt256(file), 0);
  Settings read;
  read.PlayerName.clear();
  read.Table = SomeLowTimes();
  DecodeSettings(std::span(reinterpret_cast<const std::uint8_t*>(file.constData()),
                           static_cast<std::size_t>(file.size())),
                 read);
  EXPECT_EQ(read.Table, DefaultLowTimes());
}

// The ticks as the menu leaves them are the option word at exit, and the ticks at the next start.
TEST_F(SettingsTest, TicksChosenInTheMenuSurviveAnExitAndAStart) {
  struct Case {
    bool untickAutopause, untickDragCards;
    std::int16_t word;
  };
  const Case cases[] = {{false, false, 0}, {true, false, 4}, {false, true, 8}, {true, true, 12}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    form->Route([&] {
      form->session.Autopause = true;
      form->session.DragCards = true;
    });
    if (c.untickAutopause) form->autopauseItem->trigger();
    if (c.untickDragCards) form->dragCardsItem->trigger();
    Restart();
    EXPECT_EQ(OptionWordAt256(FileBytes(QStringLiteral("tarvine2.dat"))), c.word);
    EXPECT_EQ(form->autopauseItem->isChecked(), !c.untickAutopause);
    EXPECT_EQ(form->dragCardsItem->isChecked(), !c.untickDragCards);
  }
}

TEST_F(SettingsTest, AStartTakesTheNameTheTicksAndTheLowTimesFromTheFile) {
  Settings saved;
  saved.PlayerName = "Zoë Ñandú";
  saved.Autopause = false;
  saved.DragCards = true;
  saved.Table = SomeLowTimes();
  ASSERT_TRUE(WriteSettingsFile(disk, saved));
  Start();
  EXPECT_EQ(form->session.PlayerName, "Zoë Ñandú");
  EXPECT_FALSE(form->autopauseItem->isChecked());
  EXPECT_TRUE(form->dragCardsItem->isChecked());
  EXPECT_EQ(form->session.lowTimes, SomeLowTimes());
  EXPECT_EQ(form->session.BestTime, 9999);
}

// Bytes after each name carry no meaning; this writer zeroes them, so a file it wrote comes back
// byte for byte after a run that changed nothing, and a file written by another may differ there
// only.
TEST_F(SettingsTest, ARunThatChangesNothingWritesTheFileItRead) {
  Settings saved;
  saved.PlayerName = "Ada";
  saved.DragCards = false;
  saved.Table = SomeLowTimes();
  std::vector<std::uint8_t> bytes = EncodeSettings(saved);
  const QByteArray written(reinterpret_cast<const char*>(bytes.data()),
                           static_cast<qsizetype>(bytes.size()));
  QByteArray withJunk = written;
  for (int record = 0; record < 11; ++record) withJunk[record * 258 + 200] = 'j';
  PutFile(QStringLiteral("tarvine2.dat"), withJunk);
  Start();
  Restart();
  form->close();
  EXPECT_EQ(FileBytes(QStringLiteral("tarvine2.dat")), written);
}

TEST_F(SettingsTest, ClearedLowTimesAreWrittenAsTheDefaultTable) {
  Settings saved;
  saved.Table = SomeLowTimes();
  ASSERT_TRUE(WriteSettingsFile(disk, saved));
  Start();
  dialogs.confirmAnswers = {true};
  form->clearLowTimesItem->trigger();
  form->close();
  Settings read;
  ReadSettingsFile(disk, read);
  EXPECT_EQ(read.Table, DefaultLowTimes());
}

// A file that is there but cannot be read gives this run the defaults, one line on standard
// error, and is never written over at exit: the player's name, options and low times in it are
// kept for a later run that can read them.
TEST_F(SettingsTest, AFileThatCannotBeReadIsLeftAsItIsAtExit) {
  // A first window starts the threads and loads the fonts that any window needs.
  Start();
  form->close();
  deckForm.reset();
  form.reset();
  Settings saved;
  saved.PlayerName = "Ada";
  saved.Autopause = false;
  saved.Table = SomeLowTimes();
  ASSERT_TRUE(WriteSettingsFile(disk, saved));
  const QByteArray kept = FileBytes(QStringLiteral("tarvine2.dat"));

  // Every descriptor taken while the window is created: the read cannot open the file. Only
  // while it is created: painting may start the toolkit's worker threads, which need descriptors
  // of their own and abort the program without them.
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  const rlim_t soft = limit.rlim_cur;
  std::vector<int> taken;
  limit.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
  testing::internal::CaptureStderr();
  for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(fd);
  Create();
  for (const int fd : taken) ::close(fd);
  limit.rlim_cur = soft;
  ::setrlimit(RLIMIT_NOFILE, &limit);
  const std::string said = testing::internal::GetCapturedStderr();
  Show();

  EXPECT_EQ(form->session.PlayerName, "New Player");
  EXPECT_TRUE(form->autopauseItem->isChecked());
  EXPECT_EQ(form->session.lowTimes, DefaultLowTimes());
  EXPECT_NE(said.find(UnreadableFileMessage("tarvine2.dat", "Too many open files") + "\n"),
            std::string::npos)
      << said;
  form->close();
  EXPECT_EQ(FileBytes(QStringLiteral("tarvine2.dat")), kept);

  // The next run that can read it starts from it.
  Start();
  EXPECT_EQ(form->session.PlayerName, "Ada");
  EXPECT_EQ(form->session.lowTimes, SomeLowTimes());
}

TEST_F(SettingsTest, ANamedPipeDoesNotHoldUpTheStartAndIsKept) {
  ASSERT_EQ(::mkfifo("tarvine2.dat", 0644), 0);
  testing::internal::CaptureStderr();
  Start();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(UnreadableFileMessage("tarvine2.dat", "not a regular file") + "\n"),
            std::string::npos)
      << said;
  EXPECT_EQ(form->session.PlayerName, "New Player");
  EXPECT_EQ(form->session.game.ReserveCount, 16);
  form->close();
  EXPECT_EQ(std::filesystem::symlink_status("tarvine2.dat").type(),
            std::filesystem::file_type::fifo);
}

}  // namespace
}  // namespace tarvine::ui
