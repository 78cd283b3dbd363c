// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/rules/model.h"

namespace tarvine::inline core {

// A window that shows nothing, for play without a screen: the solver trying moves out, soak
// runs, benchmarks.
class NoWindow : public WindowEffects {
 public:
  void UpdatePile(std::int16_t, std::int16_t) override {}
  void ArenaUpdate() override {}
  void PortraitSwap(int) override {}
  void ComposeCarriedImage(const TCard&, const TCard&) override {}
};

}  // namespace tarvine::inline core
