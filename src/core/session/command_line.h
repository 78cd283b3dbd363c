// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The game's command line: nothing, which deals by the time of day as the game always has, or
// "--deal N", which starts with deal N, so that players can play the same deal.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tarvine::inline core {

struct CommandLine {
  bool Valid = true;
  std::optional<std::uint32_t> Deal;
};

// The arguments after the program's name.
CommandLine ReadCommandLine(std::span<const char* const> args);

inline constexpr std::string_view kCommandLineUsage =
    "usage: tarvine [--deal N]   (N, a deal's number, from 0 to 4294967295)";

}  // namespace tarvine::inline core
