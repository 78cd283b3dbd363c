// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tarvine::ui {
namespace {

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object) {
  auto* announcer = qobject_cast<Announcer*>(object);
  return announcer ? new QAccessibleWidget(announcer, QAccessible::Notification) : nullptr;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(0, 0);
  hide();
}

void Announcer::Say(const QString& words) {
  // Hidden first, so that the showing is a new one however close the last was.
  hide();
  setAccessibleName(words);
  show();
}

void InstallAnnouncerAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&AnnouncerFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace tarvine::ui
