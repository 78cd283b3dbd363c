// SPDX-License-Identifier: GPL-3.0-or-later
// first_table [--client WIDTHxHEIGHT] HH:MM:SS.cc [BACK.bmp]: writes to standard output, as a
// binary portable pixmap, Base as the desktop window holds it after a start-up at that time of
// day, for the browser tests to hold the page's table against; with a client size, as it holds
// it in a client area of that size; with a picture, as it holds it when the card back chosen
// before is that picture.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string_view>
#include <vector>

#include "core/art/bmp_decode.h"
#include "core/files/memory_storage.h"
#include "core/files/savefiles.h"
#include "core/session/session.h"
#include "deal_at.h"

namespace {

// The session's table after a start-up in a client area of width x height, with the picture,
// if any, as the card back on record.
bool SessionTable(const char* timeOfDay, const char* picture, int width, int height,
                  tarvine::Bitmap& table) {
  tarvine::MemoryStorage storage;
  tarvine::BitmapFileDecoder decoder;
  if (picture != nullptr) {
    std::ifstream file(picture, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    if (!file.eof() && !file) return false;
    storage.pictures[picture] = std::move(bytes);
    if (!tarvine::WriteCardFaceFile(storage, picture)) return false;
  }
  int hour = 0, minute = 0, second = 0, hundredth = 0;
  if (std::sscanf(timeOfDay, "%d:%d:%d.%d", &hour, &minute, &second, &hundredth) != 4) {
    return false;
  }
  tarvine::Session session(storage, decoder);
  session.Start(hour, minute, second, hundredth * 10);
  if (session.PendingBox()) return false;
  session.Resize(width, height);
  session.Show();
  table = *session.View().Base;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int width = tarvine::geometry::InitialClientWidth;
  int height = tarvine::geometry::InitialClientHeight;
  std::vector<const char*> args(argv + 1, argv + argc);
  bool usable = true;
  if (args.size() >= 2 && std::string_view(args[0]) == "--client") {
    char after = 0;
    usable =
        std::sscanf(args[1], "%dx%d%c", &width, &height, &after) == 2 && width > 0 && height > 0;
    args.erase(args.begin(), args.begin() + 2);
  }
  usable = usable && (args.size() == 1 || args.size() == 2) && tarvine::SeedAtTimeOfDay(args[0]);
  if (!usable) {
    std::fputs("usage: first_table [--client WIDTHxHEIGHT] HH:MM:SS.cc [BACK.bmp]\n", stderr);
    return 2;
  }
  const char* back = args.size() == 2 ? args[1] : nullptr;
  tarvine::Bitmap table;
  if (!SessionTable(args[0], back, width, height, table)) {
    std::fprintf(stderr, "first_table: no table at %s%s%s\n", args[0],
                 back ? " with the back " : "", back ? back : "");
    return 1;
  }
  std::cout << tarvine::Ppm(table);
  return std::cout ? 0 : 1;
}
