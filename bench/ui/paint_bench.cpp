// SPDX-License-Identifier: GPL-3.0-or-later
// The table widget's paint of the whole table at device scales 1, 2 and 3, as its paint event
// does it, beside the plainest way to put as many device pixels on the screen: one copy of a
// 32-bit image of that size onto a 32-bit target, which is what the window's backing store is.
// Qt's own way from a paint request to the paint event is the same for every widget and is left
// out of both.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>

#include "core/rules/model.h"
#include "support/ui/scripted_dialogs.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"

namespace tarvine::ui {
namespace {

// A 32-bit target of the table's size in device pixels at the scale.
QImage Target(QSize logical, int scale) {
  QImage target(logical * scale, QImage::Format_RGB32);
  target.setDevicePixelRatio(scale);
  return target;
}

void BM_TablePaint(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  ScriptedDialogs dialogs;
  TForm1 form(dialogs);
  form.show();
  form.Route([&] {
    form.session.game.Rng.SetState(12345);
    Deal(form.session.game, form.session);
  });
  QImage target = Target(form.tableImage->size(), scale);
  for (auto _ : state) {
    QPainter painter(&target);
    form.tableImage->Paint(painter, form.tableImage->rect());
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_TablePaint)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void BM_CopyDevicePixels(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  ScriptedDialogs dialogs;
  TForm1 form(dialogs);
  QImage source(form.tableImage->size() * scale, QImage::Format_RGB32);
  source.fill(Qt::darkGreen);
  QImage target(source.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&target);
    painter.drawImage(0, 0, source);
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_CopyDevicePixels)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The game's own work when its window is made 1920 x 1080 from its first size, as when it is
// maximised: the table drawn at the new size, its 32-bit copy and one paint of the whole of it.
// The window is given its first size back between rounds, outside the time.
void BM_ResizeTo1920x1080(benchmark::State& state) {
  ScriptedDialogs dialogs;
  TForm1 form(dialogs);
  form.show();
  const QSize first = form.clientArea->size();
  const QSize large(1920, 1080 - form.menuBar()->height());
  QImage target = Target(large, 1);
  for (auto _ : state) {
    form.clientArea->resize(large);
    QPainter painter(&target);
    form.tableImage->Paint(painter, form.tableImage->rect());
    painter.end();
    benchmark::DoNotOptimize(target.constBits());
    state.PauseTiming();
    form.clientArea->resize(first);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ResizeTo1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvine::ui
