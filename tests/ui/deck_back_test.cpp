// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <fstream>

#include "core/art/art.h"
#include "core/drawing/table.h"
#include "core/files/savefiles.h"
#include "deck_fixture.h"
#include "ui/cards/widgets.h"

namespace tarvine::ui {
namespace {

using Kind = ScriptedDialogs::Kind;

// Checks that a picture chosen as the card back reaches the screen, the session and
// "cardface.dat", and what stays when loading fails. The tests go through the dialog or write the
// record themselves, then compare the session's back, and often the table, with the test picture
// or an earlier copy. Restart builds new windows in the same directory, so what they show
// afterwards comes from the files. The frame is compared with builtInBack, which must be set
// before ExpectHalfSizePicture runs.
Rgb RgbOf(QRgb rgb) {
  return {static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
          static_cast<std::uint8_t>(qBlue(rgb))};
}

// The four corner pixels of the 53 x 78 interior, which runs from (1, 1) to (53, 78) inside the
// one-pixel frame of a 55 x 80 back.
bool IsCutCorner(int x, int y) { return (x == 1 || x == 53) && (y == 1 || y == 78); }

class DeckBackTest : public DeckTest {
 protected:
  // The back shows the 106 x 156 picture at half size inside the built-in frame; the cut corners
  // are black or the picture's own.
  void ExpectHalfSizePicture(bool blackCorners) {
    const Bitmap& back = form->session.art.FaceImage;
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 55; ++x) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        if (x == 0 || x == 54 || y == 0 || y == 79) {
          ASSERT_EQ(back.Pixel(x, y), builtInBack.Pixel(x, y));
        } else if (blackCorners && IsCutCorner(x, y)) {
          ASSERT_EQ(back.Pixel(x, y), clBlack);
        } else {
          // Interior pixel (53, 78) comes from picture pixel (104, 154). Each 2 x 2 block of the
          // picture has one colour, so it makes no difference which pixel of a block the scaling
          // takes.
          ASSERT_EQ(back.Pixel(x, y), RgbOf(picture.pixel(2 * (x - 1), 2 * (y - 1))));
        }
      }
    }
  }

  // The uppermost back of every untouched stack of the deal, as the table shows it: its left
  // ten columns lie beside the stack's face-up card.
  void ExpectTableShowsTheBack() {
    const int cw = form->clientArea->width();
    for (int col = 2; col <= 3; ++col) {
      for (int row = 2; row <= 4; ++row) {
        SCOPED_TRACE(testing::Message() << "stack " << col << ", " << row);
        const int left = geometry::PileLeft(cw, col) + 3;
        const int top = geometry::PileTop(row) + 3;
        for (int y = 0; y < 80; ++y) {
          for (int x = 0; x < 10; ++x) {
            ASSERT_EQ(form->session.table.Base.Pixel(left + x, top + y),
                      form->session.art.FaceImage.Pixel(x, y))
                << x << ", " << y;
          }
        }
      }
    }
  }

  void SavePicture(const QString& name) { ASSERT_TRUE(picture.save(name, "BMP")); }

  // Twice the 53 x 78 interior in both directions, so the scaling is by exactly one half.
  const QImage picture = BlockPicture(106, 156);
  Bitmap builtInBack;
};

TEST_F(DeckBackTest, AChosenPictureCoversEveryBackAndIsRemembered) {
  Start();
  builtInBack = form->session.art.FaceImage;
  const QString name = cwd.Path(QStringLiteral("BACK.BMP"));
  SavePicture(name);
  ChooseDeckNamed(name);

  EXPECT_TRUE(dialogs.shown.size() == 1 && dialogs.shown[0].kind == Kind::Modal);
  ExpectHalfSizePicture(true);
  ExpectTableShowsTheBack();
  const QByteArray path = QFile::encodeName(name);
  const QByteArray record = FileBytes(QStringLiteral("cardface.dat"));
  ASSERT_EQ(record.size(), 256);
  // The record is a length byte followed by the name: for a name of 30 bytes, byte 0 is 30 and
  // bytes 1 to 30 are the name. The cast keeps a length above 127 from turning negative where char
  // is signed.
  EXPECT_EQ(static_cast<std::uint8_t>(record[0]), path.size());
  EXPECT_EQ(record.mid(1, path.size()), path);
}

TEST_F(DeckBackTest, ARestartShowsThePictureWithItsOwnCorners) {
  Start();
  builtInBack = form->session.art.FaceImage;
  const QString name = cwd.Path(QStringLiteral("back.bmp"));
  SavePicture(name);
  ChooseDeckNamed(name);
  Restart();

  EXPECT_TRUE(dialogs.shown.size() == 1);
  ExpectHalfSizePicture(false);
  ExpectTableShowsTheBack();
  EXPECT_EQ(form->session.DeckBackFile, QFile::encodeName(name).toStdString());
  EXPECT_TRUE(deckForm->fileNameEdit->text().isEmpty());
}

TEST_F(DeckBackTest, ANamedFileThatIsGoneLeavesTheBuiltInBack) {
  Start();
  builtInBack = form->session.art.FaceImage;
  const QString name = cwd.Path(QStringLiteral("back.bmp"));
  SavePicture(name);
  ChooseDeckNamed(name);
  // Read before the restart, to show below that neither closing nor starting without the picture
  // changes the record.
  const QByteArray record = FileBytes(QStringLiteral("cardface.dat"));
  QFile::remove(name);
  Restart();

  EXPECT_TRUE(form->session.art.FaceImage == builtInBack);
  EXPECT_TRUE(form->session.DeckBackFile.empty());
  EXPECT_EQ(FileBytes(QStringLiteral("cardface.dat")), record);
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

// "cardface.dat" holds at most 255 bytes of a name: a longer one is shown for this run only.
TEST_F(DeckBackTest, ANameTooLongToKeepIsShownButNotRemembered) {
  Start();
  builtInBack = form->session.art.FaceImage;
  // A folder of 240 characters fits the usual limit of 255 for one name, while with "/back.bmp"
  // the path has 249 plus the length of the test's directory. The assertion below makes sure that
  // this passes 255.
  const QString folder = QString(240, QLatin1Char('d'));
  ASSERT_TRUE(QDir(cwd.Path(QString())).mkdir(folder));
  const QString name = cwd.Path(folder + QStringLiteral("/back.bmp"));
  ASSERT_GT(QFile::encodeName(name).size(), 255);
  SavePicture(name);
  PutFile(QStringLiteral("cardface.dat"), QByteArray(256, '\0'));
  ChooseDeckNamed(name);
  ExpectHalfSizePicture(true);
  EXPECT_EQ(FileBytes(QStringLiteral("cardface.dat")), QByteArray(256, '\0'));
}

// Each of these passes the dialog and then fails to load: the loader's message is shown, and the
// back chosen before, the table and "cardface.dat" stay as they were.
TEST_F(DeckBackTest, APictureThatCannotBeLoadedIsReportedAndChangesNothing) {
  Start();
  const QString earlier = cwd.Path(QStringLiteral("earlier.bmp"));
  SavePicture(earlier);
  ChooseDeckNamed(earlier);
  const Bitmap back = form->session.art.FaceImage;
  const Bitmap table = form->session.table.Base;
  const QByteArray record = FileBytes(QStringLiteral("cardface.dat"));
  QByteArray whole;
  {
    QBuffer buffer(&whole);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
  }

  struct Case {
    const char* fileName;
    QByteArray contents;
    const char* message;
  };
  // "BACKBMP" holds a good bitmap but has no dot before the letters, so it fails by its name
  // alone; "cut.bMp" has a good name, but its contents stop halfway.
  const Case cases[] = {
      {"BACKBMP", whole, "Unknown picture file extension (.)"},
      {"damaged.bmp", QByteArray("BM and then no bitmap at all"), "Bitmap image is not valid"},
      {"cut.bMp", whole.left(whole.size() / 2), "Bitmap image is not valid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    const QString name = cwd.Path(QString::fromUtf8(c.fileName));
    PutFile(name, c.contents);
    // Emptied for each case, so that the two entries are this case's dialog and the error after
    // it.
    dialogs.shown.clear();
    ChooseDeckNamed(name);
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[1].kind, Kind::Error);
    EXPECT_EQ(dialogs.shown[1].text, c.message);
    // The session takes the failed file's name even so; the picture, the table and the record keep
    // the earlier choice.
    EXPECT_EQ(form->session.DeckBackFile, QFile::encodeName(name).toStdString());
    EXPECT_TRUE(form->session.art.FaceImage == back);
    EXPECT_TRUE(form->session.table.Base == table);
    EXPECT_EQ(FileBytes(QStringLiteral("cardface.dat")), record);
  }
}

// The name's bytes are the path: Latin-1 letters, which are no UTF-8, still name the file.
TEST_F(DeckBackTest, ANameThatIsNoValidTextIsOpenedByItsBytes) {
  // A hex escape takes in every hex digit that follows, so it must be ended by another character,
  // as "-" and "." do here.
  const std::string name =
      QFile::encodeName(cwd.Path(QString())).toStdString() + "/caf\xe9-\xff.bmp";
  QByteArray bitmap;
  QBuffer buffer(&bitmap);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "BMP"));
  std::ofstream(name, std::ios::binary).write(bitmap.constData(), bitmap.size());
  ASSERT_TRUE(WriteCardFaceFile(disk, name));
  const QByteArray record = FileBytes(QStringLiteral("cardface.dat"));
  // The window will start with the picture already in place, so the built-in back has to come from
  // LoadBuiltinArt.
  builtInBack = LoadBuiltinArt().FaceImage;
  Start();

  EXPECT_TRUE(dialogs.shown.empty());
  ExpectHalfSizePicture(false);
  EXPECT_EQ(form->session.DeckBackFile, name);
  Restart();
  ExpectHalfSizePicture(false);
  EXPECT_EQ(FileBytes(QStringLiteral("cardface.dat")), record);
}

TEST_F(DeckBackTest, AFailedLoadAtStartUpIsReportedAndTheStartGoesOn) {
  const QString name = cwd.Path(QStringLiteral("damaged.bmp"));
  PutFile(name, QByteArray("not a bitmap"));
  // Record and settings must be in place before Start, since creating the window reads them.
  ASSERT_TRUE(WriteCardFaceFile(disk, QFile::encodeName(name).toStdString()));
  Settings saved;
  saved.PlayerName = "Ada";
  ASSERT_TRUE(WriteSettingsFile(disk, saved));
  Start();

  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].kind, Kind::Error);
  EXPECT_EQ(dialogs.shown[0].text, "Bitmap image is not valid");
  EXPECT_TRUE(form->session.art.FaceImage == LoadBuiltinArt().FaceImage);
  // The saved name and a dealt reserve show that the settings and the first game were not lost to
  // the failed load.
  EXPECT_EQ(form->session.PlayerName, "Ada");
  EXPECT_EQ(form->session.game.ReserveCount, 16);
}

// In the click interface the carried cards stay in their image while the back changes.
TEST_F(DeckBackTest, ChoosingABackWhileCarryingKeepsTheCarriedImage) {
  Start();
  builtInBack = form->session.art.FaceImage;
  form->dragCardsItem->trigger();
  const int cw = form->clientArea->width();
  const QPoint reserveCard(geometry::ReserveLeft(cw) + 27, geometry::ReserveCardTop(16) + 40);
  QCursor::setPos(form->clientArea->mapToGlobal(reserveCard));
  form->FormMouseUp(form.get(), Qt::LeftButton, {}, reserveCard.x(), reserveCard.y());
  ASSERT_TRUE(form->carriedImage->isVisible());
  const QImage carried = form->carriedImage->Picture();

  const QString name = cwd.Path(QStringLiteral("back.bmp"));
  SavePicture(name);
  ChooseDeckNamed(name);
  ExpectHalfSizePicture(true);
  EXPECT_TRUE(form->carriedImage->isVisible());
  EXPECT_EQ(form->carriedImage->Picture(), carried);
}

}  // namespace
}  // namespace tarvine::ui
