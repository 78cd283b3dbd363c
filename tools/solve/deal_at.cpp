// SPDX-License-Identifier: GPL-3.0-or-later
#include "deal_at.h"

#include "core/art/art.h"
#include "core/drawing/faces.h"
#include "core/drawing/table.h"
#include "core/rules/model.h"
#include "core/rules/no_window.h"
#include "core/rules/random.h"

namespace tarvine {
namespace {

// Draws as the window does: each pile the rules redraw, into Base, over what it held; the deal's
// portrait goes into the art.
class TableWindow : public NoWindow {
 public:
  TableWindow(Art& art, Table& table, const Game& game) : art_(art), table_(table), game_(game) {}
  void UpdatePile(std::int16_t col, std::int16_t row) override {
    table_.UpdatePile(game_, col, row);
  }
  void ArenaUpdate() override { table_.ArenaUpdate(game_); }
  void PortraitSwap(int k) override { tarvine::PortraitSwap(art_, k); }

 private:
  Art& art_;
  Table& table_;
  const Game& game_;
};

}  // namespace

std::optional<std::uint32_t> SeedAtTimeOfDay(std::string_view text) {
  // A zero in the form stands for a digit and every other character must match exactly, so
  // "9:05:00.00" already fails on its length.
  constexpr std::string_view kForm = "00:00:00.00";
  if (text.size() != kForm.size()) return std::nullopt;
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kForm[i] == '0' ? !digit : text[i] != kForm[i]) return std::nullopt;
  }
  // The form check has made both characters digits, so a field lies in 0..99: "13:05:09.42" gives
  // 13, 5, 9 and 42. That is why the hundredths need no range check of their own.
  auto field = [text](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
  const int hour = field(0);
  const int minute = field(3);
  const int second = field(6);
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return Random::SeedFromTimeOfDay(hour, minute, second, field(9));
}

std::vector<Bitmap> TablesAlong(std::uint32_t state, const std::vector<SolveStep>& steps) {
  Art art = LoadBuiltinArt();
  Table table(art);
  // Base needs a picture before Deal runs, because the window calls made during the deal draw over
  // what it holds.
  table.Base = art.SuitPic;
  Game game;
  game.Rng.SetState(state);
  TableWindow window(art, table, game);
  Deal(game, window);
  // The first resize and the show event redraw the table.
  table.Resize(game.Window.ClientWidth, game.Window.ClientHeight, game.Window.TableBottom());
  table.ArenaUpdate(game);
  table.ArenaUpdate(game);
  // Entry 0 is the table after the deal and entry k the table after step k, so a path of 12 steps
  // ending in a win gives 12 pictures, 0 to 11.
  std::vector<Bitmap> tables{table.Base};
  for (const SolveStep& step : steps) {
    PickCard(game, window, step.pickCol, step.pickRow, 100, 100);
    // A step without a drop never reaches PlaceCard. A true result means the win, and the loop
    // ends before Base is stored.
    if (step.place && PlaceCard(game, window, step.placeCol, step.placeRow)) break;
    tables.push_back(table.Base);
  }
  return tables;
}

std::string Ppm(const Bitmap& bitmap) {
  std::string out =
      "P6\n" + std::to_string(bitmap.Width()) + " " + std::to_string(bitmap.Height()) + "\n255\n";
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const Rgb pixel = bitmap.Pixel(x, y);
      out.append(
          {static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b)});
    }
  }
  return out;
}

}  // namespace tarvine
