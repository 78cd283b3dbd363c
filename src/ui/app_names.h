// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace tarvine::ui {

// The running program's file name without its directory: the caption of the plain message box.
QString ProgramFileName();

}  // namespace tarvine::ui
