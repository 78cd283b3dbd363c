// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the solver's steps into the keys a player presses, played through the core's session as
// the game plays them, and tells where the cursor's frame must stand after each run of keys:
//   keyboard_steps HH:MM:SS.cc|DEAL STEPS
// STEPS holds the solver's "pick COL ROW" and "place COL ROW" lines for the deal at that time of
// day, or for the deal of that number. Each output line is one of
//   go LEFT TOP RIGHT BOTTOM KEY...   press the keys; the frame is then at that rectangle
//   act KEY LEFT TOP RIGHT BOTTOM     press the key that picks up or drops; the frame is then there
// with xdotool's key names and client rectangles, right and bottom exclusive. The first key only
// shows the cursor.

#include <cstdio>
#include <fstream>
#include <map>
#include <queue>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/art/bmp_decode.h"
#include "core/files/memory_storage.h"
#include "core/layout/geometry.h"
#include "core/rules/deal_number.h"
#include "core/session/session.h"
#include "deal_at.h"

namespace {

using tarvine::CursorMove;
using tarvine::Place;
using tarvine::PlayKey;

struct Key {
  PlayKey key;
  const char* name;
};

constexpr Key kMoves[] = {{PlayKey::Left, "Left"}, {PlayKey::Right, "Right"},
                          {PlayKey::Up, "Up"},     {PlayKey::Down, "Down"},
                          {PlayKey::Home, "Home"}, {PlayKey::End, "End"}};
constexpr CursorMove kMovesOf[] = {CursorMove::Left, CursorMove::Right, CursorMove::Up,
                                   CursorMove::Down, CursorMove::Home,  CursorMove::End};

int Id(Place p) { return p.Column * 32 + p.Row; }

// The fewest keys that take the cursor from one place to another.
std::vector<int> Path(Place from, Place to, int reserve) {
  std::map<int, std::pair<int, int>> came;  // place -> (previous place, move)
  std::queue<Place> next;
  next.push(from);
  came[Id(from)] = {-1, -1};
  while (!next.empty()) {
    const Place at = next.front();
    next.pop();
    if (at == to) break;
    for (int m = 0; m < 6; ++m) {
      const Place step = tarvine::MoveCursor(at, kMovesOf[m], reserve);
      if (came.count(Id(step)) != 0) continue;
      came[Id(step)] = {Id(at), m};
      next.push(step);
    }
  }
  std::vector<int> moves;
  if (came.count(Id(to)) == 0) return moves;
  for (int at = Id(to); came[at].first >= 0; at = came[at].first) {
    moves.insert(moves.begin(), came[at].second);
  }
  return moves;
}

std::string Frame(tarvine::Session& session) {
  const tarvine::Rect f = session.View().CursorFrame;
  return std::to_string(f.left) + " " + std::to_string(f.top) + " " + std::to_string(f.right) +
         " " + std::to_string(f.bottom);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: keyboard_steps HH:MM:SS.cc|DEAL STEPS\n");
    return 2;
  }
  const std::string_view deal = argv[1];
  const std::optional<std::uint32_t> state = deal.find(':') == std::string_view::npos
                                                 ? tarvine::ParseDealNumber(deal)
                                                 : tarvine::SeedAtTimeOfDay(deal);
  std::ifstream steps(argv[2]);
  if (!state || !steps) {
    std::fprintf(stderr, "keyboard_steps: no time of day or deal %s or no steps in %s\n", argv[1],
                 argv[2]);
    return 2;
  }
  tarvine::MemoryStorage storage;
  tarvine::BitmapFileDecoder decoder;
  tarvine::Session session(storage, decoder);
  session.Start(0, 0, 0, 0);
  session.Resize(tarvine::geometry::InitialClientWidth, tarvine::geometry::InitialClientHeight);
  session.Activate(true);
  session.game.Rng.SetState(*state);
  tarvine::Deal(session.game, session);

  session.KeyDown(PlayKey::Home);
  std::printf("go %s Home\n", Frame(session).c_str());
  std::string verb;
  int col = 0;
  int row = 0;
  // Space picks up and Return drops, so that both keys are played.
  while (steps >> verb >> col >> row) {
    const Place to{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row)};
    std::string keys;
    for (int m : Path(session.CursorPlace, to, session.game.ReserveCount)) {
      session.KeyDown(kMoves[m].key);
      keys += std::string(" ") + kMoves[m].name;
    }
    if (session.CursorPlace != to) {
      std::fprintf(stderr, "keyboard_steps: no way to (%d, %d)\n", col, row);
      return 1;
    }
    if (!keys.empty()) std::printf("go %s%s\n", Frame(session).c_str(), keys.c_str());
    session.KeyDown(PlayKey::Act);
    std::printf("act %s %s\n", verb == "place" ? "Return" : "space", Frame(session).c_str());
    // The clock runs from the first drop, so that the win is congratulated.
    session.Tick();
  }
  if (session.PendingBox() == nullptr) {
    std::fprintf(stderr, "keyboard_steps: the steps did not win the game\n");
    return 1;
  }
  return 0;
}
