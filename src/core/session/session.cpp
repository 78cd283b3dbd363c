// SPDX-License-Identifier: GPL-3.0-or-later
// The session's frame: start-up and shut-down, the window's size and activation, the hint, the
// clock's tick, the boxes and their answers, and what the rules ask to be drawn.

#include "core/session/session.h"

#include <algorithm>
#include <utility>

#include "core/drawing/faces.h"
#include "core/files/savefiles.h"
#include "core/layout/places.h"
#include "core/rules/random.h"
#include "core/rules/table_words.h"

namespace tarvine::inline core {

// Runs the session from start to close and links the rules to the drawing. Start sets the
// defaults, restores the card back, reads the settings and deals, in that order, and may pause for
// an error box on the way. Ask stores one box with its follow-up, and Answer runs that follow-up
// later. Drawing requests from the rules go to the table, and the changed areas are collected in a
// list.
Session::Session(Storage& storage, PictureDecoder& decoder)
    : art(LoadBuiltinArt()), table(art), storage_(storage), decoder_(decoder) {}

void Session::Start(int hour, int minute, int second, int millisecond) {
  StartSeeded(Random::SeedFromTimeOfDay(hour, minute, second, millisecond / 10));
}

void Session::StartAtDeal(std::uint32_t dealNumber) { StartSeeded(dealNumber); }

void Session::StartSeeded(std::uint32_t seed) {
  if (started_) return;
  started_ = true;
  // Base starts as the pip picture's copy; the deal draws into it before the first resize gives
  // it the client's size.
  table.Base = art.SuitPic;
  game.SourceCol = 0;
  game.SourceRow = 0;
  game.Rng.SetState(seed);
  BestTime = kInitialBestTime;
  PlayerName = "New Player";
  lowTimes = DefaultLowTimes();
  Label1Text = TimeToBeatText(BestTime);
  LoadCardBackAtStartUp([this] { FormCreateAfterCardBack(); });
}

void Session::FormCreateAfterCardBack() {
  Settings settings = CurrentSettings();
  const ReadResult read = ReadSettingsFile(storage_, settings);
  if (read.Outcome == ReadOutcome::Read) {
    PlayerName = settings.PlayerName;
    Autopause = settings.Autopause;
    DragCards = settings.DragCards;
    lowTimes = settings.Table;
  }
  settingsFileUnreadable_ = read.Outcome == ReadOutcome::Unreadable;
  settingsKept_ = CurrentSettings();
  ReportIfUnreadable(kSettingsFileName, read);
  DealGame();
}

void Session::DealGame() {
  dealNumber_ = game.Rng.State();
  Deal(game, *this);
}

void Session::ReportIfUnreadable(std::string_view fileName, const ReadResult& read) {
  if (read.Outcome == ReadOutcome::Unreadable) {
    notices_.push_back(UnreadableFileMessage(fileName, read.Reason));
  }
}

void Session::Close() {
  if (!started_ || closed_) return;
  closed_ = true;
  Interrupt();
  // A box still open goes with the game: nothing it would have led to happens.
  box_.reset();
  afterBox_ = nullptr;
  EndGame(false);
  if (!settingsFileUnreadable_) WriteSettingsFile(storage_, CurrentSettings());
}

Settings Session::CurrentSettings() const { return {PlayerName, Autopause, DragCards, lowTimes}; }

void Session::KeepSettingsWritten() {
  if (!WriteSettingsAsTheyChange || !settingsKept_ || closed_) return;
  // Compared where they stand, and copied only when changed: every view, a carried move's
  // included, asks.
  const Settings& kept = *settingsKept_;
  if (kept.PlayerName == PlayerName && kept.Autopause == Autopause && kept.DragCards == DragCards &&
      kept.Table == lowTimes) {
    return;
  }
  settingsKept_ = CurrentSettings();
  if (!settingsFileUnreadable_) WriteSettingsFile(storage_, *settingsKept_);
}

void Session::Resize(int clientWidth, int clientHeight) {
  if (!started_) return;
  WindowState& w = game.Window;
  // The minimum size holds even for a smaller window, so the layout never gets less room than it
  // needs.
  w.ClientWidth = static_cast<std::int16_t>(std::max(clientWidth, geometry::MinClientWidth));
  w.ClientHeight = static_cast<std::int16_t>(std::max(clientHeight, geometry::MinClientHeight));
  // The table takes its new size before ArenaUpdate draws on it.
  table.Resize(w.ClientWidth, w.ClientHeight, w.TableBottom());
  Redrawn({0, 0, w.ClientWidth, w.ClientHeight});
  dealButtonLeft_ = geometry::ButtonLeft(w.ClientWidth);
  PauseButtonResize(w, pause);
  ArenaUpdate();
}

void Session::Show() {
  if (started_) ArenaUpdate();
}

void Session::Activate(bool active) { active_ = active; }

void Session::Hint(std::string_view hint) {
  // An empty hint brings the time to beat back to the label.
  Label1Text = hint.empty() ? TimeToBeatText(BestTime) : std::string(hint);
}

void Session::Tick() {
  if (!started_ || closed_) return;
  const std::int32_t paused = pause.Paused;
  Timer1Timer(game, pause, active_, Autopause);
  if (pause.Paused != paused) {
    Announce(std::string(pause.Paused != 0 ? kPausedAway : kGameResumed));
  }
}

void Session::Ask(Box box, AfterBox then) {
  box.Serial = ++boxSerial_;
  // Only one box is held: asking again replaces an open box and its follow-up.
  box_ = std::move(box);
  afterBox_ = std::move(then);
}

void Session::Answer(const BoxAnswer& answer) {
  if (!box_) return;
  box_.reset();
  // The box and its follow-up are cleared before the call because the follow-up may ask another
  // box, as the name prompt does with the low times. Clearing afterwards would wipe out that new
  // box.
  const AfterBox then = std::move(afterBox_);
  afterBox_ = nullptr;
  if (then) then(answer);
}

std::vector<std::string> Session::LowTimesLines() const { return core::LowTimesLines(lowTimes); }

void Session::UpdatePile(std::int16_t col, std::int16_t row) {
  table.UpdatePile(game, col, row);
  const int cw = table.Base.Width();
  // Any column from ReserveColumn on marks the whole reserve as redrawn, not a single card.
  Redrawn(col >= ReserveColumn ? geometry::ReserveArea(cw) : geometry::PileArea(cw, col, row));
  tableChanged_ = true;
}

void Session::ArenaUpdate() {
  table.ArenaUpdate(game);
  Redrawn({0, 0, table.Base.Width(), table.Base.Height()});
  tableChanged_ = true;
}

void Session::PortraitSwap(int k) { core::PortraitSwap(art, k); }

void Session::ComposeCarriedImage(const TCard& bottom, const TCard& top) {
  core::ComposeCarriedImage(art, tempPicture, bottom, top);
  // The raised serial shows that the carried picture has changed.
  ++tempPictureSerial_;
}

void Session::Redrawn(Rect area) {
  const auto within = [&area](const Rect& drawn) {
    return drawn.left <= area.left && drawn.top <= area.top && drawn.right >= area.right &&
           drawn.bottom >= area.bottom;
  };
  // An area inside one already listed adds nothing: after the whole table is listed, a single pile
  // is skipped. Smaller areas listed earlier stay when a larger one follows.
  if (std::any_of(redrawn_.begin(), redrawn_.end(), within)) return;
  redrawn_.push_back(area);
}

}  // namespace tarvine::inline core
