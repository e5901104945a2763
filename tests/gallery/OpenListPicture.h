#pragma once
// A window with a drop-down list open over it, in one picture as the user sees the two: the
// list is a window of its own, which a picture of the dialog alone leaves out.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <memory>

inline std::unique_ptr<QLabel> PictureWithOpenList(QWidget& window, QComboBox& combo) {
  window.show();
  QApplication::processEvents();
  combo.setFocus();
  combo.showPopup();
  QApplication::processEvents();
  QWidget* list = combo.view()->window();
  const QRect windowRect(window.mapToGlobal(QPoint(0, 0)), window.size());
  const QRect listRect(list->mapToGlobal(QPoint(0, 0)), list->size());
  const QRect both = windowRect.united(listRect);
  QPixmap picture(both.size());
  picture.fill(QColor(0x80, 0x80, 0x80));
  {
    QPainter painter(&picture);
    painter.drawPixmap(windowRect.topLeft() - both.topLeft(), window.grab());
    painter.drawPixmap(listRect.topLeft() - both.topLeft(), list->grab());
  }
  combo.hidePopup();
  auto label = std::make_unique<QLabel>();
  label->setPixmap(picture);
  label->setFixedSize(picture.size());
  return label;
}
