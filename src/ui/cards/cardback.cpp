// SPDX-License-Identifier: GPL-3.0-or-later
// The custom card back: the Deck command, and the back restored at start-up.

#include "core/files/cardback.h"

#include <QDialog>

#include "core/files/savefiles.h"
#include "ui/bmp_loader.h"
#include "ui/cards/form1.h"
#include "ui/dialogs.h"

namespace tarvine::ui {

// Loads the card back named by deckBack.DeckBackFile and paints it into art.FaceImage, after the
// player picks one or from the path saved earlier. Both ways decode through LoadDeckPicture, which
// shows a failure in a box and leaves DeckPicture as it was.
bool TForm1::LoadDeckPicture() {
  LoadedPicture loaded = LoadPictureFile(deckBack.DeckBackFile);
  if (!loaded.picture) {
    dialogs_.Error(loaded.error);
    return false;
  }
  DeckPicture = std::move(*loaded.picture);
  return true;
}

void TForm1::Deck1Click() {
  deckBack.DeckBackChosen = false;
  if (DeckForm) dialogs_.ShowModal(*DeckForm);
  if (!deckBack.DeckBackChosen) return;
  if (!LoadDeckPicture()) return;
  PaintCardBack(art.FaceImage, DeckPicture, CornerStep::Restore);
  ArenaUpdate();
  // Reached only once the picture has decoded, so a file that fails to load never replaces the
  // saved path.
  WriteCardFaceFile(std::filesystem::path(kCardFaceFileName), deckBack.DeckBackFile);
}

void TForm1::LoadCardBackAtStartUp() {
  const ReadResult read =
      ReadCardFaceFile(std::filesystem::path(kCardFaceFileName), deckBack.DeckBackFile);
  ReportIfUnreadable(kCardFaceFileName, read);
  if (read.Outcome != ReadOutcome::Read) return;
  // A saved path that no longer names a file is dropped without the error box LoadDeckPicture
  // would show.
  if (!NamesRegularFile(deckBack.DeckBackFile)) {
    deckBack.DeckBackFile.clear();
    return;
  }
  if (LoadDeckPicture()) PaintCardBack(art.FaceImage, DeckPicture, CornerStep::Skip);
}

}  // namespace tarvine::ui
