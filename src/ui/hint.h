// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace tarvine::ui {

// The application's current hint: the status tip of what lies under the pointer in any window
// of the program, or of the highlighted menu item; none over a control without one. Reports only
// changes of the text.
class ApplicationHint : public QObject {
  Q_OBJECT

 public:
  explicit ApplicationHint(QObject* parent = nullptr);
  ~ApplicationHint() override;

 signals:
  void HintChanged(const QString& hint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Change(const QString& hint);
  QString hint_;
};

}  // namespace tarvine::ui
