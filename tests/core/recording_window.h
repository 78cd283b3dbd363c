// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A WindowEffects that writes down every effect the model asks for, in order, as short text.

#include <string>
#include <vector>

#include "core/rules/model.h"
#include "support/dump.h"

namespace tarvine {

class RecordingWindow : public WindowEffects {
 public:
  void UpdatePile(std::int16_t col, std::int16_t row) override {
    calls.push_back("UpdatePile " + std::to_string(col) + " " + std::to_string(row));
  }
  void ArenaUpdate() override { calls.push_back("ArenaUpdate"); }
  void PortraitSwap(int k) override { calls.push_back("PortraitSwap " + std::to_string(k)); }
  void ComposeCarriedImage(const TCard& bottom, const TCard& top) override {
    calls.push_back("Compose " + CardName(bottom) + " " + CardName(top));
  }

  std::vector<std::string> calls;
};

}  // namespace tarvine
