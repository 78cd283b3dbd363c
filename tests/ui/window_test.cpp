// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTextEdit>
#include <QUrl>

#include "form1_fixture.h"
#include "ui/cards/cheat_list.h"

namespace tarvine::ui {
namespace {

TEST_F(Form1Test, StartsWithTheLayoutTextsAndAStoppedClock) {
  EXPECT_EQ(form.windowTitle(), "Tarvine");
  EXPECT_EQ(form.windowIconText(), "Tarvine 2");
  EXPECT_EQ(form.clientArea->size(), QSize(401, 408));
  EXPECT_EQ(form.tableImage->geometry(), QRect(0, 0, 401, 387));
  EXPECT_EQ(form.clockPanel->geometry(), QRect(0, 387, 401, 21));
  EXPECT_EQ(form.clockPanel->text(), "Time: 0 ");
  EXPECT_EQ(form.statusText->text(), "Time to beat: 9999");
  EXPECT_EQ(form.statusText->pos(), QPoint(2, 2));
  EXPECT_EQ(form.dealButton->text(), "Deal");
  EXPECT_EQ(form.dealButton->geometry(), QRect(114, 16, 89, 25));
  EXPECT_EQ(form.pauseButton->text(), "Pause");
  EXPECT_EQ(form.pauseButton->geometry(), QRect(114, 40, 89, 41));
  EXPECT_FALSE(form.carriedImage->isVisible());
  EXPECT_FALSE(form.clockTimer.isActive());
  EXPECT_EQ(form.session.table.Base.Width(), 401);
  EXPECT_EQ(form.session.table.Base.Height(), 408);
  EXPECT_EQ(form.session.table.Base.Pixel(2, 2), clGreen);
  EXPECT_EQ(form.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
}

TEST_F(Form1Test, ComponentsLieInCreationOrder) {
  const QObjectList children = form.clientArea->children();
  const QObject* order[] = {form.tableImage, form.carriedImage, form.clockPanel, form.dealButton,
                            form.pauseButton};
  qsizetype previous = -1;
  for (const QObject* child : order) {
    const qsizetype at = children.indexOf(const_cast<QObject*>(child));
    EXPECT_GT(at, previous) << child->objectName().toStdString();
    previous = at;
  }
}

// One expected menu entry. An empty caption stands for a separator, whose other fields are not
// compared.
struct MenuItemCase {
  const char* name;
  const char* caption;
  QKeySequence shortcut;
  const char* hint;
  bool checkable;
  bool checked;
};

// Handlers, accessibility and the end-to-end tests find the parts by the game's own names.
TEST_F(Form1Test, EveryPartKeepsTheGamesNameAsItsObjectName) {
  const struct {
    const QObject* part;
    const char* name;
  } cases[] = {
      {&form, "Form1"},
      {form.clientArea, "Client"},
      {form.tableImage, "Base"},
      {form.carriedImage, "TempPic"},
      {form.clockPanel, "Panel1"},
      {form.statusText, "Label1"},
      {form.dealButton, "DealButton"},
      {form.pauseButton, "PauseButton"},
      {&form.clockTimer, "Timer1"},
      {form.suitPanel, "CheatPnl1"},
      {form.suitList, "CheatList1"},
      {form.rankPanel, "CheatPnl2"},
      {form.rankList, "CheatList2"},
      {form.reserveMenu, "PopupMenu1"},
      {form.addItem, "Add1"},
      {form.removeItem, "Remove1"},
      {&form2, "Form2"},
      {form2.lowTimesText, "Memo1"},
      {form2.closeButton, "Button1"},
      {&about, "AboutBox"},
      {about.contentPanel, "Panel1"},
      {about.programIcon, "ProgramIcon"},
      {about.productName, "ProductName"},
      {about.version, "Version"},
      {about.makers, "Makers"},
      {about.comments, "Comments"},
      {about.okButton, "OKButton"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.part->objectName(), QLatin1String(c.name));
  }
}

TEST_F(Form1Test, MenusHoldTheirItemsInOrder) {
  const MenuItemCase game[] = {
      {"Deal1", "&Deal", QKeySequence(Qt::Key_F2), "Deal a new game", false, false},
      {"Pause1", "Pause", QKeySequence(Qt::Key_F3), "Pauses the game", false, false},
      {"", "", {}, "", false, false},
      {"HighScores1", "Low &Times...", QKeySequence(Qt::Key_F10), "Show low time record list",
       false, false},
      {"ClearHighScores1", "&Clear Low Times", {}, "Erase the record low times", false, false},
      {"", "", {}, "", false, false},
      {"Exit1", "E&xit", {}, "Stop playing Tarvine", false, false}};
  const MenuItemCase options[] = {
      {"Deck1", "&Deck...", {}, "Change the card backs", false, false},
      {"", "", {}, "", false, false},
      {"DragCards", "Drag Cards", {}, "Use drag card interface", true, true},
      {"Autopause1", "Autopause", {}, "Automatically pause when not playing Tarvine", true, true}};
  const MenuItemCase help[] = {
      {"Help2", "&Help...", QKeySequence(Qt::Key_F1), "", false, false},
      {"AboutTarvine1", "&About Tarvine", {}, "Show who made Tarvine", false, false}};
  auto check = [](QMenu* menu, auto& cases) {
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(std::size(cases)));
    for (qsizetype i = 0; i < items.size(); ++i) {
      const MenuItemCase& expected = cases[i];
      SCOPED_TRACE(expected.caption);
      QAction* item = items[i];
      EXPECT_EQ(item->isSeparator(), QString(expected.caption).isEmpty());
      if (item->isSeparator()) continue;
      EXPECT_EQ(item->objectName(), expected.name);
      EXPECT_EQ(item->text(), expected.caption);
      EXPECT_EQ(item->shortcut(), expected.shortcut);
      EXPECT_EQ(item->statusTip(), expected.hint);
      EXPECT_EQ(item->isCheckable(), expected.checkable);
      EXPECT_EQ(item->isChecked(), expected.checked);
      EXPECT_TRUE(item->isEnabled());
      EXPECT_TRUE(item->isVisible());
    }
  };
  check(form.gameMenu, game);
  check(form.optionsMenu, options);
  check(form.helpMenu, help);

  const QList<QAction*> bar = form.menuBar()->actions();
  ASSERT_EQ(bar.size(), 4);
  EXPECT_EQ(bar[0], form.gameMenu->menuAction());
  EXPECT_EQ(bar[0]->text(), "&Game");
  EXPECT_EQ(bar[1], form.optionsMenu->menuAction());
  EXPECT_EQ(bar[1]->text(), "&Options");
  EXPECT_FALSE(bar[1]->isChecked());
  EXPECT_EQ(bar[2], form.undoItem);
  EXPECT_EQ(form.undoItem->text(), "&Undo");
  EXPECT_EQ(form.undoItem->menu(), nullptr);
  EXPECT_EQ(form.undoItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  EXPECT_FALSE(form.undoItem->isVisible());
  EXPECT_FALSE(form.undoItem->isEnabled());
  EXPECT_EQ(bar[3], form.helpMenu->menuAction());
  EXPECT_EQ(bar[3]->text(), "&Help");
}

TEST_F(Form1Test, OptionsTitleMirrorsCheatMode) {
  form.Route([&] { form.session.game.CheatMode = true; });
  EXPECT_TRUE(form.optionsMenu->menuAction()->isChecked());
  form.Route([&] { form.session.game.CheatMode = false; });
  EXPECT_FALSE(form.optionsMenu->menuAction()->isChecked());
}

TEST_F(Form1Test, TheTicksReverseWhenChosen) {
  form.dragCardsItem->trigger();
  EXPECT_FALSE(form.dragCardsItem->isChecked());
  form.autopauseItem->trigger();
  EXPECT_FALSE(form.autopauseItem->isChecked());
  form.autopauseItem->trigger();
  EXPECT_TRUE(form.autopauseItem->isChecked());
}

TEST_F(Form1Test, ResizingKeepsTheMinimumAndMovesTheButtons) {
  struct Case {
    QSize asked;
    QSize client;
    int buttonLeft;
  };
  const Case cases[] = {{{100, 100}, {370, 378}, 99},
                        {{370, 378}, {370, 378}, 99},
                        {{600, 500}, {600, 500}, 214},
                        {{401, 408}, {401, 408}, 114}};
  const int menuHeight = form.height() - form.clientArea->height();
  for (const Case& c : cases) {
    form.resize(c.asked.width(), c.asked.height() + menuHeight);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.clientArea->size(), c.client);
    EXPECT_EQ(form.session.table.Base.Width(), c.client.width());
    EXPECT_EQ(form.session.table.Base.Height(), c.client.height());
    EXPECT_EQ(form.tableImage->size(), QSize(c.client.width(), c.client.height() - 21));
    EXPECT_EQ(form.clockPanel->geometry(), QRect(0, c.client.height() - 21, c.client.width(), 21));
    EXPECT_EQ(form.dealButton->geometry(), QRect(c.buttonLeft, 16, 89, 25));
    EXPECT_EQ(form.pauseButton->geometry(), QRect(c.buttonLeft, 40, 89, 41));
    EXPECT_EQ(form.session.game.Window.ClientWidth, c.client.width());
    EXPECT_EQ(form.session.game.Window.ClientHeight, c.client.height());
  }
}

TEST_F(Form1Test, HintsFollowThePointer) {
  PointerAt(form.dealButton, {10, 10});
  QTest::mouseMove(form.windowHandle(), InWindow(form.dealButton, {10, 10}));
  EXPECT_EQ(form.statusText->text(), "Deal a new game");
  Move({20, 200});
  EXPECT_EQ(form.statusText->text(), "Time to beat: 9999");
  PointerAt(form.pauseButton, {10, 10});
  QTest::mouseMove(form.windowHandle(), InWindow(form.pauseButton, {10, 10}));
  EXPECT_EQ(form.statusText->text(), "Pauses the game");
  Move({20, 400});
  EXPECT_EQ(form.statusText->text(), "Time to beat: 9999");
}

// The cover comes and goes under a pointer that rests on the table.
TEST_F(Form1Test, TheHintFollowsTheCoverUnderARestingPointer) {
  Move({200, 200});
  EXPECT_EQ(form.statusText->text(), "Time to beat: 9999");
  form.pauseItem->trigger();
  EXPECT_EQ(form.statusText->text(), "Pauses the game");
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, InWindow(form.clientArea, {200, 200}));
  ASSERT_EQ(form.pauseButton->text(), "Pause");
  EXPECT_EQ(form.statusText->text(), "Time to beat: 9999");
}

// The longest hint beside the widest clock at the least width: the hint gives way, the clock is
// drawn as it is with no hint beside it.
TEST_F(Form1Test, TheHintIsCutWhereItWouldRunIntoTheClock) {
  const QString longest = QStringLiteral("Automatically pause when not playing Tarvine");
  const int menuHeight = form.height() - form.clientArea->height();
  const auto statusLine = [this] {
    return form.clockPanel->grab().toImage().convertToFormat(QImage::Format_RGB888);
  };
  const auto clockAt = [this](std::int32_t seconds) {
    form.Route([&] { form.session.game.Window.Panel1Time = seconds; });
  };

  form.DoHint(longest);
  EXPECT_EQ(form.statusText->text(), longest) << "at the initial width it fits";
  form.resize(370, 378 + menuHeight);
  QCoreApplication::processEvents();
  ASSERT_EQ(form.clientArea->width(), 370);
  clockAt(9999);
  EXPECT_TRUE(form.statusText->text().endsWith(QChar(0x2026)))
      << form.statusText->text().toStdString();
  EXPECT_EQ(form.statusText->accessibleName(), longest);

  const QImage withHint = statusLine();
  form.Route([this] { form.session.Label1Text.clear(); });
  const QImage clockAlone = statusLine();
  // The clock's first column of ink, and a clear column before it.
  int clockLeft = clockAlone.width();
  for (int x = clockAlone.width() - 1; x >= 0; --x) {
    for (int y = 3; y < clockAlone.height() - 3; ++y) {
      if (qGray(clockAlone.pixel(x, y)) < 128) clockLeft = x;
    }
  }
  ASSERT_LT(clockLeft, clockAlone.width());
  EXPECT_EQ(withHint.copy(clockLeft - 1, 0, withHint.width() - clockLeft + 1, withHint.height()),
            clockAlone.copy(clockLeft - 1, 0, withHint.width() - clockLeft + 1, withHint.height()));

  form.DoHint(QStringLiteral("Pauses the game"));
  EXPECT_EQ(form.statusText->text(), "Pauses the game");
}

TEST_F(Form1Test, TheTimeToBeatIsOnlyRewrittenWhenTheHintChanges) {
  form.session.BestTime = 350;
  Move({20, 200});
  Move({30, 210});
  EXPECT_EQ(form.statusText->text(), "Time to beat: 9999");
  PointerAt(form.dealButton, {10, 10});
  QTest::mouseMove(form.windowHandle(), InWindow(form.dealButton, {10, 10}));
  Move({20, 200});
  EXPECT_EQ(form.statusText->text(), "Time to beat: 350");
}

TEST_F(Form1Test, AnOpenMenuShowsTheHighlightedItemsHint) {
  QMenuBar* bar = form.menuBar();
  const QPoint title = bar->actionGeometry(form.gameMenu->menuAction()).center();
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, bar->mapTo(&form, title));
  ASSERT_TRUE(form.gameMenu->isVisible());
  QTest::mouseMove(form.gameMenu->windowHandle(),
                   form.gameMenu->actionGeometry(form.dealItem).center());
  EXPECT_EQ(form.statusText->text(), "Deal a new game");
  QTest::mouseMove(form.gameMenu->windowHandle(),
                   form.gameMenu->actionGeometry(form.lowTimesItem).center());
  EXPECT_EQ(form.statusText->text(), "Show low time record list");
  QTest::keyClick(form.gameMenu, Qt::Key_Escape);
  QTest::keyClick(form.menuBar(), Qt::Key_Escape);
  EXPECT_FALSE(form.gameMenu->isVisible());
  EXPECT_EQ(form.statusText->text(), "Time to beat: 9999");

  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                    bar->mapTo(&form, bar->actionGeometry(form.helpMenu->menuAction()).center()));
  ASSERT_TRUE(form.helpMenu->isVisible());
  QTest::mouseMove(form.helpMenu->windowHandle(),
                   form.helpMenu->actionGeometry(form.aboutItem).center());
  EXPECT_EQ(form.statusText->text(), "Show who made Tarvine");
  QTest::mouseMove(form.helpMenu->windowHandle(),
                   form.helpMenu->actionGeometry(form.helpContentsItem).center());
  EXPECT_EQ(form.statusText->text(), "Time to beat: 9999");
  form.helpMenu->hide();
}

TEST_F(Form1Test, TheAboutBoxHintShowsAnywhereOverIt) {
  dialogs.whileModal = [this](QDialog& box) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // The offscreen platform lets the pointer enter the first window it finds under it.
    box.move(form.frameGeometry().right() + 10, 0);
    for (QWidget* part : {static_cast<QWidget*>(&box), static_cast<QWidget*>(about.version),
                          static_cast<QWidget*>(about.okButton)}) {
      const QPoint at = part->mapTo(&box, part->rect().center());
      QCursor::setPos(box.mapToGlobal(at));
      QTest::mouseMove(box.windowHandle(), at);
      EXPECT_EQ(form.statusText->text(), "Tarvine!") << part->metaObject()->className();
    }
  };
  form.aboutItem->trigger();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Kind::Modal);
  EXPECT_EQ(dialogs.shown[0].caption, "About Tarvine");
}

// A window that goes away under the pointer, as the About box closed with the pointer over it
// does on X, never tells of the pointer leaving it, and its hint stays standing; the table's
// own hint, none, comes back once the pointer moves over the table, and not over a button.
TEST_F(Form1Test, AHintLeftStandingGivesWayOverTheTable) {
  const auto leaveStanding = [this] {
    QStatusTipEvent tip(QStringLiteral("Tarvine!"));
    QCoreApplication::sendEvent(&about, &tip);
    ASSERT_EQ(form.statusText->text(), "Tarvine!");
  };
  leaveStanding();
  Move({200, 200});
  EXPECT_EQ(form.statusText->text(), "Time to beat: 9999");

  leaveStanding();
  Move({20, 395});  // over the status line
  EXPECT_EQ(form.statusText->text(), "Time to beat: 9999");

  PointerAt(form.pauseButton, {10, 10});
  QTest::mouseMove(form.windowHandle(), InWindow(form.pauseButton, {10, 10}));
  QTest::mouseMove(form.windowHandle(), InWindow(form.pauseButton, {12, 11}));
  EXPECT_EQ(form.statusText->text(), "Pauses the game");

  form.dragCardsItem->trigger();  // the click interface carries with no button held
  Click(PileCentre(2, 2));
  ASSERT_TRUE(form.carriedImage->isVisible());
  leaveStanding();
  Move({150, 250});
  EXPECT_EQ(form.statusText->text(), "Time to beat: 9999");
}

TEST(AboutBox, HoldsItsItemsAndOkCloses) {
  TAboutBox box(Bitmap(32, 32, clNavy));
  EXPECT_EQ(box.windowTitle(), "About Tarvine");
  EXPECT_EQ(box.size(), QSize(298, 213));
  EXPECT_EQ(box.contentPanel->geometry(), QRect(8, 8, 281, 161));
  EXPECT_EQ(box.programIcon->geometry(), QRect(8, 8, 65, 57));
  EXPECT_EQ(box.programIcon->pixmap().size(), QSize(65, 57));
  EXPECT_EQ(box.programIcon->pixmap().toImage().pixelColor(30, 30), QColor(0, 0, 128));
  EXPECT_EQ(box.productName->text(), "Tarvine");
  EXPECT_EQ(box.productName->pos(), QPoint(88, 16));
  EXPECT_EQ(box.version->text(), "Version 2.0");
  EXPECT_EQ(box.version->pos(), QPoint(88, 40));
  EXPECT_FALSE(box.makers->text().isEmpty());
  EXPECT_EQ(box.makers->pos(), QPoint(8, 80));
  EXPECT_EQ(box.comments->geometry(), QRect(8, 128, 217, 25));
  EXPECT_TRUE(box.comments->wordWrap());
  EXPECT_EQ(box.okButton->text(), "&OK");
  EXPECT_EQ(box.okButton->geometry(), QRect(111, 178, 77, 27));
  EXPECT_FALSE(box.okButton->icon().isNull());

  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QTest::mouseClick(box.okButton, Qt::LeftButton);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

// The icons' silver ground lets the window beneath show through; their cards stay opaque.
TEST(AboutBox, ShowsTheIconOnItsOwnGround) {
  Bitmap icon(32, 32, clSilver);
  for (int y = 8; y < 24; ++y) {
    for (int x = 8; x < 24; ++x) icon.SetPixel(x, y, clNavy);
  }
  TAboutBox box(icon);
  const QImage shown = box.programIcon->pixmap().toImage();
  EXPECT_EQ(qAlpha(shown.pixel(2, 2)), 0);
  EXPECT_EQ(shown.pixelColor(32, 28), QColor(0, 0, 128));
}

TEST_F(Form1Test, TheWindowIconShowsNoGround) {
  const QImage icon = form.windowIcon().pixmap(32, 32).toImage();
  EXPECT_EQ(qAlpha(icon.pixel(0, 31)), 0);
  // A point inside the picture stays opaque, so an icon that was transparent throughout would
  // fail.
  EXPECT_EQ(qAlpha(icon.pixel(20, 20)), 255);
}

// Records the documents the program asks the desktop to open.
class OpenedUrls : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;
 public slots:
  // The desktop services call this by its name, given as a string, so it must remain a slot with
  // this name and parameter.
  void Open(const QUrl& url) { urls << url; }
};

TEST_F(Form1Test, HelpOpensTheDocumentOnlyWhenItIsThere) {
  OpenedUrls opened;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
  form.helpContentsItem->trigger();
  EXPECT_TRUE(opened.urls.isEmpty());

  QFile document(QStringLiteral("tarvine.chm"));
  ASSERT_TRUE(document.open(QIODevice::WriteOnly));
  document.close();
  form.helpContentsItem->trigger();
  ASSERT_EQ(opened.urls.size(), 1);
  EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(QDir::current().absoluteFilePath("tarvine.chm")));
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  QFile::remove(QStringLiteral("tarvine.chm"));
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace tarvine::ui

#include "window_test.moc"
