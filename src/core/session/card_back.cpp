// SPDX-License-Identifier: GPL-3.0-or-later
// The custom card back: the Deck command, and the back restored at start-up.

#include <utility>

#include "core/files/savefiles.h"
#include "core/session/session.h"
#include "core/session/texts.h"

namespace tarvine::inline core {
namespace {

Box ErrorBox(const std::string& message) {
  return MakeBox(BoxKind::Error, kApplicationTitle, message, BoxIcon::Error);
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

// The dialog answers OK only when it accepted a name; a name that then fails to load leaves the
// back, the table and "cardface.dat" as they were.
void Session::Deck1Click() {
  Ask(MakeBox(BoxKind::DeckBack, kDeckCaption), [this](const BoxAnswer& answer) {
    if (!answer.Ok) return;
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
