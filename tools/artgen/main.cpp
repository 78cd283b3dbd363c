// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every built-in picture into art/<name>.bmp and all of them onto art/contact-sheet.png.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "artgen/contact_sheet.h"
#include "artgen/png.h"
#include "artgen/registry.h"

namespace {

// A failed open leaves the stream in an error state in which the write does nothing, so the single
// test at the end covers both steps.
bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

// Stops with status 1 at the first picture that fails. Bitmaps written before that stay on disk,
// and the contact sheet comes last, once every picture has been made.
int main(int argc, char** argv) {
  const std::filesystem::path dir = argc > 1 ? argv[1] : "art";
  std::filesystem::create_directories(dir);

  // Sorted, so that neither the files nor the sheet depend on the order of static registration.
  std::vector<tarvine::artgen::PictureMaker> makers = tarvine::artgen::Registry();
  std::sort(makers.begin(), makers.end(),
            [](const auto& a, const auto& b) { return a.name < b.name; });

  // Sorting has put equal names side by side, so comparing neighbours finds any duplicate. This
  // runs before anything is written, because two pictures of one name would go to the same .bmp
  // file.
  for (std::size_t i = 1; i < makers.size(); ++i) {
    if (makers[i].name == makers[i - 1].name) {
      std::cerr << "tarvine-artgen: two pictures are named " << makers[i].name << "\n";
      return 1;
    }
  }

  std::vector<tarvine::Bitmap> shown;
  for (const auto& maker : makers) {
    // The try sits inside the loop so that an exception from drawing, encoding or converting is
    // reported with the name of the picture that caused it.
    try {
      const tarvine::PaletteImage picture = maker.make();
      if (!WriteFile(dir / (maker.name + ".bmp"), tarvine::WriteDib(picture))) {
        std::cerr << "tarvine-artgen: cannot write " << maker.name << ".bmp\n";
        return 1;
      }
      shown.push_back(picture.ToBitmap());
    } catch (const std::exception& e) {
      std::cerr << "tarvine-artgen: " << maker.name << ": " << e.what() << "\n";
      return 1;
    }
  }
  if (!WriteFile(dir / "contact-sheet.png",
                 tarvine::artgen::EncodePng(tarvine::artgen::ContactSheet(shown)))) {
    std::cerr << "tarvine-artgen: cannot write contact-sheet.png\n";
    return 1;
  }
  std::cout << "tarvine-artgen: " << makers.size() << " pictures written to " << dir.string()
            << "\n";
  return 0;
}
