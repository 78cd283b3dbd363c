// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QStyle>

namespace tarvine::ui {

// The style's standard icon, looked up only when it is first drawn or asked about: the lookup
// walks the desktop's icon themes and reads image files, which a dialog built at start-up and
// shown much later, if ever, should not pay for before the game's window appears.
QIcon DeferredStandardIcon(QStyle::StandardPixmap which);

}  // namespace tarvine::ui
