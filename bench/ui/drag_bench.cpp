// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one mouse move while a run is carried, through the real widgets on the offscreen
// platform: the event's way through Qt, the game's handler, the carried image moved, and the
// table repainted where it was uncovered.

#define QTEST_QPA_MOUSE_HANDLING
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWindow>

#include "core/rules/model.h"
#include "support/ui/paint_counter.h"
#include "support/ui/scripted_dialogs.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"

namespace tarvine::ui {
namespace {

void BM_MouseMoveCarryingARun(benchmark::State& state) {
  ScriptedDialogs dialogs;
  TForm1 form(dialogs);
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("no window");
  form.Route([&] {
    form.session.game.Rng.SetState(12345);
    Deal(form.session.game, form.session);
    // Six Spades on the build pile below the court row.
    TPile& pile = form.session.game.Pile(1, 3);
    pile.Empty = false;
    pile.BottomCard = CardNumber(1, 1);
    pile.TopCard = CardNumber(1, 6);
    form.session.ArenaUpdate();
  });

  const auto inWindow = [&](QPoint client) { return form.clientArea->mapTo(&form, client); };
  const QPoint bottomCard(form.clientArea->width() / 5 - 45, 3 * 85 - 80 + 10);
  QCursor::setPos(form.clientArea->mapToGlobal(bottomCard));
  QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, inWindow(bottomCard));
  if (!form.carriedImage->isVisible() || form.session.game.MoveTop != CardNumber(1, 6)) {
    state.SkipWithError("no run carried");
  }

  // The paints counted show whether each move's repaint is in the cost.
  PaintCounter counter;
  form.tableImage->installEventFilter(&counter);  // which paints the carried cards too

  // Back and forth across the table, a few pixels a move, as a hand drags.
  int step = 0;
  for (auto _ : state) {
    const int phase = step++ % 200;
    const QPoint at(60 + (phase < 100 ? phase : 200 - phase) * 3, 150 + (phase % 50));
    QTest::mouseMove(form.windowHandle(), inWindow(at));
    QCoreApplication::processEvents();
  }
  state.counters["paints/move"] = benchmark::Counter(static_cast<double>(counter.paints) /
                                                     static_cast<double>(state.iterations()));
  QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, inWindow(bottomCard));
}
BENCHMARK(BM_MouseMoveCarryingARun)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvine::ui
