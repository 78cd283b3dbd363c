// SPDX-License-Identifier: GPL-3.0-or-later
// first_table HH:MM:SS.cc: writes to standard output, as a binary portable pixmap, Base as the
// desktop window holds it after a start-up at that time of day, for the browser tests to hold
// the page's table against.
#include <cstdio>
#include <iostream>

#include "deal_at.h"

int main(int argc, char** argv) {
  const auto state = argc == 2 ? tarvine::SeedAtTimeOfDay(argv[1]) : std::nullopt;
  if (!state) {
    std::fputs("usage: first_table HH:MM:SS.cc\n", stderr);
    return 2;
  }
  std::cout << tarvine::Ppm(tarvine::TablesAlong(*state, {}).front());
  return std::cout ? 0 : 1;
}
