// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QPushButton>
#include <QTextEdit>

#include "core/rules/table_words.h"
#include "form1_fixture.h"

namespace tarvine::ui {
namespace {

// Checks the names, descriptions and roles that the main form and the low times window give to
// assistive tools. Read fetches a text through Qt's accessibility interface and answers a marker
// when the object has no interface, so that a missing interface differs from an empty text. The
// tests read the texts, change the game by a drag, a key, a timer tick or a hint, and read them
// again. The expected words come partly from the core's own wording functions and partly from
// literals.
QString Read(QObject* object, QAccessible::Text what) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(what) : QStringLiteral("<none>");
}

QAccessible::Role RoleOf(QObject* object) {
  return QAccessible::queryAccessibleInterface(object)->role();
}

class AccessibilityTest : public Form1Test {
 protected:
  AccessibilityTest() { DealFrom(12345); }

  // Member initialisers run before the constructor's body, so both points are worked out before
  // the cards are dealt.
  const QPoint stack = PileCentre(2, 2, 13 + 27);
  const QPoint emptyPile = PileCentre(1, 2);
};

TEST_F(AccessibilityTest, TheTableIsNamedAndItsDescriptionFollowsEveryMove) {
  EXPECT_EQ(Read(form.tableImage, QAccessible::Name), "Card table");
  EXPECT_EQ(Read(form.tableImage, QAccessible::Description),
            QString::fromStdString(TableDescription(form.session.game)));
  const QString card = QString::fromStdString(
      CardWords(form.session.game.Card(form.session.game.Pile(2, 2).StackCards[1])));
  EXPECT_TRUE(Read(form.tableImage, QAccessible::Description)
                  .startsWith("Row 1: empty pile; the buttons; empty pile. Row 2: empty pile; "
                              "stack of 6 cards showing " +
                              card + ";"));

  Press(stack);
  EXPECT_TRUE(Read(form.tableImage, QAccessible::Description).endsWith("Carrying " + card + "."));
  EXPECT_EQ(Read(form.carriedImage, QAccessible::Name), "Carried cards");
  EXPECT_EQ(Read(form.carriedImage, QAccessible::Description), card);
  Release(emptyPile);
  const QString after = Read(form.tableImage, QAccessible::Description);
  EXPECT_TRUE(after.startsWith("Row 1: empty pile; the buttons; empty pile. Row 2: pile " + card +
                               "; stack of 5 cards showing "));
  EXPECT_FALSE(after.contains("Carrying"));
  EXPECT_EQ(Read(form.carriedImage, QAccessible::Description), "");

  form.undoItem->trigger();
  EXPECT_TRUE(
      Read(form.tableImage, QAccessible::Description).contains("Row 2: empty pile; stack of 6"));
}

TEST_F(AccessibilityTest, TheButtonsAreNamedByTheirCaptionsAndDescribed) {
  EXPECT_EQ(RoleOf(form.dealButton), QAccessible::Button);
  EXPECT_EQ(Read(form.dealButton, QAccessible::Name), "Deal");
  EXPECT_EQ(Read(form.dealButton, QAccessible::Description), "Deal a new game");
  EXPECT_EQ(Read(form.pauseButton, QAccessible::Name), "Pause");
  EXPECT_FALSE(Read(form.pauseButton, QAccessible::Description).isEmpty());
  QTest::keyClick(&form, Qt::Key_F3);
  EXPECT_EQ(Read(form.pauseButton, QAccessible::Name), "Resume");
}

TEST_F(AccessibilityTest, TheStatusLineIsTwoLabelsThatReadTheirTexts) {
  for (QLabel* label : {form.clockPanel, form.statusText}) {
    EXPECT_EQ(RoleOf(label), QAccessible::StaticText);
    EXPECT_FALSE(Read(label, QAccessible::Description).isEmpty());
  }
  EXPECT_EQ(Read(form.clockPanel, QAccessible::Name), "Time: 0");
  EXPECT_EQ(Read(form.statusText, QAccessible::Name), "Time to beat: 9999");

  Press(stack);
  Release(emptyPile);
  form.Timer1Timer();
  form.Timer1Timer();
  EXPECT_EQ(Read(form.clockPanel, QAccessible::Name), "Time: 2");
  form.DoHint(QStringLiteral("Deal a new game"));
  EXPECT_EQ(Read(form.statusText, QAccessible::Name), "Deal a new game");
  form.DoHint(QString());
  EXPECT_EQ(Read(form.statusText, QAccessible::Name), "Time to beat: 9999");
}

TEST_F(AccessibilityTest, TheLowTimesListReadsItsTenLines) {
  form2.show();
  EXPECT_EQ(Read(form2.lowTimesText, QAccessible::Name), "Low times");
  EXPECT_FALSE(Read(form2.lowTimesText, QAccessible::Description).isEmpty());
  QAccessibleTextInterface* text =
      QAccessible::queryAccessibleInterface(form2.lowTimesText)->textInterface();
  ASSERT_NE(text, nullptr);
  const QStringList lines = text->text(0, text->characterCount()).split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 10) << text->text(0, text->characterCount()).toStdString();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(lines[i], QStringLiteral("Knock Me Off!    %1").arg((i + 1) * 100));
  }
  form2.hide();
}

}  // namespace
}  // namespace tarvine::ui
