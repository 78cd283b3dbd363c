// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_names.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tarvine::ui {

// Takes the last part of the executable's path; the QCoreApplication object must exist.
QString ProgramFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

}  // namespace tarvine::ui
