#pragma once

#include <QObject>
#include <QString>

namespace tarvine::ui {

// The application's current hint: the status tip of what lies under the pointer in any window
// of the program, or of the highlighted menu item. Reports only changes of the text.
class ApplicationHint : public QObject {
  Q_OBJECT

 public:
  explicit ApplicationHint(QObject* parent = nullptr);
  ~ApplicationHint() override;

  const QString& Hint() const { return hint_; }

 signals:
  void HintChanged(const QString& hint);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString hint_;
};

}  // namespace tarvine::ui
