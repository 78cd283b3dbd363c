// SPDX-License-Identifier: GPL-3.0-or-later
// Random play through the window's real handlers: presses, moves and releases on the table, the
// carried image and the buttons, ticks of the clock, menu commands with their boxes answered,
// the cheat gesture, the cheat lists and the reserve's popup, the window's activation and size.
// After every step each widget shows what the session's view says, so no handler can change the
// game and leave a widget behind.

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <optional>
#include <sstream>
#include <string>

#include "cheat_fixture.h"
#include "core/rules/random.h"
#include "ui/bitmap_image.h"
#include "ui/texts.h"

namespace tarvine::ui {
namespace {

// Enough steps that each seed gets into cheat mode, through its lists and popup, and to the
// boxes of a won game; kept small enough for the sanitizer run.
constexpr int kSteps = 3000;

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// What differs between the widgets and the view, one line each; empty when they agree.
class Differences {
 public:
  template <typename T>
  void Check(const char* what, const T& shown, const T& said) {
    if (shown == said) return;
    std::ostringstream line;
    line << what << ": shows " << Describe(shown) << ", the view says " << Describe(said) << "\n";
    text_ += line.str();
  }
  const std::string& Text() const { return text_; }

 private:
  static std::string Describe(const QString& text) { return Quoted(text).toStdString(); }
  static std::string Describe(const QRect& r) {
    std::ostringstream s;
    s << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return s.str();
  }
  static std::string Describe(bool value) { return value ? "true" : "false"; }
  static std::string Describe(int value) { return std::to_string(value); }
  static std::string Describe(const QImage& image) {
    return "a picture of " + Describe(image.rect());
  }

  std::string text_;
};

// The status line cuts the status text with an ellipsis where it would reach the clock.
bool ShowsCutOrWhole(const QString& shown, const QString& text) {
  if (shown == text || shown.isEmpty()) return true;
  return shown.endsWith(QChar(0x2026)) && text.startsWith(shown.chopped(1));
}

QRect PanelArea(const CheatPanel& panel) {
  return {panel.Left, panel.Top, panel.Width, panel.Height};
}

std::string WidgetsAgainstView(const TForm1& form, const SessionView& v) {
  Differences d;
  d.Check("Base geometry", form.tableImage->geometry(), QRect(0, 0, v.ClientWidth, v.TableBottom));
  d.Check("Base description", form.tableImage->accessibleDescription(),
          ToQString(v.TableDescription));
  d.Check("Panel1 geometry", form.clockPanel->geometry(),
          QRect(0, v.TableBottom, v.ClientWidth, v.ClientHeight - v.TableBottom));
  d.Check("Panel1 text", form.clockPanel->text(),
          QString::fromStdString(ClockCaption(v.ClockTime)));
  d.Check("Label1 name", form.statusText->accessibleName(), ToQString(v.Label1Text));
  d.Check("Label1 text cut from the view's", true,
          ShowsCutOrWhole(form.statusText->text(), ToQString(v.Label1Text)));

  d.Check("TempPic geometry", form.carriedImage->geometry(), ToQRect(v.TempPic));
  d.Check("TempPic visible", form.carriedImage->isVisible(), v.TempPicVisible);
  d.Check("TempPic picture", form.carriedImage->Picture(), ToImage(*v.TempPicture));
  d.Check("TempPic description", form.carriedImage->accessibleDescription(),
          ToQString(v.CarriedDescription));

  d.Check("Cursor geometry", form.cursorFrame->geometry(), ToQRect(v.CursorFrame));
  d.Check("Cursor visible", form.cursorFrame->isVisible(), v.CursorVisible);
  d.Check("Cursor's place", static_cast<int>(form.tableImage->CursorIndex),
          static_cast<int>(v.CursorIndex));
  d.Check("places", static_cast<int>(form.tableImage->Places.size()),
          static_cast<int>(v.Places.size()));

  d.Check("DealButton geometry", form.dealButton->geometry(), ToQRect(v.DealButton));
  d.Check("DealButton enabled", form.dealButton->isEnabled(), v.DealButtonEnabled);
  d.Check("PauseButton geometry", form.pauseButton->geometry(), ToQRect(v.PauseButton));
  d.Check("PauseButton caption", form.pauseButton->text(), ToQString(v.PauseButtonCaption));

  for (std::size_t i = 0; i < kCommandCount; ++i) {
    const Command command = static_cast<Command>(i);
    const ItemState& item = v.Item(command);
    const QAction* action = form.ItemOf(command);
    const std::string name = action->objectName().toStdString();
    d.Check((name + " caption").c_str(), action->text(), ToQString(item.Caption));
    d.Check((name + " enabled").c_str(), action->isEnabled(), item.Enabled);
    d.Check((name + " visible").c_str(), action->isVisible(), item.Visible);
    if (action->isCheckable())
      d.Check((name + " ticked").c_str(), action->isChecked(), item.Checked);
  }
  d.Check("Options1 ticked", form.optionsMenu->menuAction()->isChecked(), v.Options1Checked);

  d.Check("Timer1 running", form.clockTimer.isActive(), v.Timer1Interval > 0);
  if (form.clockTimer.isActive())
    d.Check("Timer1 interval", form.clockTimer.interval(), v.Timer1Interval);

  d.Check("CheatPnl1 geometry", form.suitPanel->geometry(), PanelArea(v.CheatPnl1));
  d.Check("CheatPnl1 visible", form.suitPanel->isVisible(), v.CheatPnl1.Visible);
  d.Check("CheatPnl2 geometry", form.rankPanel->geometry(), PanelArea(v.CheatPnl2));
  d.Check("CheatPnl2 visible", form.rankPanel->isVisible(), v.CheatPnl2.Visible);
  d.Check("CheatList1 selection", form.suitList->SelectedIndex(), v.CheatList1Index);
  d.Check("CheatList2 selection", form.rankList->SelectedIndex(), v.CheatList2Index);
  d.Check("Add1 enabled", form.addItem->isEnabled(), v.Add1Enabled);
  d.Check("Remove1 enabled", form.removeItem->isEnabled(), v.Remove1Enabled);

  d.Check("a box left unanswered", v.PendingBox != nullptr, false);
  return d.Text();
}

// The commands a step may choose; Exit and Help leave the window or the program.
constexpr Command kChosen[] = {Command::Deal,          Command::Pause, Command::ShowLowTimes,
                               Command::ClearLowTimes, Command::Deck,  Command::DragCards,
                               Command::Autopause,     Command::Undo,  Command::About};

class WidgetsFollowTheView : public CheatTest, public ::testing::WithParamInterface<std::uint32_t> {
 protected:
  int Pick(int n) { return rng_.Next(n); }
  bool OneIn(int n) { return rng_.Next(n) == 0; }

  // Most points lie on the piles and the reserve; the rest anywhere in the client area, the
  // status line and the buttons included.
  QPoint AnyPoint() {
    const int width = form.clientArea->width();
    const int height = form.clientArea->height();
    if (OneIn(3)) return {Pick(width), Pick(height)};
    if (OneIn(form.session.game.CheatMode ? 2 : 4)) {
      return ReserveCard(1 + Pick(std::max<int>(form.session.game.ReserveCount, 1)));
    }
    return PileCentre(1 + Pick(4), 1 + Pick(4), 5 + Pick(45));
  }

  Qt::KeyboardModifiers AnyKeys() {
    if (!OneIn(4)) return {};
    const Qt::KeyboardModifier keys[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    return keys[Pick(3)];
  }

  void PointerEvent(QEvent::Type type, QPoint client, Qt::MouseButton button) {
    const Qt::KeyboardModifiers keys = AnyKeys();
    const QPoint at = InWindow(form.clientArea, client);
    if (type == QEvent::MouseMove) {
      QTest::mouseMove(form.windowHandle(), at);
      PointerAt(form.clientArea, client);
      return;
    }
    PointerAt(form.clientArea, client);
    if (type == QEvent::MouseButtonPress) {
      QTest::mousePress(form.windowHandle(), button, keys, at);
    } else {
      QTest::mouseRelease(form.windowHandle(), button, keys, at);
    }
  }

  // Answers for whatever box the step brings up: a confirmation either way, a name typed or the
  // box cancelled.
  void ScriptAnswers() {
    dialogs.confirmAnswers.assign(1, OneIn(2));
    dialogs.inputAnswers.assign(
        1, OneIn(3) ? std::nullopt
                    : std::optional<QString>(QStringLiteral("Player %1").arg(Pick(100))));
  }

  void CheatListStep() {
    if (form.rankPanel->isVisible() && !OneIn(4)) {
      if (OneIn(3)) {
        HoverList(form.rankList, Item(Pick(13)));
      } else {
        ClickItem(form.rankList, Pick(13));
      }
    } else if (OneIn(4)) {
      DoubleClickItem(form.suitList, Pick(form.suitList->count()));
    } else if (OneIn(3)) {
      HoverList(form.suitList, Item(Pick(form.suitList->count())));
    } else {
      ClickItem(form.suitList, Pick(form.suitList->count()));
    }
  }

  // Removals mostly, so that the reserve shrinks and Add is enabled again.
  void PopupStep() {
    QAction* item = OneIn(4) ? form.addItem : form.removeItem;
    if (item->isEnabled() && !OneIn(5)) {
      ChoosePopupItem(item);
    } else {
      form.reserveMenu->hide();
    }
  }

  void ActivationStep() {
    if (form.isActiveWindow()) {
      form2.show();
      Activate(&form2);
    } else {
      form2.hide();
      Activate(&form);
    }
  }

  // One input through the window; returns what it was, for the message of a failure.
  std::string Step() {
    ScriptAnswers();
    if (held_) return HeldStep();
    if (form.reserveMenu->isVisible()) {
      PopupStep();
      return "a choice from the reserve's popup";
    }
    if ((form.suitPanel->isVisible() || form.rankPanel->isVisible()) && !OneIn(3)) {
      CheatListStep();
      return "a cheat list";
    }
    const int kind = Pick(100);
    if (kind < 20) {
      PointerEvent(QEvent::MouseMove, AnyPoint(), Qt::NoButton);
      return "a move";
    }
    if (kind < 30) {
      static constexpr Qt::Key kKeys[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,
                                          Qt::Key_Down,  Qt::Key_Home,   Qt::Key_End,
                                          Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape};
      const Qt::Key key = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
      QTest::keyClick(&form, key);
      return "the key " + QKeySequence(key).toString().toStdString();
    }
    if (kind < 55) {
      // Cheat mode's menus open on the right and middle buttons.
      const int button = Pick(20) - (form.session.game.CheatMode ? 8 : 0);
      held_ = button < 7 ? Qt::RightButton : button < 9 ? Qt::MiddleButton : Qt::LeftButton;
      pressedAt_ = AnyPoint();
      PointerEvent(QEvent::MouseButtonPress, pressedAt_, *held_);
      return "a press";
    }
    if (kind < 67) {
      form.Timer1Timer();
      return "a tick";
    }
    if (kind < 81) {
      const Command command = kChosen[Pick(static_cast<int>(std::size(kChosen)))];
      form.ItemOf(command)->trigger();
      return "the command " + form.ItemOf(command)->objectName().toStdString();
    }
    if (kind < 92) {
      PressDealButton(Qt::ShiftModifier | Qt::AltModifier);
      return "the cheat gesture";
    }
    if (kind < 94) {
      PressDealButton({});
      return "a click on Deal";
    }
    if (kind < 97) {
      ActivationStep();
      return "a change of the active window";
    }
    form.resize(300 + Pick(600), 300 + Pick(400));
    QCoreApplication::processEvents();
    return "a resize";
  }

  // With a button held: the carried cards move, and the button comes up where it went down (a
  // click, which leaves a popup it opened standing) or anywhere else.
  std::string HeldStep() {
    const int kind = Pick(10);
    if (kind < 4) {
      PointerEvent(QEvent::MouseMove, AnyPoint(), Qt::NoButton);
      return "a move with a button held";
    }
    if (kind < 9) {
      PointerEvent(QEvent::MouseButtonRelease, OneIn(2) ? pressedAt_ : AnyPoint(), *held_);
      held_.reset();
      return "a release";
    }
    form.Timer1Timer();
    return "a tick with a button held";
  }

  Random rng_{GetParam() * 2654435761u};
  std::optional<Qt::MouseButton> held_;
  QPoint pressedAt_;
};

TEST_P(WidgetsFollowTheView, AfterEveryStepOfRandomPlay) {
  DealFrom(GetParam());
  bool cheated = false;
  int boxes = 0;
  for (int s = 0; s < kSteps; ++s) {
    const std::string step = Step();
    QCoreApplication::processEvents();
    const std::string differences = WidgetsAgainstView(form, form.session.View());
    ASSERT_EQ(differences, "") << "after step " << s << ", " << step;
    cheated = cheated || form.session.game.CheatMode;
    boxes += static_cast<int>(dialogs.shown.size());
    dialogs.shown.clear();
  }
  // The play got where the widgets change most: into cheat mode and through boxes.
  EXPECT_TRUE(cheated);
  EXPECT_GT(boxes, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WidgetsFollowTheView, ::testing::Range(1u, 17u));

}  // namespace
}  // namespace tarvine::ui
