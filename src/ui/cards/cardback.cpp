// SPDX-License-Identifier: GPL-3.0-or-later
// The custom card back: the Deck command, and the back restored at start-up.

#include "core/files/cardback.h"

#include <QDialog>

#include "core/files/savefiles.h"
#include "ui/bmp_loader.h"
#include "ui/cards/form1.h"
#include "ui/dialogs.h"

namespace tarvine::ui {

bool TForm1::ShowDeckPicture(const core::LoadedPicture& loaded) {
  if (!loaded.Picture) {
    dialogs_.Error(QString::fromStdString(loaded.Error));
    return false;
  }
  DeckPicture = *loaded.Picture;
  return true;
}

void TForm1::Deck1Click() {
  deckBack.DeckBackChosen = false;
  if (DeckForm) dialogs_.ShowModal(*DeckForm);
  if (!deckBack.DeckBackChosen) return;
  if (!ShowDeckPicture(LoadPicture(storage_, decoder_, deckBack.DeckBackFile))) return;
  PaintCardBack(art.FaceImage, DeckPicture, CornerStep::Restore);
  ArenaUpdate();
  WriteCardFaceFile(storage_, deckBack.DeckBackFile);
}

void TForm1::LoadCardBackAtStartUp() {
  if (ReadCardFaceFile(storage_, deckBack.DeckBackFile).Outcome != ReadOutcome::Read) return;
  const core::LoadedPicture loaded = LoadPicture(storage_, decoder_, deckBack.DeckBackFile);
  if (loaded.Read == ReadOutcome::Missing) {
    deckBack.DeckBackFile.clear();
    return;
  }
  if (ShowDeckPicture(loaded)) PaintCardBack(art.FaceImage, DeckPicture, CornerStep::Skip);
}

}  // namespace tarvine::ui
