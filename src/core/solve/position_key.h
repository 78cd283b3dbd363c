// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A key the solver tells positions apart by: a short run of bytes held in place, so that making
// one for every position looked at, and keeping the ones seen, costs no allocation of its own.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace tarvine {

// Up to N bytes; two keys are alike when they hold the same bytes in the same order.
template <std::size_t N>
class PositionKey {
  static_assert(N < 256, "the length is kept in one byte");

 public:
  void Put(std::uint8_t byte) {
    assert(size_ < N);
    bytes_[size_++] = byte;
  }
  void Put16(std::uint16_t value) {
    Put(static_cast<std::uint8_t>(value >> 8));
    Put(static_cast<std::uint8_t>(value & 0xFF));
  }
  std::string_view View() const { return {reinterpret_cast<const char*>(bytes_.data()), size_}; }
  bool operator==(const PositionKey& other) const { return View() == other.View(); }

  struct Hash {
    std::size_t operator()(const PositionKey& key) const {
      return std::hash<std::string_view>{}(key.View());
    }
  };

 private:
  std::array<std::uint8_t, N> bytes_;
  std::uint8_t size_ = 0;
};

}  // namespace tarvine
