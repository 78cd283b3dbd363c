// SPDX-License-Identifier: GPL-3.0-or-later
// Every end of a game, and the congratulations, personal best and low time of a won one.

#include "core/session/end_game.h"

#include <utility>

#include "core/session/session.h"
#include "core/session/texts.h"

namespace tarvine::inline core {

void StopGame(Game& game) {
  game.Window.Panel1Time = game.ElapsedTime;
  game.Window.Timer1Interval = 0;
  game.Window.TempPicVisible = false;
}

void Session::EndGame(bool won) {
  EndGameThen(won, [] {});
}

// The clock is stopped before any box is asked, so no tick counts while the player reads the
// message or types the name. What ends the handler that ended the game, a deal, runs only after
// the last box is answered.
void Session::EndGameThen(bool won, std::function<void()> then) {
  StopGame(game);
  const EndGamePlan plan = PlanEndGame(game.ElapsedTime, won, BestTime, lowTimes, game.CheatMode);
  if (plan.NewBestTime) {
    Label1Text = plan.Label1Text;
    BestTime = game.ElapsedTime;
  }
  if (!plan.ShowMessage) {
    then();
    return;
  }
  Ask(MakeBox(BoxKind::Message, kWindowCaption, plan.Message),
      [this, record = plan.RecordLowTime, then = std::move(then)](const BoxAnswer&) {
        if (record) {
          AskName(then);
        } else {
          then();
        }
      });
}

// Cancel keeps the name offered; the low time is recorded either way.
void Session::AskName(std::function<void()> then) {
  Ask(MakeBox(BoxKind::NameInput, kNamePromptCaption, std::string(kNamePrompt), BoxIcon::None,
              PlayerName),
      [this, then = std::move(then)](const BoxAnswer& answer) {
        if (answer.Ok) PlayerName = answer.Text;
        InsertLowTime(lowTimes, TLowTime{PlayerName, static_cast<std::int16_t>(game.ElapsedTime)});
        Ask(MakeBox(BoxKind::LowTimesWindow, kLowTimesCaption),
            [then](const BoxAnswer&) { then(); });
      });
}

}  // namespace tarvine::inline core
