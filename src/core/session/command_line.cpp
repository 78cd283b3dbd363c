// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/command_line.h"

#include "core/rules/deal_number.h"

namespace tarvine::inline core {

CommandLine ReadCommandLine(std::span<const char* const> args) {
  const CommandLine invalid{false, std::nullopt};
  CommandLine line;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (std::string_view(args[i]) != "--deal" || line.Deal || i + 1 == args.size()) return invalid;
    line.Deal = ParseDealNumber(args[++i]);
    if (!line.Deal) return invalid;
  }
  return line;
}

}  // namespace tarvine::inline core
