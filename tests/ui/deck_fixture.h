// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window and the card-back dialog created as the program creates them, in a fresh
// current directory of the test's own, so the files they read at start-up are the ones the test
// put there. Restart closes the window (writing its settings) and starts the windows again in
// the same directory.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "core/files/disk_storage.h"
#include "core/pixels/canvas.h"
#include "support/ui/scripted_dialogs.h"
#include "ui/cards/form1.h"
#include "ui/deckedit.h"

namespace tarvine::ui {

class CurrentDirectory {
 public:
  CurrentDirectory() : previous_(QDir::currentPath()) {
    EXPECT_TRUE(dir_.isValid() && QDir::setCurrent(dir_.path()));
  }
  ~CurrentDirectory() { QDir::setCurrent(previous_); }
  QString Path(const QString& name) const { return dir_.filePath(name); }

 private:
  QString previous_;
  QTemporaryDir dir_;
};

inline QByteArray FileBytes(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void PutFile(const QString& name, const QByteArray& bytes) {
  QFile file(name);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Each 2 x 2 block of pixels has a colour of its own, and none of them is black.
inline QImage BlockPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x / 2 * 4 + 3, y / 2 * 3 + 2, 200));
  }
  return image;
}

class DeckTest : public ::testing::Test {
 protected:
  void Start() {
    Create();
    Show();
  }
  // The windows built, the saved files read and the first game dealt, but nothing painted yet.
  void Create() {
    form = std::make_unique<TForm1>(dialogs);
    deckForm = std::make_unique<TDeckForm>(dialogs);
    form->deckBackWindow = deckForm.get();
  }
  void Show() {
    form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  void Restart() {
    form->close();
    deckForm.reset();
    form.reset();
    Start();
  }

  // Opens the dialog through the Deck command; what the player does in it is done by act.
  void ChooseDeck(const std::function<void(TDeckForm&)>& act) {
    dialogs.whileModal = [&](QDialog& window) {
      if (&window == deckForm.get()) act(*deckForm);
    };
    form->deckItem->trigger();
    dialogs.whileModal = nullptr;
  }
  void ChooseDeckNamed(const QString& name) {
    ChooseDeck([&](TDeckForm& deck) {
      deck.fileNameEdit->setText(name);
      deck.okButton->click();
    });
  }

  CurrentDirectory cwd;
  DiskStorage disk;  // the files of the test's current directory
  ScriptedDialogs dialogs;
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TDeckForm> deckForm;
};

}  // namespace tarvine::ui
