// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A session started as the window starts it, at its first size, shown and active, with its files
// in memory; and a deal from a chosen generator state.

#include <cstdint>

#include "core/art/bmp_decode.h"
#include "core/files/memory_storage.h"
#include "core/layout/geometry.h"
#include "core/session/session.h"

namespace tarvine {

struct SessionPlayer {
  static constexpr int kWidth = geometry::InitialClientWidth;

  SessionPlayer() {
    session.Start(10, 20, 30, 0);
    session.Resize(kWidth, geometry::InitialClientHeight);
    session.Show();
    session.Activate(true);
    session.View();
  }
  SessionPlayer(const SessionPlayer&) = delete;
  SessionPlayer& operator=(const SessionPlayer&) = delete;

  void DealFrom(std::uint32_t state) {
    session.game.Rng.SetState(state);
    Deal(session.game, session);
    session.View();
  }

  // The deal from 99, one move from the win: three suits completed, Ace to Queen of Spades on
  // the build pile in column 1, row 2, the King on the first stack, 42 seconds on the clock.
  void OneMoveFromTheWin() {
    DealFrom(99);
    game.CompletedSuits = 3;
    TPile& build = game.Pile(1, 2);
    build.Empty = false;
    build.BottomCard = CardNumber(1, 1);
    build.TopCard = CardNumber(1, 12);
    TPile& stack = game.Pile(2, 2);
    stack.StackCards[stack.StackIndex] = CardNumber(1, 13);
    game.ElapsedTime = 42;
  }

  MemoryStorage storage;
  BitmapFileDecoder decoder;
  Session session{storage, decoder};
  Game& game = session.game;
};

}  // namespace tarvine
