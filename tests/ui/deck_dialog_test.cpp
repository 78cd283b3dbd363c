// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "deck_fixture.h"

namespace tarvine::ui {
namespace {

using Kind = ScriptedDialogs::Kind;

TEST_F(DeckTest, TheDialogHasItsComponentsWhereTheyBelong) {
  Start();
  TDeckForm& deck = *deckForm;
  EXPECT_EQ(deck.windowTitle(), "Select Deck Back");
  EXPECT_EQ(deck.size(), QSize(317, 137));
  EXPECT_EQ(deck.minimumSize(), deck.maximumSize());
  EXPECT_EQ(deck.font().pixelSize(), 11);
  EXPECT_TRUE(deck.font().bold());

  struct Component {
    QWidget* widget;
    const char* name;
    QRect geometry;
  };
  const Component components[] = {
      {deck.bevel, "Bevel1", {8, 8, 300, 89}},
      {deck.fileCaption, "Label1", {16, 36, 79, 13}},
      {deck.okButton, "OKBtn", {80, 100, 77, 27}},
      {deck.cancelButton, "CancelBtn", {164, 100, 77, 27}},
      {deck.fileNameEdit, "Edit1", {96, 32, 201, 20}},
      {deck.browseButton, "Button1", {224, 56, 73, 25}},
  };
  for (const Component& c : components) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.widget->objectName(), c.name);
    EXPECT_EQ(c.widget->geometry(), c.geometry);
    EXPECT_EQ(c.widget->parentWidget(), &deck);
  }
  EXPECT_EQ(deck.bevel->frameShape(), QFrame::Box);
  EXPECT_EQ(deck.fileCaption->text(), "Full Filename:");
  EXPECT_LE(QFontMetrics(deck.fileCaption->font()).horizontalAdvance(deck.fileCaption->text()), 79);
  EXPECT_EQ(deck.okButton->text(), "&OK");
  EXPECT_TRUE(deck.okButton->isDefault());
  EXPECT_FALSE(deck.okButton->icon().isNull());
  EXPECT_EQ(deck.cancelButton->text(), "Cancel");
  EXPECT_FALSE(deck.cancelButton->icon().isNull());
  EXPECT_EQ(deck.browseButton->text(), "Bro&wse...");
  EXPECT_TRUE(deck.fileNameEdit->text().isEmpty());
  EXPECT_EQ(deck.openRequest.filter, "Bitmap files (*.bmp)");
  EXPECT_EQ(deck.openRequest.initialName, "*.bmp");
}

TEST_F(DeckTest, TheDeckCommandOpensTheDialogWithOkFocused) {
  Start();
  EXPECT_EQ(form->deckItem->statusTip(), "Change the card backs");
  QWidget* focused = nullptr;
  ChooseDeck([&](TDeckForm& deck) { focused = deck.focusWidget(); });
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, Kind::Modal);
  EXPECT_EQ(dialogs.shown[0].text, "DeckForm");
  EXPECT_EQ(focused, deckForm->okButton);
}

TEST_F(DeckTest, BrowsingFillsTheFieldAndRemembersTheLastConfirmedName) {
  Start();
  const QString first = cwd.Path("first.bmp");
  dialogs.fileAnswers = {first, QString()};
  ChooseDeck([](TDeckForm& deck) {
    deck.browseButton->click();
    deck.browseButton->click();  // cancelled: the field keeps the first name
    deck.cancelButton->click();
  });
  ASSERT_EQ(dialogs.shown.size(), 3u);
  EXPECT_EQ(dialogs.shown[1].kind, Kind::OpenFile);
  EXPECT_EQ(dialogs.shown[1].text, "Bitmap files (*.bmp)");
  EXPECT_EQ(dialogs.shown[1].defaultText, "*.bmp");
  EXPECT_EQ(dialogs.shown[2].defaultText, first);
  EXPECT_EQ(deckForm->fileNameEdit->text(), first);
  EXPECT_FALSE(deckForm->Choice.DeckBackChosen);
}

TEST_F(DeckTest, TheFieldKeepsItsTextFromOneOpeningToTheNext) {
  Start();
  ChooseDeck([](TDeckForm& deck) {
    QTest::keyClicks(deck.fileNameEdit, "nothing here.bmp");
    QTest::keyClick(&deck, Qt::Key_Escape);
  });
  QString shownAtSecondOpening;
  ChooseDeck([&](TDeckForm& deck) {
    shownAtSecondOpening = deck.fileNameEdit->text();
    deck.close();
  });
  EXPECT_EQ(shownAtSecondOpening, "nothing here.bmp");
}

// The session's checks of the name the dialog's OK gives, on the system's own files, and that a
// refused name leaves everything as it was. OK closes the dialog whatever the name.
TEST_F(DeckTest, OnlyAnExistingFileEndingInBmpIsChosen) {
  Start();
  QDir().mkdir(QStringLiteral("folder.bmp"));
  PutFile(QStringLiteral("cardface.dat"), QByteArray(256, 'x'));
  const Bitmap builtInBack = form->session.art.FaceImage;
  struct Case {
    const char* fileName;  // created with a picture in it when existing
    bool existing;
    bool chosen;
  };
  const Case cases[] = {
      {"a.Bmp", true, true},        {"b.bMP", true, true},   {"c.bmq", true, false},
      {"d.bm", true, false},        {"e.bmp ", true, false}, {"missing.bmp", false, false},
      {"folder.bmp", false, false}, {"", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    const QString name = cwd.Path(QString::fromUtf8(c.fileName));
    if (c.existing) {
      ASSERT_TRUE(BlockPicture(8, 8).save(name, "BMP"));
    }
    const std::string before = form->session.DeckBackFile;
    const Bitmap tableBefore = form->session.table.Base;
    bool closedByOk = false;
    ChooseDeck([&](TDeckForm& deck) {
      deck.fileNameEdit->setText(c.fileName[0] ? name : QString());
      QTest::keyClick(deck.okButton, Qt::Key_Return);
      closedByOk = !deck.isVisible();
    });
    EXPECT_TRUE(closedByOk);
    const bool chosen = !(form->session.art.FaceImage == builtInBack);
    EXPECT_EQ(chosen, c.chosen);
    if (c.chosen) {
      EXPECT_EQ(form->session.DeckBackFile, QFile::encodeName(name).toStdString());
      PutFile(QStringLiteral("cardface.dat"), QByteArray(256, 'x'));
      form->Route([&] {
        form->session.art.FaceImage = builtInBack;
        form->session.ArenaUpdate();
      });
    } else {
      EXPECT_EQ(form->session.DeckBackFile, before);
      EXPECT_TRUE(form->session.art.FaceImage == builtInBack);
      EXPECT_TRUE(form->session.table.Base == tableBefore);
      EXPECT_EQ(FileBytes(QStringLiteral("cardface.dat")), QByteArray(256, 'x'));
    }
  }
}

TEST_F(DeckTest, CancelAndTheCloseBoxChooseNothing) {
  Start();
  const QString name = cwd.Path(QStringLiteral("back.bmp"));
  ASSERT_TRUE(BlockPicture(8, 8).save(name, "BMP"));
  const Bitmap builtInBack = form->session.art.FaceImage;
  const std::function<void(TDeckForm&)> ways[] = {
      [](TDeckForm& deck) { deck.cancelButton->click(); },
      [](TDeckForm& deck) { QTest::keyClick(&deck, Qt::Key_Escape); },
      [](TDeckForm& deck) { deck.close(); },
  };
  for (const auto& leave : ways) {
    ChooseDeck([&](TDeckForm& deck) {
      deck.fileNameEdit->setText(name);
      leave(deck);
    });
    EXPECT_FALSE(deckForm->Choice.DeckBackChosen);
    EXPECT_TRUE(form->session.art.FaceImage == builtInBack);
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("cardface.dat")));
  }
}

}  // namespace
}  // namespace tarvine::ui
