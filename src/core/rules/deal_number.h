// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A deal's number: the generator state its deal begins from, which gives the same table
// wherever it is dealt. Written in decimal, so that players can pass it on.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/rules/random.h"

namespace tarvine::inline core {

// The number written in `text`: decimal digits only, at most 4294967295.
std::optional<std::uint32_t> ParseDealNumber(std::string_view text);

// The next deal of a sample drawn from `draws`, each number as likely as any other: the tools'
// and the benchmarks' samples of deals.
std::uint32_t DrawDealNumber(Random& draws);

}  // namespace tarvine::inline core
