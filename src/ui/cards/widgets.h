// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's own widgets: its client area, the table image and the carried image.

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class QPainter;

#include "core/pixels/canvas.h"
#include "core/session/view.h"
#include "ui/device_copy.h"

namespace tarvine::ui {

class TForm1;

// The client area below the menu bar. Presses, moves and releases on the table and the status
// line arrive here, in client coordinates; a press keeps the mouse here until its release.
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
};

// TableImage: shows the table bitmap pixel for pixel; whole-pixel scaling on a dense screen. It
// takes no mouse input of its own, so the client area gets it. It holds the keyboard focus, and the
// places of the table as assistive tools read them, the cursor's place focused among them.
class TableImage : public QWidget {
  Q_OBJECT

 public:
  TableImage(const Bitmap& bitmap, QWidget* parent);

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
  QString Announcement;
  std::string AnnouncementText;  // the same words as the view gave them
  std::uint32_t AnnouncementSerial = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DeviceCopy copy_;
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

// CarriedImage: the picture of the carried cards.
class CarriedImage : public QWidget {
  Q_OBJECT

 public:
  CarriedImage(TForm1& form, QWidget* parent);

  void SetPicture(const Bitmap& picture);
  // Moves the image. While it shows, everything it has covered since it was last drawn is
  // repainted as one rectangle, however many moves come before the repaint.
  void Place(const QRect& place);
  // The picture it paints, in the picture's own size.
  QImage Picture() const { return picture_.Logical(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TForm1& form_;
  DeviceCopy picture_;
  QRect trail_;  // where the image has been since it was last drawn
};

}  // namespace tarvine::ui
