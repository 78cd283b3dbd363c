// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace tarvine::ui {

// The windows' own font: the desktop's, 13 pixels high.
QFont SystemFont();
// The small bold black type of the dialogs' labels and buttons, 11 pixels high.
QFont DialogLabelFont();

}  // namespace tarvine::ui
