// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's own widgets: its client area, the table image and the carried image.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <vector>

class QPainter;

#include "core/pixels/canvas.h"
#include "core/session/view.h"
#include "ui/device_copy.h"

namespace tarvine::ui {

class CarriedImage;
class TForm1;

// The client area below the menu bar. Presses, moves and releases on the table and the status
// line arrive here, in client coordinates; a press keeps the mouse here until its release. Those
// over the carried cards, which are no widget, are theirs, as Qt would route them to a widget
// there: a move with no button held, and from a press over them until the last release.
class ClientArea : public QWidget {
  Q_OBJECT

 public:
  explicit ClientArea(TForm1& form);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TForm1& form_;
  bool carriedHolds_ = false;  // a press over the carried cards keeps the mouse for them
};

// TableImage: shows the table bitmap pixel for pixel, and the carried cards over it where they
// lie; whole-pixel scaling on a dense screen. It takes no mouse input of its own, so the client
// area gets it. It holds the keyboard focus, and the
// places of the table as assistive tools read them, the cursor's place focused among them.
class TableImage : public QWidget {
  Q_OBJECT

 public:
  TableImage(const Bitmap& bitmap, QWidget* parent);

  // The carried cards it shows over the table.
  void Carries(const CarriedImage& carried) { carried_ = &carried; }
  // The core drew this part of the bitmap anew.
  void Redrawn(Rect area);
  // Paints the part of the table inside the dirty rectangle, as a paint event does.
  void Paint(QPainter& painter, const QRect& dirty);
  // The bitmap as it is painted, each pixel a block at the device scale.
  QImage Copy() const { return copy_.Image(); }

  // As the session's view last gave them.
  std::vector<PlaceView> Places;
  std::uint32_t PlacesSerial = 0;
  std::size_t CursorIndex = 0;
  bool CursorVisible = false;
  std::uint32_t AnnouncementSerial = 0;

 signals:
  // An assistive tool did the action of the place: a click there, as the cursor's key makes.
  void PlaceActed(Place place);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // The keyboard back from a menu or a box: the cursor's place is what a screen reader reads.
  void focusInEvent(QFocusEvent* event) override;

 private:
  DeviceCopy copy_;
  const CarriedImage* carried_ = nullptr;
};

// The keyboard cursor's frame, over the table and the carried cards: a ring around its place,
// which lets every other pixel and every press through.
class CursorFrameImage : public QWidget {
  Q_OBJECT

 public:
  explicit CursorFrameImage(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// CarriedImage (TempPic): the picture of the carried cards, in the client area's coordinates.
// It is no widget: the table widget draws it over the table, so that a move changes no widget's
// geometry and a frame repaints the table once, in one rectangle around where the cards were
// and are. The client area hands it the pointer where Qt would hand a widget there the pointer.
// Its functions are named as a widget's, for the code that reads its place.
class CarriedImage : public QObject {
  Q_OBJECT

 public:
  CarriedImage(const Bitmap& picture, TableImage& table, QWidget* parent);

  void SetPicture(const Bitmap& picture);
  // Moves the image. While it shows, everything it has covered since it was last drawn is
  // repainted as one rectangle, however many moves come before the repaint.
  void Place(const QRect& place);
  void setVisible(bool visible);

  bool isVisible() const { return visible_; }
  QRect geometry() const { return place_; }
  QPoint pos() const { return place_.topLeft(); }
  int x() const { return place_.x(); }
  // Whether it shows over this point of the client area.
  bool Covers(QPoint client) const { return visible_ && place_.contains(client); }
  // The picture it paints, in the picture's own size.
  QImage Picture() const { return picture_.Logical(); }
  // Paints the part of it inside `dirty`, a rectangle of the painter, whose origin lies at
  // `origin` of the client area.
  void Paint(QPainter& painter, const QRect& dirty, QPoint origin) const;

  // As assistive tools read it.
  QString accessibleName() const { return name_; }
  QString accessibleDescription() const { return description_; }
  void setAccessibleName(const QString& name) { name_ = name; }
  void setAccessibleDescription(const QString& description) { description_ = description; }

 private:
  // Marks on every widget there what the image covered since its last paint and covers now.
  void MarkTrail(const QRect& now);

  TableImage& table_;
  mutable DeviceCopy picture_;
  QRect place_;
  bool visible_ = false;
  mutable QRect trail_;  // where the image has been since it was last drawn
  QString name_;
  QString description_;
};

}  // namespace tarvine::ui
