// SPDX-License-Identifier: GPL-3.0-or-later
// Tarvine: one running copy, the main window (the other three when first asked for), the event
// loop.

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <optional>

#include "core/session/command_line.h"
#include "core/session/texts.h"
#include "ui/about.h"
#include "ui/cards/form1.h"
#include "ui/cardshs.h"
#include "ui/deckedit.h"
#include "ui/dialogs.h"
#include "ui/single_instance.h"
#include "ui/texts.h"

int main(int argc, char** argv) {
  using namespace tarvine::ui;
  // Whole device pixel ratios keep the table's pixels whole on dense screens.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  QApplication app(argc, argv);
  // Qt has taken its own options out of the arguments; the rest are the game's.
  const tarvine::CommandLine line = tarvine::ReadCommandLine({argv + 1, argv + argc});
  if (!line.Valid) {
    std::fprintf(stderr, "%s\n", tarvine::kCommandLineUsage.data());
    return 2;
  }

  SingleInstance instance;
  switch (instance.Acquire()) {
    case SingleInstance::Outcome::Acquired:
      break;
    case SingleInstance::Outcome::AnotherCopy:
      return 0;
    case SingleInstance::Outcome::Unavailable:
      std::fprintf(
          stderr, "tarvine: no check for another running copy was possible (%s); this one starts\n",
          instance.Reason().toLocal8Bit().constData());
      break;
  }

  QApplication::setApplicationName(ToQString(tarvine::kApplicationTitle));

  QtDialogs dialogs;
  TForm1 form1(dialogs, line.Deal);
  dialogs.SetOwner(&form1);
  std::optional<TDeckForm> deckForm;
  std::optional<TForm2> form2;
  std::optional<TAboutBox> aboutBox;
  form1.createWindows = [&] {
    form1.deckBackWindow = &deckForm.emplace(dialogs);
    form1.lowTimesWindow = &form2.emplace([&form1] { return form1.LowTimesLines(); });
    form1.aboutWindow = &aboutBox.emplace(form1.session.art.AboutIcon);
  };

  form1.show();
  QApplication::exec();
  return 0;
}
