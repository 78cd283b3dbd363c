// SPDX-License-Identifier: GPL-3.0-or-later
// Cheat mode's side of the main window: the entry gesture on the Deal button, the reserve's
// popup, the suit and rank lists, and the commands they carry out through the core.

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "ui/cards/cheat_list.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"
#include "ui/dialogs.h"
#include "ui/pointer_position.h"

namespace tarvine::ui {
namespace {

QFrame* ListPanel(QWidget* parent, const QString& name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setPalette(ButtonFacePalette(panel->palette()));
  panel->setAutoFillBackground(true);
  // A press or move on the panel's edge is the panel's own, never the table's beneath it.
  panel->setAttribute(Qt::WA_NoMousePropagation);
  panel->hide();
  return panel;
}

void PlacePanel(QFrame* panel, const CheatPanel& state) {
  panel->setGeometry(state.Left, state.Top, state.Width, state.Height);
  if (state.Visible) {
    panel->raise();
    panel->show();
  } else {
    panel->hide();
  }
}

// A press on an item first selects it, as a list box does by itself; a press below the last
// item selects nothing.
void SelectAt(CheatList& list, QPoint at) {
  const int index =
      ItemAtPoint(list, static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()));
  list.ItemIndex = index < list.Count ? index : -1;
}

// Installed after the window's own filter of the Deal button, so it sees the button's presses
// first. A press that asked the confirmation never reaches the button, which therefore cannot
// take it, or its release, as a click on Deal.
class DealButtonGesture final : public QObject {
 public:
  explicit DealButtonGesture(TForm1& form) : QObject(&form), form_(form) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
      releaseTaken_ = false;
      if (!form_.DealButton->isEnabled()) return false;
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = PointerAt(*form_.DealButton, *mouse);
      releaseTaken_ =
          form_.DealButtonMouseDown(watched, mouse->button(), mouse->modifiers(), at.x(), at.y());
      return releaseTaken_;
    }
    if (type == QEvent::MouseButtonRelease && releaseTaken_) {
      releaseTaken_ = false;
      return true;
    }
    return false;
  }

 private:
  TForm1& form_;
  bool releaseTaken_ = false;
};

}  // namespace

void TForm1::CreateCheatComponents() {
  CheatPnl1 = ListPanel(Client, QStringLiteral("CheatPnl1"));
  CheatList1 = new CheatListBox(CheatList1Items, CheatPnl1);
  CheatList1->setObjectName(QStringLiteral("CheatList1"));
  CheatList1->setGeometry(1, 1, cheat.CheatList1.Width, cheat.CheatList1.Height);
  // A click acts on its press. The second press of a double click arrives as the double click
  // alone, so a double click is one click and then one double click.
  connect(CheatList1, &CheatListBox::Moved, this, [this](Qt::KeyboardModifiers shift, QPoint at) {
    CheatList1MouseMove(CheatList1, shift, at.x(), at.y());
  });
  connect(CheatList1, &CheatListBox::Pressed, this, [this](Qt::MouseButton button, QPoint at) {
    if (button != Qt::LeftButton) return;
    SelectAt(cheat.CheatList1, at);
    CheatList1Click();
  });
  connect(CheatList1, &CheatListBox::DoublePressed, this,
          [this](Qt::MouseButton button, QPoint at) {
            if (button != Qt::LeftButton) return;
            SelectAt(cheat.CheatList1, at);
            CheatList1DblClick();
          });

  CheatPnl2 = ListPanel(Client, QStringLiteral("CheatPnl2"));
  CheatList2 = new CheatListBox(CheatList2Items, CheatPnl2);
  CheatList2->setObjectName(QStringLiteral("CheatList2"));
  CheatList2->setGeometry(1, 1, cheat.CheatList2.Width, cheat.CheatList2.Height);
  connect(CheatList2, &CheatListBox::Moved, this, [this](Qt::KeyboardModifiers shift, QPoint at) {
    CheatList2MouseMove(CheatList2, shift, at.x(), at.y());
  });
  connect(CheatList2, &CheatListBox::Pressed, this, [this](Qt::MouseButton button, QPoint at) {
    if (button != Qt::LeftButton) return;
    SelectAt(cheat.CheatList2, at);
    CheatList2Click();
  });

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Add1 = PopupMenu1->addAction(QStringLiteral("Add"));
  Add1->setObjectName(QStringLiteral("Add1"));
  Remove1 = PopupMenu1->addAction(QStringLiteral("Remove"));
  Remove1->setObjectName(QStringLiteral("Remove1"));
  connect(Add1, &QAction::triggered, this, &TForm1::Add1Click);
  connect(Remove1, &QAction::triggered, this, &TForm1::Remove1Click);

  DealButton->installEventFilter(new DealButtonGesture(*this));
  MirrorCheat();
}

void TForm1::MirrorCheat() {
  PlacePanel(CheatPnl1, cheat.CheatPnl1);
  PlacePanel(CheatPnl2, cheat.CheatPnl2);
  CheatList1->ShowSelection(cheat.CheatList1.ItemIndex);
  CheatList2->ShowSelection(cheat.CheatList2.ItemIndex);
  Add1->setEnabled(cheat.Add1Enabled);
  Remove1->setEnabled(cheat.Remove1Enabled);
}

bool TForm1::DealButtonMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers shift, int, int) {
  if (!CheatGestureAsks(Autopause1->isChecked(), shift.testFlag(Qt::ShiftModifier),
                        shift.testFlag(Qt::AltModifier))) {
    return false;
  }
  const QString text = QString::fromLatin1(CheatConfirmation.data(),
                                           static_cast<qsizetype>(CheatConfirmation.size()));
  if (dialogs_.Confirm(QStringLiteral("Information"), text, BoxIcon::Information)) {
    EnterCheatMode(game);
    MirrorState();
  }
  return true;
}

void TForm1::HideCheatLists() {
  core::HideCheatLists(cheat);
  MirrorCheat();
}

void TForm1::CheatMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  const CheatMenu menu = core::CheatMouseDown(
      game, cheat, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
      [this](std::int16_t& col, std::int16_t& row) { GetPileCoordinates(col, row); });
  MirrorCheat();
  if (menu == CheatMenu::ReservePopup) PopupMenu1->popup(Client->mapToGlobal(QPoint(x, y)));
}

void TForm1::Add1Click() {
  const QPoint at = CoveringPixel(Client->mapFromGlobal(PointerGlobal()));
  OpenSuitList(game.Window, cheat, static_cast<std::int16_t>(at.x()),
               static_cast<std::int16_t>(at.y()));
  MirrorCheat();
}

void TForm1::Remove1Click() { core::Remove1Click(game, cheat, *this); }

void TForm1::CheatList1MouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
  core::CheatList1MouseMove(cheat, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  MirrorCheat();
}

void TForm1::CheatList2MouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
  core::CheatList2MouseMove(cheat, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
  MirrorCheat();
}

void TForm1::CheatList1Click() {
  core::CheatList1Click(game, cheat, [this] {
    EndGame(true);
    Deal(game, *this);
  });
  MirrorState();
  MirrorCheat();
}

void TForm1::CheatList1DblClick() {
  core::CheatList1DblClick(game, cheat);
  MirrorState();
}

void TForm1::CheatList2Click() {
  core::CheatList2Click(game, cheat, *this);
  MirrorCheat();
}

}  // namespace tarvine::ui
