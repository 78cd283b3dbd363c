// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every built-in picture registers its maker here; the generator writes each one to art/.

#include <string>
#include <vector>

#include "core/art/dib.h"

namespace tarvine::artgen {

struct PictureMaker {
  std::string name;  // the file is art/<name>.bmp
  PaletteImage (*make)();
};

std::vector<PictureMaker>& Registry();

// Defined at namespace scope in the file that draws the picture:
//   static const Register kKings("Kings", DrawKings);
struct Register {
  Register(std::string name, PaletteImage (*make)()) {
    Registry().push_back({std::move(name), make});
  }
};

}  // namespace tarvine::artgen
