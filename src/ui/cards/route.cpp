// SPDX-License-Identifier: GPL-3.0-or-later
// The one route onto the widgets: an input to the session, the widgets brought up to date from
// its view, and the boxes it asks for shown and answered.

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QUrl>
#include <cstdio>

#include "ui/about.h"
#include "ui/accessibility.h"
#include "ui/bitmap_image.h"
#include "ui/cards/cheat_list.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"
#include "ui/cardshs.h"
#include "ui/deckedit.h"
#include "ui/dialogs.h"
#include "ui/texts.h"

namespace tarvine::ui {
namespace {

void PlacePanel(QFrame* panel, const CheatPanel& state) {
  const QRect area(state.Left, state.Top, state.Width, state.Height);
  if (panel->geometry() != area) panel->setGeometry(area);
  if (state.Visible == panel->isVisible()) return;
  if (state.Visible) {
    panel->raise();
    panel->show();
  } else {
    panel->hide();
  }
}

void PlaceFrame(QWidget* frame, const Rect& at, bool visible) {
  const QRect area = ToQRect(at);
  if (frame->geometry() != area) frame->setGeometry(area);
  if (frame->isVisible() != visible) frame->setVisible(visible);
}

}  // namespace

void TForm1::Route(const std::function<void()>& input) {
  input();
  Render();
  // A box already up gets its answer where it was shown.
  if (showingBox_) return;
  while (const Box* box = session.PendingBox()) {
    showingBox_ = true;
    const BoxAnswer answer = ShowBox(*box);
    showingBox_ = false;
    session.Answer(answer);
    Render();
  }
}

// Showing a widget can send events that come back here, such as the hint of a control that
// appears under the pointer: their input reaches the session at once, and the widgets show the
// view once more when this pass is done.
void TForm1::Render() {
  if (rendering_) {
    renderAgain_ = true;
    return;
  }
  rendering_ = true;
  do {
    renderAgain_ = false;
    RenderView(session.View());
  } while (renderAgain_);
  rendering_ = false;
}

void TForm1::RenderView(const SessionView& view) {
  const QRect table(0, 0, view.ClientWidth, view.TableBottom);
  if (tableImage->geometry() != table) tableImage->setGeometry(table);
  const QRect status(0, view.TableBottom, view.ClientWidth, view.ClientHeight - view.TableBottom);
  bool fitLabel1 = false;
  if (clockPanel->geometry() != status) {
    clockPanel->setGeometry(status);
    fitLabel1 = true;
  }
  for (const Rect& drawn : view.Redrawn) tableImage->Redrawn(drawn);

  if (!shownOnce_ || view.TempPictureSerial != shownPicture_) {
    carriedImage->SetPicture(*view.TempPicture);
    shownPicture_ = view.TempPictureSerial;
  }
  carriedImage->Place(ToQRect(view.TempPic));
  if (carriedImage->isVisible() != view.TempPicVisible)
    carriedImage->setVisible(view.TempPicVisible);

  PlaceFrame(cursorFrame, view.CursorFrame, view.CursorVisible);
  PlaceFrame(hintFrame, view.HintTargetFrame, view.HintTargetVisible);
  if (view.HintSerial != shownHintSerial_) {
    shownHintSerial_ = view.HintSerial;
    if (view.HintSearch) hintThread_.Run(view.HintSearch);
  }

  const QRect deal = ToQRect(view.DealButton);
  if (dealButton->geometry() != deal) dealButton->setGeometry(deal);
  if (dealButton->isEnabled() != view.DealButtonEnabled) {
    dealButton->setEnabled(view.DealButtonEnabled);
  }
  const QRect pause = ToQRect(view.PauseButton);
  if (pauseButton->geometry() != pause) {
    // Qt tells of a pointer entering or leaving a widget when the pointer moves or the widget is
    // shown or hidden, not when it grows or shrinks under a resting pointer: hidden while it
    // changes, the button lets the hint follow the cover.
    pauseButton->hide();
    pauseButton->setGeometry(pause);
    pauseButton->show();
  }
  if (!shownOnce_ || view.PauseButtonCaption != shownPauseCaption_) {
    pauseButton->setText(ToQString(view.PauseButtonCaption));
    shownPauseCaption_ = view.PauseButtonCaption;
  }

  RenderItems(view);

  const int running = clockTimer.isActive() ? clockTimer.interval() : 0;
  if (view.Timer1Interval != running) {
    if (view.Timer1Interval <= 0) {
      clockTimer.stop();
    } else {
      clockTimer.start(view.Timer1Interval);
    }
  }

  if (!shownOnce_ || view.ClockTime != shownClock_) {
    const QString clock = ToQString(ClockCaption(view.ClockTime));
    clockPanel->setText(clock);
    // The caption's blank is for the eye; read out it would end the name in a pause.
    clockPanel->setAccessibleName(clock.trimmed());
    shownClock_ = view.ClockTime;
    fitLabel1 = true;
  }
  if (!shownOnce_ || view.Label1Text != shownStatusText_) {
    shownStatusText_ = view.Label1Text;
    // Read whole, however it is cut on the screen.
    statusText->setAccessibleName(ToQString(shownStatusText_));
    fitLabel1 = true;
  }
  if (fitLabel1) FitStatusText();

  RenderCheat(view);

  if (!shownOnce_ || view.DescriptionSerial != shownDescription_) {
    DescribeTable(*this, view);
    shownDescription_ = view.DescriptionSerial;
  }
  FollowTheCursor(*this, view);
  shownOnce_ = true;

  for (const std::string& notice : view.Notices) std::fputs((notice + "\n").c_str(), stderr);
  if (view.Closed && !closing_) {
    closing_ = true;
    close();
  }
}

void TForm1::RenderItems(const SessionView& view) {
  for (std::size_t i = 0; i < kCommandCount; ++i) {
    const ItemState& item = view.Items[i];
    ItemState& shown = shownItems_[i];
    QAction* action = items_[i];
    if (!shownOnce_ || item.Caption != shown.Caption) action->setText(ToQString(item.Caption));
    if (!shownOnce_ || item.Enabled != shown.Enabled) action->setEnabled(item.Enabled);
    if (!shownOnce_ || item.Visible != shown.Visible) action->setVisible(item.Visible);
    // Asked of the action only when a tick may differ: the view's changed, or an action's own
    // tick has, as the player's choice of it turns it before the session has answered.
    const bool tickMayDiffer = !shownOnce_ || ticksTurned_ || item.Checked != shown.Checked;
    if (checkable_[i] && tickMayDiffer && action->isChecked() != item.Checked) {
      action->setChecked(item.Checked);
    }
    shown = item;
  }
  ticksTurned_ = false;
  QAction* cheatTick = optionsMenu->menuAction();
  if (cheatTick->isChecked() != view.Options1Checked) cheatTick->setChecked(view.Options1Checked);
}

void TForm1::RenderCheat(const SessionView& view) {
  PlacePanel(suitPanel, view.CheatPnl1);
  PlacePanel(rankPanel, view.CheatPnl2);
  suitList->ShowSelection(view.CheatList1Index);
  rankList->ShowSelection(view.CheatList2Index);
  if (addItem->isEnabled() != view.Add1Enabled) addItem->setEnabled(view.Add1Enabled);
  if (removeItem->isEnabled() != view.Remove1Enabled) removeItem->setEnabled(view.Remove1Enabled);
  if (view.Popup.Serial != shownPopup_) {
    shownPopup_ = view.Popup.Serial;
    reserveMenu->popup(clientArea->mapToGlobal(QPoint(view.Popup.X, view.Popup.Y)));
  }
}

void TForm1::CreateWindowsOnce() {
  if (!createWindows) return;
  const std::function<void()> create = std::move(createWindows);
  createWindows = nullptr;
  create();
}

BoxAnswer TForm1::ShowBox(const Box& box) {
  const QString caption = ToQString(box.Caption);
  const QString text = ToQString(box.Text);
  switch (box.Kind) {
    case BoxKind::Message:
      dialogs_.Message(caption, text);
      return {true, {}};
    case BoxKind::Confirm:
      return {dialogs_.Confirm(caption, text, box.Icon), {}};
    case BoxKind::NameInput: {
      const std::optional<QString> typed =
          dialogs_.Input(caption, text, ToQString(box.DefaultText));
      if (!typed) return {false, {}};
      return {true, ToCoreText(*typed)};
    }
    case BoxKind::Error:
      dialogs_.Error(text);
      return {true, {}};
    case BoxKind::LowTimesWindow:
      CreateWindowsOnce();
      if (lowTimesWindow) dialogs_.ShowModal(*lowTimesWindow);
      return {true, {}};
    case BoxKind::About:
      CreateWindowsOnce();
      if (aboutWindow) dialogs_.ShowModal(*aboutWindow);
      return {true, {}};
    case BoxKind::DeckBack:
      CreateWindowsOnce();
      if (!deckBackWindow) return {false, {}};
      deckBackWindow->Choice.DeckBackChosen = false;
      dialogs_.ShowModal(*deckBackWindow);
      return {deckBackWindow->Choice.DeckBackChosen, deckBackWindow->Choice.DeckBackFile};
    case BoxKind::Help: {
      const QString document = QDir::current().absoluteFilePath(text);
      if (QFileInfo::exists(document)) QDesktopServices::openUrl(QUrl::fromLocalFile(document));
      return {true, {}};
    }
  }
  return {};
}

}  // namespace tarvine::ui
