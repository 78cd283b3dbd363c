// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar, built from the core's description of it, and its commands.

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "ui/cards/form1.h"
#include "ui/cards/widgets.h"
#include "ui/texts.h"

namespace tarvine::ui {

void TForm1::CreateMenus() {
  QMenuBar* bar = menuBar();
  std::vector<QMenu*> menus;
  const auto setUp = [this](QAction* action, const MenuItem& item) {
    action->setObjectName(ToQString(item.Name));
    action->setStatusTip(ToQString(item.Hint));
    action->setShortcut(
        QKeySequence::fromString(ToQString(item.Shortcut), QKeySequence::PortableText));
    action->setCheckable(item.Checkable);
    const Command command = *item.Id;
    items_[static_cast<std::size_t>(command)] = action;
    checkable_[static_cast<std::size_t>(command)] = item.Checkable;
    connect(action, &QAction::toggled, this, [this] { ticksTurned_ = true; });
    // Drag Cards and Autopause reverse their own ticks when chosen, and the session its own.
    connect(action, &QAction::triggered, this, [this, command] { Choose(command); });
  };
  for (const MenuBarEntry& entry : kMenuBar) {
    if (entry.Title.Id) {
      setUp(bar->addAction(ToQString(entry.Title.Caption)), entry.Title);
      continue;
    }
    QMenu* menu = bar->addMenu(ToQString(entry.Title.Caption));
    menu->setObjectName(ToQString(entry.Title.Name));
    menu->menuAction()->setCheckable(entry.Title.Checkable);
    // One Escape closes the menu and gives the keys back to the table: the menu bar would keep
    // them, with no highlight to show it, and take the next Space for itself. Once the menu has
    // gone, unless the arrows opened its neighbour.
    connect(menu, &QMenu::aboutToHide, this, [this] {
      QTimer::singleShot(0, this, [this] {
        if (menuBar()->hasFocus() && QApplication::activePopupWidget() == nullptr) {
          tableImage->setFocus(Qt::OtherFocusReason);
        }
      });
    });
    menus.push_back(menu);
    for (const MenuItem& item : entry.Items) {
      if (item.Id) {
        setUp(menu->addAction(ToQString(item.Caption)), item);
      } else {
        menu->addSeparator();
      }
    }
  }
  gameMenu = menus[0];
  optionsMenu = menus[1];
  helpMenu = menus[2];
  dealItem = ItemOf(Command::Deal);
  pauseItem = ItemOf(Command::Pause);
  lowTimesItem = ItemOf(Command::ShowLowTimes);
  clearLowTimesItem = ItemOf(Command::ClearLowTimes);
  exitItem = ItemOf(Command::Exit);
  deckItem = ItemOf(Command::Deck);
  dragCardsItem = ItemOf(Command::DragCards);
  autopauseItem = ItemOf(Command::Autopause);
  undoItem = ItemOf(Command::Undo);
  helpContentsItem = ItemOf(Command::Help);
  aboutItem = ItemOf(Command::About);
}

QAction* TForm1::ItemOf(Command command) const { return items_[static_cast<std::size_t>(command)]; }

void TForm1::Choose(Command command) {
  Route([this, command] { session.Choose(command); });
}

}  // namespace tarvine::ui
