// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/ui/scripted_dialogs.h"

namespace tarvine::ui {
namespace {

// Runs check on the modal box the next call opens, then lets it answer with accept or reject.
template <typename Box>
void WhenTheBoxOpens(std::function<void(Box&)> check) {
  // The next call blocks in the box's own event loop, where the zero timer fires with the box
  // already modal. So this has to be called before the dialog, once for each box, and check is
  // captured by value because this function has returned by then.
  QTimer::singleShot(0, [check] {
    auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    check(*box);
  });
}

TEST(QtDialogs, TheNamePromptTakesAtMost255CharactersAndStartsSelected) {
  QtDialogs dialogs;
  WhenTheBoxOpens<QInputDialog>([](QInputDialog& box) {
    auto* field = box.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(box.windowTitle(), "Congrats!");
    EXPECT_EQ(box.labelText(), "Enter it");
    EXPECT_EQ(field->maxLength(), 255);
    // Filled in once the field has the focus, so a screen reader hears the box first.
    QTRY_COMPARE(field->selectedText(), QStringLiteral("New Player"));
    QTest::keyClicks(field, QString(300, QLatin1Char('x')));
    box.accept();
  });
  const auto typed = dialogs.Input("Congrats!", "Enter it", "New Player");
  ASSERT_TRUE(typed.has_value());
  EXPECT_EQ(*typed, QString(255, QLatin1Char('x')));

  WhenTheBoxOpens<QInputDialog>([](QInputDialog& box) { box.reject(); });
  EXPECT_FALSE(dialogs.Input("Congrats!", "Enter it", "New Player").has_value());
}

TEST(QtDialogs, TheConfirmationAnswersWhichButtonWasPressed) {
  QtDialogs dialogs;
  for (bool ok : {true, false}) {
    WhenTheBoxOpens<QMessageBox>([ok](QMessageBox& box) {
      EXPECT_EQ(box.text(), "Sure?");
      EXPECT_EQ(box.icon(), QMessageBox::Question);
      EXPECT_EQ(box.button(QMessageBox::Ok)->text(), "&OK");
      EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "&Cancel");
      // A real click, as accept or reject would not name the button pressed.
      QTest::mouseClick(box.button(ok ? QMessageBox::Ok : QMessageBox::Cancel), Qt::LeftButton);
    });
    EXPECT_EQ(dialogs.Confirm("Confirm", "Sure?", BoxIcon::Question), ok);
  }
}

TEST(QtDialogs, ThePlainMessageHasNoIconAndOneButton) {
  QtDialogs dialogs;
  WhenTheBoxOpens<QMessageBox>([](QMessageBox& box) {
    EXPECT_EQ(box.windowTitle(), "tarvine");
    EXPECT_EQ(box.text(), "Good job!");
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons().size(), 1);
    box.accept();
  });
  dialogs.Message("tarvine", "Good job!");
}

TEST(ScriptedDialogs, AnswersFromItsQueuesAndCancelsWhenTheyRunOut) {
  ScriptedDialogs dialogs;
  dialogs.confirmAnswers = {true};
  // ScriptedDialogs cuts a long answer to 255 characters, as the real prompt does.
  dialogs.inputAnswers = {QString(300, QLatin1Char('y'))};
  dialogs.fileAnswers = {QStringLiteral("/tmp/back.bmp")};
  EXPECT_TRUE(dialogs.Confirm("c", "t", BoxIcon::Question));
  EXPECT_FALSE(dialogs.Confirm("c", "t", BoxIcon::Question));
  EXPECT_EQ(dialogs.Input("c", "p", "d")->size(), 255);
  EXPECT_FALSE(dialogs.Input("c", "p", "d").has_value());
  EXPECT_EQ(dialogs.OpenFile({"Open", "Bitmap files (*.bmp)", "*.bmp"}), "/tmp/back.bmp");
  EXPECT_TRUE(dialogs.OpenFile({"Open", "Bitmap files (*.bmp)", "*.bmp"}).isEmpty());
  // Cancelled calls are recorded too: two confirmations, two prompts and two file dialogs, so
  // entry 4 is the first file dialog.
  ASSERT_EQ(dialogs.shown.size(), 6u);
  EXPECT_EQ(dialogs.shown[4].defaultText, "*.bmp");

  QDialog window;
  window.setObjectName("Some");
  bool shownWhileModal = false;
  // The callback does not close the window, so ShowModal itself has to hide it before returning.
  dialogs.whileModal = [&](QDialog& w) { shownWhileModal = w.isVisible(); };
  dialogs.ShowModal(window);
  EXPECT_TRUE(shownWhileModal);
  EXPECT_FALSE(window.isVisible());
  // A modal window is recorded by its object name.
  EXPECT_EQ(dialogs.shown.back().text, "Some");
}

}  // namespace
}  // namespace tarvine::ui
