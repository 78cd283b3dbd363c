// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QApplication>

namespace tarvine::ui {

// Copies the application's current font and fixes its height in pixels, which overrides any size
// given in points.
QFont SystemFont() {
  QFont font = QApplication::font();
  font.setPixelSize(13);
  return font;
}

QFont DialogLabelFont() {
  QFont font = QApplication::font();
  font.setPixelSize(11);
  font.setBold(true);
  return font;
}

}  // namespace tarvine::ui
