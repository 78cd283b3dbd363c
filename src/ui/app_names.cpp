#include "ui/app_names.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tarvine::ui {

QString ProgramFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

}  // namespace tarvine::ui
