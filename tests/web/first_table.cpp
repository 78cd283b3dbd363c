// SPDX-License-Identifier: GPL-3.0-or-later
// first_table HH:MM:SS.cc [BACK.bmp]: writes to standard output, as a binary portable pixmap,
// Base as the desktop window holds it after a start-up at that time of day, for the browser
// tests to hold the page's table against; with a picture, as it holds it when the card back
// chosen before is that picture.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "core/art/bmp_decode.h"
#include "core/files/memory_storage.h"
#include "core/files/savefiles.h"
#include "core/session/session.h"
#include "deal_at.h"

namespace {

// The session's table after a start-up with the picture as the card back on record.
bool TableWithBack(const char* timeOfDay, const char* picture, tarvine::Bitmap& table) {
  std::ifstream file(picture, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  if (!file.eof() && !file) return false;
  tarvine::MemoryStorage storage;
  tarvine::BitmapFileDecoder decoder;
  storage.pictures[picture] = std::move(bytes);
  if (!tarvine::WriteCardFaceFile(storage, picture)) return false;
  int hour = 0, minute = 0, second = 0, hundredth = 0;
  if (std::sscanf(timeOfDay, "%d:%d:%d.%d", &hour, &minute, &second, &hundredth) != 4) {
    return false;
  }
  tarvine::Session session(storage, decoder);
  session.Start(hour, minute, second, hundredth * 10);
  if (session.PendingBox()) return false;
  session.Resize(tarvine::geometry::InitialClientWidth, tarvine::geometry::InitialClientHeight);
  session.Show();
  table = *session.View().Base;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const auto state = argc == 2 || argc == 3 ? tarvine::SeedAtTimeOfDay(argv[1]) : std::nullopt;
  if (!state) {
    std::fputs("usage: first_table HH:MM:SS.cc [BACK.bmp]\n", stderr);
    return 2;
  }
  tarvine::Bitmap table;
  if (argc == 2) {
    table = tarvine::TablesAlong(*state, {}).front();
  } else if (!TableWithBack(argv[1], argv[2], table)) {
    std::fprintf(stderr, "first_table: %s is no card back the game takes\n", argv[2]);
    return 1;
  }
  std::cout << tarvine::Ppm(table);
  return std::cout ? 0 : 1;
}
