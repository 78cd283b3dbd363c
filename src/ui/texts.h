// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The core's texts, which are UTF-8, as the widgets take them.

#include <QString>
#include <string_view>

namespace tarvine::ui {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tarvine::ui
