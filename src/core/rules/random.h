// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tarvine::inline core {

// The game's one pseudo-random generator: a 32-bit linear congruential state, drawn from by
// scaling, so that a given state always gives the same deal.
class Random {
 public:
  explicit Random(std::uint32_t state = 0) : state_(state) {}

  std::uint32_t State() const { return state_; }
  void SetState(std::uint32_t state) { state_ = state; }

  // A whole number from 0 to n - 1.
  int Next(int n) {
    state_ = state_ * 134775813u + 1u;
    return static_cast<int>((static_cast<std::uint64_t>(state_) * static_cast<std::uint32_t>(n)) >>
                            32);
  }

  // The seed taken from the time of day: hour and minute in the low half, second and hundredths
  // in the high half.
  static std::uint32_t SeedFromTimeOfDay(int hour, int minute, int second, int hundredths) {
    const auto low = static_cast<std::uint32_t>(hour * 256 + minute) & 0xFFFFu;
    const auto high = static_cast<std::uint32_t>(second * 256 + hundredths) & 0xFFFFu;
    return (high << 16) | low;
  }

  bool operator==(const Random&) const = default;

 private:
  std::uint32_t state_;
};

}  // namespace tarvine::inline core
