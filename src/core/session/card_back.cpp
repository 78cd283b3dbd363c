// SPDX-License-Identifier: GPL-3.0-or-later
// The custom card back: the Deck command, and the back restored at start-up.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/files/cardback.h"
#include "core/files/savefiles.h"
#include "core/session/session.h"
#include "core/session/texts.h"

namespace tarvine::inline core {
namespace {

Box ErrorBox(const std::string& message) {
  return MakeBox(BoxKind::Error, kApplicationTitle, message, BoxIcon::Error);
}

// The dialog's OK chooses the name only when it names a picture that is there (on the desktop, a
// regular file by that path) and ends in bmp; else the dialog closes with nothing chosen.
bool Choosable(Storage& storage, const std::string& name) {
  std::vector<std::uint8_t> none;
  return EndsInBmp(name) && storage.ReadPicture(name, 0, none).Outcome != ReadOutcome::Missing;
}

}  // namespace

// A picture that can't be loaded is reported, and the start goes on once the report is read.
void Session::LoadCardBackAtStartUp(std::function<void()> then) {
  const ReadResult read = ReadCardFaceFile(storage_, DeckBackFile);
  ReportIfUnreadable(kCardFaceFileName, read);
  if (read.Outcome != ReadOutcome::Read) {
    then();
    return;
  }
  const LoadedPicture loaded = LoadPicture(storage_, decoder_, DeckBackFile);
  if (loaded.Read == ReadOutcome::Missing) {
    DeckBackFile.clear();
  } else if (!loaded.Picture) {
    Ask(ErrorBox(loaded.Error), [then = std::move(then)](const BoxAnswer&) { then(); });
    return;
  } else {
    // The frame's cut corners keep what the picture paints there.
    PaintCardBack(art.FaceImage, *loaded.Picture, CornerStep::Skip);
  }
  then();
}

// A name that the dialog takes and that then fails to load leaves the back, the table and
// "cardface.dat" as they were.
void Session::Deck1Click() {
  Ask(MakeBox(BoxKind::DeckBack, kDeckCaption), [this](const BoxAnswer& answer) {
    if (!answer.Ok || !Choosable(storage_, answer.Text)) return;
    DeckBackFile = answer.Text;
    const LoadedPicture loaded = LoadPicture(storage_, decoder_, DeckBackFile);
    if (!loaded.Picture) {
      Ask(ErrorBox(loaded.Error), nullptr);
      return;
    }
    PaintCardBack(art.FaceImage, *loaded.Picture, CornerStep::Restore);
    ArenaUpdate();
    WriteCardFaceFile(storage_, DeckBackFile);
  });
}

}  // namespace tarvine::inline core
