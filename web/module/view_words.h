// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The view as the page reads it: the numbers of the session's view, each at its field of
// TarvineView, and where Base, the carried image, the parts drawn and the texts lie.

#include "front.h"
#include "tarvine_web.h"

namespace tarvine::web {

// `changed` bounds what was drawn since the previous view (Front::TakeView).
void WriteView(const Front& front, const Rect& changed, TarvineView& view);

}  // namespace tarvine::web
