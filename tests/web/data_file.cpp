// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files as the desktop game writes them, to standard output, for the browser tests
// to hold the page's stored files against:
//   data_file settings NAME AUTOPAUSE DRAG_CARDS [NAME TIME]...   "tarvine2.dat" for that
//       player's name, those options (1 for ticked, 0 for not) and low times (the defaults where
//       fewer than ten are given)
//   data_file cardface PATH   "cardface.dat" naming that picture
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/files/savefiles.h"

namespace {

int Usage() {
  std::fputs(
      "usage: data_file settings NAME AUTOPAUSE DRAG_CARDS [NAME TIME]...\n"
      "       data_file cardface PATH\n",
      stderr);
  return 2;
}

std::optional<std::vector<std::uint8_t>> Settings(int count, char** args) {
  if (count < 3 || count % 2 == 0 || count > 23) return std::nullopt;
  tarvine::Settings settings;
  settings.PlayerName = args[0];
  settings.Autopause = std::string(args[1]) == "1";
  settings.DragCards = std::string(args[2]) == "1";
  for (int i = 3, entry = 1; i + 1 < count; i += 2, ++entry) {
    settings.Table[entry] = {args[i], static_cast<std::int16_t>(std::atoi(args[i + 1]))};
  }
  return tarvine::EncodeSettings(settings);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string file = argv[1];
  std::optional<std::vector<std::uint8_t>> bytes;
  if (file == "settings") {
    bytes = Settings(argc - 2, argv + 2);
  } else if (file == "cardface" && argc == 3) {
    bytes = tarvine::EncodeCardFace(argv[2]);
  }
  if (!bytes) return Usage();
  std::cout.write(reinterpret_cast<const char*>(bytes->data()),
                  static_cast<std::streamsize>(bytes->size()));
  return std::cout ? 0 : 1;
}
