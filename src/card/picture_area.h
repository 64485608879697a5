// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An image area of the card window: a picture drawn over the card, optionally inside a one-pixel
// flat border, reporting mouse releases where they happen and clicks that end over it. Given a
// focus policy, it also reports Enter and Space.

#include <QImage>
#include <QPointF>
#include <QWidget>

class QAccessibleInterface;

namespace tp {

class PictureArea : public QWidget {
    Q_OBJECT
public:
    explicit PictureArea(QWidget *parent = nullptr, bool bordered = false);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }

    // What Enter and Space do.
    Q_INVOKABLE void activate() { emit activated(); }

signals:
    // A mouse button was released after a press on the area; `position` is relative to the
    // area's top left corner and may lie outside it.
    void released(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPointF position);
    // A press and release of the left button, both over the area.
    void clicked();
    // Enter or Space while the area has the focus.
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QImage picture_;
    bool bordered_;
};

// What assistive technologies see of `area`: a button when it takes the focus (the printer, the
// arrows), a picture otherwise (the cell).
QAccessibleInterface *accessiblePictureArea(PictureArea *area);

} // namespace tp
