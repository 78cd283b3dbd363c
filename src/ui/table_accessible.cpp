// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/table_accessible.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <vector>

#include "core/session/texts.h"
#include "ui/cards/widgets.h"
#include "ui/texts.h"

namespace tarvine::ui {
namespace {

// One place of the table, by its number among the places the table holds now. Its one action,
// press, is the cursor's key there: a pick-up or a drop, which the session makes of it.
class PlaceAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PlaceAccessible(TableImage* table, int index) : table_(table), index_(index) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  QStringList actionNames() const override {
    return isValid() ? QStringList{pressAction()} : QStringList{};
  }
  QString localizedActionDescription(const QString& name) const override {
    return name == pressAction() ? ToQString(kPlaceActionDescription) : QString();
  }
  // No key of its own: the key that does it is the cursor's, wherever the place is.
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& name) override {
    if (isValid() && name == pressAction()) emit table_->PlaceActed(Place().At);
  }

  bool isValid() const override {
    // False once the table is destroyed, as the QPointer is then null, or while the table holds
    // too few places. The interface becomes valid again if the number of places grows back past
    // index_.
    return table_ && static_cast<std::size_t>(index_) < table_->Places.size();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return table_ ? table_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return table_ ? QAccessible::queryAccessibleInterface(table_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  // What a move did is the announcer's to tell: a screen reader that reads a place again on a
  // change of its name would otherwise tell it twice.
  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    return ToQString(Place().Name);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    const Rect& b = Place().Bounds;
    return {table_->mapToGlobal(QPoint(b.left, b.top)), QSize(b.Width(), b.Height())};
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = isValid() && table_->hasFocus() && Focused();
    state.invisible = !table_ || !table_->isVisible();
    return state;
  }

 private:
  const PlaceView& Place() const { return table_->Places[static_cast<std::size_t>(index_)]; }
  bool Focused() const { return table_->CursorIndex == static_cast<std::size_t>(index_); }

  QPointer<TableImage> table_;
  int index_;
};

// The table: its name and the whole table's description as the widget has them, and its places.
// Each place keeps one interface for the table's life, so that a tool following it sees the
// same object while the cursor stays.
class TableAccessible : public QAccessibleWidget {
 public:
  explicit TableAccessible(TableImage* table)
      : QAccessibleWidget(table, QAccessible::List), table_(table) {}
  ~TableAccessible() override {
    // Qt's registry owns the registered interfaces, so they are deleted there by their ids.
    for (QAccessible::Id id : places_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return static_cast<int>(table_->Places.size()); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Interfaces are made in order up to the one asked for, so that an entry's position is its
    // place's index: with two made, asking for child 5 makes 2, 3, 4 and 5. When the table
    // shrinks, the extra entries stay registered and report themselves invalid.
    while (places_.size() <= static_cast<std::size_t>(index)) {
      places_.push_back(QAccessible::registerAccessibleInterface(
          new PlaceAccessible(table_, static_cast<int>(places_.size()))));
    }
    return QAccessible::accessibleInterface(places_[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* place) const override {
    for (int i = 0; i < childCount(); ++i) {
      // Comparing pointers is enough because child gives the same object for an index each time.
      if (child(i) == place) return i;
    }
    return -1;
  }
  QAccessibleInterface* focusChild() const override {
    if (!table_->hasFocus() || table_->Places.empty()) return nullptr;
    // A cursor past the last place gives null, by the range check in child.
    return child(static_cast<int>(table_->CursorIndex));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      // Both the point and rect are in screen coordinates. Where places overlap, the lowest index
      // wins.
      if (child(i)->rect().contains(x, y)) return child(i);
    }
    return nullptr;
  }

 private:
  TableImage* table_;
  // Mutable because child is const in Qt's interface, yet adds entries on first request.
  mutable std::vector<QAccessible::Id> places_;
};

// The carried cards, which the table draws and which are no widget: their name, their
// description and their place on the screen, in the client area.
class CarriedAccessible : public QAccessibleObject {
 public:
  explicit CarriedAccessible(CarriedImage* carried) : QAccessibleObject(carried) {}

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(Carried()->parent());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Carried()->accessibleName();
    if (t == QAccessible::Description) return Carried()->accessibleDescription();
    return {};
  }
  QRect rect() const override {
    const QRect place = Carried()->geometry();
    const auto* area = static_cast<const QWidget*>(Carried()->parent());
    return {area->mapToGlobal(place.topLeft()), place.size()};
  }
  QAccessible::Role role() const override { return QAccessible::Graphic; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !Carried()->isVisible();
    return state;
  }

 private:
  CarriedImage* Carried() const { return static_cast<CarriedImage*>(object()); }
};

QAccessibleInterface* TableFactory(const QString&, QObject* object) {
  if (auto* table = qobject_cast<TableImage*>(object)) return new TableAccessible(table);
  if (auto* carried = qobject_cast<CarriedImage*>(object)) return new CarriedAccessible(carried);
  return nullptr;
}

}  // namespace

void InstallTableAccessibility() {
  // The static's initializer runs once, so a repeated call installs no second factory.
  static const bool installed = [] {
    QAccessible::installFactory(&TableFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace tarvine::ui
