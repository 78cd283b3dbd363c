// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

// What a move did, spoken by screen readers without taking the keyboard focus from the table:
// an invisible notification that shows itself anew, named by the words, for each announcement.
// Qt 6.4's bridge sends a change of name or description with the object, not the text, as the
// event's data, which Orca cannot speak; a notification that comes to show is spoken whole.

namespace tarvine::ui {

class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // Tells these words once.
  void Say(const QString& words);
};

// Makes an announcer's accessible interface a notification. Once, before the first is made.
void InstallAnnouncerAccessibility();

}  // namespace tarvine::ui
