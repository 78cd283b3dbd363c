// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/deal_number.h"

namespace tarvine::inline core {

std::optional<std::uint32_t> ParseDealNumber(std::string_view text) {
  // Ten digits hold every state; a longer number is out of range whatever its digits.
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (value > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::uint32_t DrawDealNumber(Random& draws) {
  return static_cast<std::uint32_t>(draws.Next(0x10000)) << 16 |
         static_cast<std::uint32_t>(draws.Next(0x10000));
}

}  // namespace tarvine::inline core
