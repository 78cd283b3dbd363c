// SPDX-License-Identifier: GPL-3.0-or-later
#include "artgen/registry.h"

namespace tarvine::artgen {

// Built on first call, so registrations from any file find it ready.
std::vector<PictureMaker>& Registry() {
  static std::vector<PictureMaker> makers;
  return makers;
}

}  // namespace tarvine::artgen
