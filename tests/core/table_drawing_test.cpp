// SPDX-License-Identifier: GPL-3.0-or-later
// The table the game draws, piece by piece where it shows, against the plain drawing of every
// card whole, over many seeded random games: every table on the way must be the same, pixel for
// pixel, and the same as a fresh drawing of the state it shows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>

#include "core/art/art.h"
#include "core/drawing/faces.h"
#include "core/drawing/table.h"
#include "plain_table.h"
#include "support/dump.h"
#include "support/random_player.h"
#include "synthetic_art.h"

namespace tarvine {
namespace {

using testing::PlainTable;

// Kept small enough for the sanitizer build; TARVINE_RANDOM_GAMES asks for more.
int Games() {
  const char* games = std::getenv("TARVINE_RANDOM_GAMES");
  return games != nullptr && std::atoi(games) > 0 ? std::atoi(games) : 16;
}
constexpr int kStepsPerGame = 400;
constexpr int kClientHeight = 408;
constexpr int kTableHeight = 387;

// Pictures in which every pixel of every piece, the blank card included, tells where it came
// from, so that a piece copied from or to a place one pixel off shows.
Art TaggedArt() {
  Art art = testing::SyntheticArt();
  art.BlankImage = testing::TaggedPicture(60, 55, 80);
  art.BuildImage = art.BlankImage;
  return art;
}

// Carries out what the rules ask of the window with both drawings, each on its own pictures.
class TwoTables : public WindowEffects {
 public:
  TwoTables(const Art& art, const Game& game)
      : gameArt_(art),
        plainArt_(art),
        table(gameArt_),
        plain(plainArt_),
        fresh_(gameArt_),
        game_(game) {}

  void UpdatePile(std::int16_t col, std::int16_t row) override {
    table.UpdatePile(game_, col, row);
    plain.UpdatePile(game_, col, row);
  }
  void ArenaUpdate() override {
    table.ArenaUpdate(game_);
    plain.ArenaUpdate(game_);
  }
  void PortraitSwap(int k) override {
    tarvine::PortraitSwap(gameArt_, k);
    tarvine::PortraitSwap(plainArt_, k);
  }
  void ComposeCarriedImage(const TCard&, const TCard&) override {}

  void Resize(int clientWidth) {
    table.Resize(clientWidth, kClientHeight, kTableHeight);
    plain.Resize(clientWidth, kClientHeight, kTableHeight);
    fresh_.Resize(clientWidth, kClientHeight, kTableHeight);
    ArenaUpdate();
  }
  // What choosing a card back does: the new back, and the table drawn again.
  void NewBack(const Bitmap& back) {
    gameArt_.FaceImage = back;
    plainArt_.FaceImage = back;
    ArenaUpdate();
  }

  // Empty when the game's table is the plain one and a fresh drawing of the game, else where
  // it first differs.
  std::string Difference() {
    if (const std::string d = Difference(plain.Base); !d.empty())
      return "from the plain drawing, " + d;
    fresh_.Resize(table.Base.Width(), kClientHeight, kTableHeight);
    fresh_.ArenaUpdate(game_);
    if (const std::string d = Difference(fresh_.Base); !d.empty())
      return "from a fresh drawing, " + d;
    return "";
  }

 private:
  std::string Difference(const Bitmap& expected) const {
    if (table.Base == expected) return "";
    std::ostringstream out;
    for (int y = 0; y < expected.Height(); ++y) {
      for (int x = 0; x < expected.Width(); ++x) {
        const Rgb a = table.Base.Pixel(x, y), b = expected.Pixel(x, y);
        if (a == b) continue;
        out << "first at " << x << "," << y << ": " << int{a.r} << "," << int{a.g} << ","
            << int{a.b} << " instead of " << int{b.r} << "," << int{b.g} << "," << int{b.b};
        return out.str();
      }
    }
    return "in size";
  }

  Art gameArt_;
  Art plainArt_;

 public:
  Table table;
  PlainTable plain;

 private:
  Table fresh_;  // on the game's own pictures, drawn anew from the state for each comparison
  const Game& game_;
};

struct Setting {
  const char* name;  // also the test's name
  Art (*art)();
  bool cheats;
};
const Setting kSettings[] = {
    {"BuiltInPictures", LoadBuiltinArt, false},
    {"TaggedPicturesWithCheatEdits", TaggedArt, true},
};
// The games of each setting are cut into this many parts, each its own test, so that the tests
// run side by side; every part plays the games that the whole would, from the same seeds.
constexpr int kParts = 4;

class EveryTableOfRandomGames : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryTableOfRandomGames, IsThePlainAndAFreshDrawingPixelForPixel) {
  const Setting& setting = kSettings[std::get<0>(GetParam())];
  const int part = std::get<1>(GetParam());
  const int widths[] = {401, 370, 523};
  const Bitmap otherBack = testing::TaggedPicture(70, 55, 80);
  const Art art = setting.art();
  Random seeds(0xD2A3u);
  const int first = part * Games() / kParts;
  const int end = (part + 1) * Games() / kParts;
  for (int g = 0; g < end; ++g) {
    Game game;
    game.Rng.SetState(seeds.Next(0x10000) << 16 | seeds.Next(0x10000));
    if (g < first) continue;  // a game of an earlier part, its seeds drawn all the same
    const std::uint32_t dealState = game.Rng.State();
    TwoTables window(art, game);
    const int width = widths[g % 3];
    game.Window.ClientWidth = static_cast<std::int16_t>(width);
    window.Resize(width);
    Deal(game, window);
    RandomPlayer player(dealState ^ 0x3C3C3C3Cu, setting.cheats);
    for (int step = 0; step < kStepsPerGame; ++step) {
      player.Step(game, window);
      if (step % 97 == 96) window.NewBack(step % 2 ? otherBack : art.FaceImage);
      const std::string difference = window.Difference();
      ASSERT_EQ(difference, "") << setting.name << ", game from state " << dealState << " at width "
                                << width << ", after step " << step << "\n"
                                << Dump(game);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    TableDrawing, EveryTableOfRandomGames,
    ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kSettings))),
                       ::testing::Range(0, kParts)),
    [](const ::testing::TestParamInfo<std::tuple<int, int>>& test) {
      return std::string(kSettings[std::get<0>(test.param)].name) + "Part" +
             std::to_string(std::get<1>(test.param) + 1);
    });

}  // namespace
}  // namespace tarvine
