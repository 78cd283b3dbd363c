// SPDX-License-Identifier: GPL-3.0-or-later
// The hint in the window: H starts the solver's search on a thread of its own, the window keeps
// taking input while it runs, and its answer shows as the cursor's frame on the place to pick up
// at and a second ring on where the move goes, which the next key takes away.

#include "core/solve/hint.h"

#include <QImage>
#include <chrono>
#include <memory>

#include "core/drawing/cursor_frame.h"
#include "core/layout/cursor.h"
#include "form1_fixture.h"
#include "ui/bitmap_image.h"

namespace tarvine::ui {
namespace {

class HintWindowTest : public Form1Test {
 protected:
  QRect FrameAt(Place place) const {
    return ToQRect(CursorFrame(form.session.game, form.clientArea->width(), place));
  }
  // The hint's answer is handed back through the window's event loop.
  bool Answered(std::uint32_t said) {
    QCoreApplication::processEvents();
    return form.session.View().AnnouncementSerial != said;
  }
};

TEST_F(HintWindowTest, HShowsTheFirstMoveOfAWinningLineAndTheNextKeyTakesTheRingAway) {
  DealFrom(2442628581u);
  HintJob expected(form.session.game, form.session.hintBounds);
  expected.Run();
  const HintAnswer answer = expected.Answer();
  ASSERT_EQ(answer.Outcome, HintOutcome::Step);
  ASSERT_TRUE(answer.Step.place);

  const Game before = form.session.game;
  const QImage table = form.tableImage->grab().toImage();
  const std::uint32_t said = form.session.View().AnnouncementSerial;
  QTest::keyClick(&form, Qt::Key_H);
  // Bounded far beyond the search's own bound of time, so that only a fault runs it out.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Answered(said); }, 60000));

  EXPECT_EQ(form.session.game, before);
  EXPECT_EQ(form.tableImage->grab().toImage(), table);
  EXPECT_EQ(form.session.View().Announcement, HintWords(before, answer));
  EXPECT_TRUE(form.cursorFrame->isVisible());
  EXPECT_EQ(form.cursorFrame->geometry(), FrameAt({answer.Step.pickCol, answer.Step.pickRow}));
  EXPECT_TRUE(form.hintFrame->isVisible());
  EXPECT_EQ(form.hintFrame->geometry(), FrameAt({answer.Step.placeCol, answer.Step.placeRow}));

  QTest::keyClick(&form, Qt::Key_Down);
  EXPECT_FALSE(form.hintFrame->isVisible());
  EXPECT_TRUE(form.cursorFrame->isVisible());
}

TEST_F(HintWindowTest, AKeyWhileTheSearchRunsIsTakenAtOnceAndCancelsIt) {
  // A deal the search does not win within 200 000 positions, and a bound of many more.
  DealFrom(275067758u);
  form.session.hintBounds = {1000000, std::chrono::hours(1)};
  QTest::keyClick(&form, Qt::Key_H);
  const std::shared_ptr<HintJob> job = form.session.View().HintSearch;
  ASSERT_TRUE(job);
  QTest::keyClick(&form, Qt::Key_Right);
  EXPECT_TRUE(job->Cancelled());
  EXPECT_FALSE(form.session.View().HintSearch);
  EXPECT_TRUE(form.cursorFrame->isVisible());
  EXPECT_EQ(form.cursorFrame->geometry(), FrameAt(kFirstStack));
  EXPECT_FALSE(form.hintFrame->isVisible());
}

}  // namespace
}  // namespace tarvine::ui
