// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place where the core's texts, which are UTF-8, and the widgets' meet, both ways: what
// the session shows, and what the player types or a widget reports back to it.

#include <QString>
#include <string>
#include <string_view>

namespace tarvine::ui {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToCoreText(const QString& text) { return text.toStdString(); }

}  // namespace tarvine::ui
