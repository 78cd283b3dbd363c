// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's own widgets: its client area, the table image and the carried image.

#include <QImage>
#include <QWidget>

#include "core/pixels/canvas.h"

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

// Base: shows the table bitmap pixel for pixel; whole-pixel scaling on a dense screen. It takes
// no mouse input of its own, so the client area gets it.
class TableImage : public QWidget {
  Q_OBJECT

 public:
  TableImage(const Bitmap& bitmap, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Bitmap& bitmap_;
};

// TempPic: the picture of the carried cards.
class CarriedImage : public QWidget {
  Q_OBJECT

 public:
  CarriedImage(TForm1& form, QWidget* parent);

  void SetPicture(const Bitmap& picture);
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TForm1& form_;
  QImage picture_;
};

}  // namespace tarvine::ui
