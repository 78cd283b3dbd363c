// SPDX-License-Identifier: GPL-3.0-or-later
// Cheat mode's side of the main window: the entry gesture on the Deal button, the reserve's
// popup and the suit and rank lists, whose input goes to the session.

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "core/session/texts.h"
#include "ui/cards/cheat_list.h"
#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"
#include "ui/pointer_position.h"
#include "ui/texts.h"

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
      if (!form_.dealButton->isEnabled()) return false;
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = PointerAt(*form_.dealButton, *mouse);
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
  const CheatState& cheat = session.cheat;
  suitPanel = ListPanel(clientArea, QStringLiteral("CheatPnl1"));
  suitList = new CheatListBox(CheatList1Items, suitPanel);
  suitList->setObjectName(QStringLiteral("CheatList1"));
  suitList->setGeometry(1, 1, cheat.CheatList1.Width, cheat.CheatList1.Height);
  // A click acts on its press. The second press of a double click arrives as the double click
  // alone, so a double click is one click and then one double click.
  connect(suitList, &CheatListBox::Moved, this, [this](Qt::KeyboardModifiers shift, QPoint at) {
    CheatList1MouseMove(suitList, shift, at.x(), at.y());
  });
  connect(suitList, &CheatListBox::Pressed, this, [this](Qt::MouseButton button, QPoint at) {
    if (button == Qt::LeftButton) CheatListClick(CheatListId::Suits, at);
  });
  connect(suitList, &CheatListBox::DoublePressed, this, [this](Qt::MouseButton button, QPoint at) {
    if (button == Qt::LeftButton) CheatList1DblClick(at);
  });

  rankPanel = ListPanel(clientArea, QStringLiteral("CheatPnl2"));
  rankList = new CheatListBox(CheatList2Items, rankPanel);
  rankList->setObjectName(QStringLiteral("CheatList2"));
  rankList->setGeometry(1, 1, cheat.CheatList2.Width, cheat.CheatList2.Height);
  connect(rankList, &CheatListBox::Moved, this, [this](Qt::KeyboardModifiers shift, QPoint at) {
    CheatList2MouseMove(rankList, shift, at.x(), at.y());
  });
  connect(rankList, &CheatListBox::Pressed, this, [this](Qt::MouseButton button, QPoint at) {
    if (button == Qt::LeftButton) CheatListClick(CheatListId::Ranks, at);
  });

  reserveMenu = new QMenu(this);
  reserveMenu->setObjectName(QStringLiteral("PopupMenu1"));
  addItem = reserveMenu->addAction(ToQString(kAdd1Caption));
  addItem->setObjectName(QStringLiteral("Add1"));
  removeItem = reserveMenu->addAction(ToQString(kRemove1Caption));
  removeItem->setObjectName(QStringLiteral("Remove1"));
  connect(addItem, &QAction::triggered, this, &TForm1::Add1Click);
  connect(removeItem, &QAction::triggered, this, &TForm1::Remove1Click);

  dealButton->installEventFilter(new DealButtonGesture(*this));
}

void TForm1::Add1Click() {
  const QPoint at = CoveringPixel(clientArea->mapFromGlobal(PointerGlobal()));
  Route([&] { session.Add1Click(at.x(), at.y()); });
}

void TForm1::Remove1Click() {
  Route([this] { session.Remove1Click(); });
}

void TForm1::CheatList1MouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
  Route([&] { session.CheatListMove(CheatListId::Suits, x, y); });
}

void TForm1::CheatList2MouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
  Route([&] { session.CheatListMove(CheatListId::Ranks, x, y); });
}

void TForm1::CheatListClick(CheatListId list, QPoint at) {
  Route([&] { session.CheatListClick(list, at.x(), at.y()); });
}

void TForm1::CheatList1DblClick(QPoint at) {
  Route([&] { session.CheatListDoubleClick(CheatListId::Suits, at.x(), at.y()); });
}

}  // namespace tarvine::ui
