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
  const CheatState& cheat = session.cheat;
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
    if (button == Qt::LeftButton) CheatListClick(CheatListId::Suits, at);
  });
  connect(CheatList1, &CheatListBox::DoublePressed, this,
          [this](Qt::MouseButton button, QPoint at) {
            if (button == Qt::LeftButton) CheatList1DblClick(at);
          });

  CheatPnl2 = ListPanel(Client, QStringLiteral("CheatPnl2"));
  CheatList2 = new CheatListBox(CheatList2Items, CheatPnl2);
  CheatList2->setObjectName(QStringLiteral("CheatList2"));
  CheatList2->setGeometry(1, 1, cheat.CheatList2.Width, cheat.CheatList2.Height);
  connect(CheatList2, &CheatListBox::Moved, this, [this](Qt::KeyboardModifiers shift, QPoint at) {
    CheatList2MouseMove(CheatList2, shift, at.x(), at.y());
  });
  connect(CheatList2, &CheatListBox::Pressed, this, [this](Qt::MouseButton button, QPoint at) {
    if (button == Qt::LeftButton) CheatListClick(CheatListId::Ranks, at);
  });

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Add1 = PopupMenu1->addAction(ToQString(kAdd1Caption));
  Add1->setObjectName(QStringLiteral("Add1"));
  Remove1 = PopupMenu1->addAction(ToQString(kRemove1Caption));
  Remove1->setObjectName(QStringLiteral("Remove1"));
  connect(Add1, &QAction::triggered, this, &TForm1::Add1Click);
  connect(Remove1, &QAction::triggered, this, &TForm1::Remove1Click);

  DealButton->installEventFilter(new DealButtonGesture(*this));
}

void TForm1::Add1Click() {
  const QPoint at = CoveringPixel(Client->mapFromGlobal(PointerGlobal()));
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
