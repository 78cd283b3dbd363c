// SPDX-License-Identifier: GPL-3.0-or-later
// Every menu command from the keyboard: the menu titles' access keys open their menus, an item's
// access key (or the arrow keys, for the items whose captions have none) chooses it, and the
// shortcuts reach their commands without a menu.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <set>
#include <vector>

#include "core/files/savefiles.h"
#include "form1_fixture.h"

namespace tarvine::ui {
namespace {

class KeyboardTest : public Form1Test {
 protected:
  KeyboardTest() { DealFrom(12345); }
  // Exit writes the settings file; the tests after this one start without it.
  ~KeyboardTest() override { QFile::remove(QString::fromLatin1(kSettingsFileName)); }

  // Each key goes where the player's would: to an open menu, or else to the window.
  void Keys(const std::vector<QKeyCombination>& keys) {
    // The target is looked up afresh for each key, since the key before may have opened or closed
    // a menu: Alt+G goes to the form, and the D after it to the menu that Alt+G opened.
    for (QKeyCombination key : keys) {
      QWidget* target = QApplication::activePopupWidget();
      QTest::keyClick(target ? target : static_cast<QWidget*>(&form), key.key(),
                      key.keyboardModifiers());
    }
  }

  void MakeAMove() {
    Press(PileCentre(2, 2, 13 + 27));
    Release(PileCentre(1, 2));
    ASSERT_TRUE(form.undoItem->isEnabled());
  }
};

// The item is an action's object name, found with findChild. An empty shortcut means that the
// action must have none, as the test compares it too.
struct KeyCase {
  const char* item;
  std::vector<QKeyCombination> byMenu;
  QKeySequence shortcut;
};

TEST_F(KeyboardTest, EveryMenuCommandIsReachedByItsKeysAndItsShortcut) {
  const auto alt = Qt::AltModifier;
  const KeyCase cases[] = {
      {"Undo1", {alt | Qt::Key_U}, QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {"Deal1", {alt | Qt::Key_G, Qt::Key_D}, QKeySequence(Qt::Key_F2)},
      {"Pause1", {alt | Qt::Key_G, Qt::Key_Down, Qt::Key_Return}, QKeySequence(Qt::Key_F3)},
      {"HighScores1", {alt | Qt::Key_G, Qt::Key_T}, QKeySequence(Qt::Key_F10)},
      {"ClearHighScores1", {alt | Qt::Key_G, Qt::Key_C}, {}},
      {"Deck1", {alt | Qt::Key_O, Qt::Key_D}, {}},
      {"DragCards", {alt | Qt::Key_O, Qt::Key_Down, Qt::Key_Return}, {}},
      {"Autopause1", {alt | Qt::Key_O, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, {}},
      {"Help2", {alt | Qt::Key_H, Qt::Key_H}, QKeySequence(Qt::Key_F1)},
      {"AboutTarvine1", {alt | Qt::Key_H, Qt::Key_A}, {}},
      {"Exit1", {alt | Qt::Key_G, Qt::Key_X}, {}},
  };
  std::set<QString> covered;
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.item);
    auto* item = form.findChild<QAction*>(QLatin1String(c.item));
    ASSERT_NE(item, nullptr);
    covered.insert(item->objectName());
    if (item == form.undoItem) MakeAMove();
    EXPECT_EQ(item->shortcut(), c.shortcut);
    QSignalSpy chosen(item, &QAction::triggered);
    Keys(c.byMenu);
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    if (!c.shortcut.isEmpty()) {
      Keys({c.shortcut[0]});
      EXPECT_EQ(chosen.count(), 2);
    }
  }
  EXPECT_FALSE(form.isVisible());

  // The table holds every command of the menu tree.
  for (QAction* title : form.menuBar()->actions()) {
    const QList<QAction*> items = title->menu() ? title->menu()->actions() : QList{title};
    for (QAction* item : items) {
      if (item->isSeparator()) continue;
      EXPECT_TRUE(covered.count(item->objectName())) << item->text().toStdString();
    }
  }
}

TEST_F(KeyboardTest, AccessKeysAreDistinctWithinEachMenu) {
  auto check = [](const QList<QAction*>& items) {
    std::set<int> keys;
    for (QAction* item : items) {
      const QKeySequence key = QKeySequence::mnemonic(item->text());
      if (key.isEmpty()) continue;
      EXPECT_TRUE(keys.insert(key[0].toCombined()).second) << item->text().toStdString();
    }
  };
  check(form.menuBar()->actions());
  for (QMenu* menu : {form.gameMenu, form.optionsMenu, form.helpMenu}) check(menu->actions());
}

TEST_F(KeyboardTest, TheKeysDoWhatTheirCommandsDo) {
  MakeAMove();
  QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(form.session.game.Pile(1, 2).Empty);
  QTest::keyClick(&form, Qt::Key_F2);
  EXPECT_FALSE(form.undoItem->isVisible());
  QTest::keyClick(&form, Qt::Key_F3);
  EXPECT_EQ(form.session.pause.Paused, 1);
  QTest::keyClick(&form, Qt::Key_F3);
  EXPECT_EQ(form.session.pause.Paused, 0);
  QTest::keyClick(&form, Qt::Key_F10);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Form2");
  QTest::keyClick(&form, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), form.gameMenu);
  QTest::keyClick(form.gameMenu, Qt::Key_Escape);
  QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), form.optionsMenu);
  QTest::keyClick(form.optionsMenu, Qt::Key_Escape);
  QTest::keyClick(&form, Qt::Key_H, Qt::AltModifier);
  EXPECT_EQ(QApplication::activePopupWidget(), form.helpMenu);
  QTest::keyClick(form.helpMenu, Qt::Key_A);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[1].text, form.aboutWindow->objectName());
}

}  // namespace
}  // namespace tarvine::ui
