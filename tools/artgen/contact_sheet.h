// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One picture that shows every built-in picture enlarged, to look at them all at once.

#include <vector>

#include "core/pixels/canvas.h"

namespace tarvine::artgen {

constexpr int kContactSheetScale = 4;

// The pictures in the given order, each enlarged kContactSheetScale times, laid out in rows.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures);

}  // namespace tarvine::artgen
