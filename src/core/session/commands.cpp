// SPDX-License-Identifier: GPL-3.0-or-later
// The menu commands and the two buttons' clicks.

#include "core/rules/table_words.h"
#include "core/session/session.h"
#include "core/session/texts.h"

namespace tarvine::inline core {

void Session::Choose(Command command) {
  if (!started_ || closed_ || Asking()) return;
  Interrupt();
  switch (command) {
    case Command::Deal:
      Deal1Click();
      break;
    case Command::Pause:
      PauseButtonClick(game, pause);
      Announce(std::string(pause.Paused != 0 ? kGamePaused : kGameResumed));
      break;
    case Command::ShowLowTimes:
      Ask(MakeBox(BoxKind::LowTimesWindow, kLowTimesCaption), nullptr);
      break;
    case Command::ClearLowTimes:
      ClearHighScores1Click();
      break;
    case Command::Exit:
      Close();
      break;
    case Command::Deck:
      Deck1Click();
      break;
    case Command::DragCards:
      DragCards = !DragCards;
      break;
    case Command::Autopause:
      Autopause = !Autopause;
      break;
    case Command::Undo:
      if (game.Window.Undo1Enabled && !game.Window.TempPicVisible) {
        moveUndone_ = !moveUndone_;
        Announce(std::string(moveUndone_ ? kMoveUndone : kMoveBroughtBack));
      }
      Undo1Click(game, *this);
      break;
    case Command::Help:
      Ask(MakeBox(BoxKind::Help, {}, std::string(kHelpDocument)), nullptr);
      break;
    case Command::About:
      Ask(MakeBox(BoxKind::About, kAboutCaption), nullptr);
      break;
  }
}

void Session::Deal1Click() {
  // EndGame hands on an empty follow-up, so the deal below does not wait for an answer.
  EndGame(false);
  DealAnew();
}

void Session::DealAnew() {
  DealGame();
  Announce(std::string(kNewGameDealt));
}

void Session::ClearHighScores1Click() {
  Ask(MakeBox(BoxKind::Confirm, kConfirmCaption, std::string(kClearLowTimesQuestion),
              BoxIcon::Question),
      [this](const BoxAnswer& answer) {
        // Cancel leaves the table alone. The change is in memory until Close writes the settings.
        if (answer.Ok) lowTimes = DefaultLowTimes();
      });
}

}  // namespace tarvine::inline core
