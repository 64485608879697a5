// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A button in the classic graphical style: a light grey face with a raised bevel, a small picture
// above the caption. A toggle button keeps the pressed look while its value is 1.

#include <QAbstractButton>
#include <QRect>
#include <QSize>
#include <QString>

namespace tp {

class GraphicalButton : public QAbstractButton {
    Q_OBJECT
public:
    // The size of every button picture.
    static constexpr QSize kPictureSize{20, 16};

    // `caption` may mark its access key with "&"; `pictureResource` names an SVG of the artwork.
    GraphicalButton(const QString &caption, const QString &pictureResource, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString pictureResource_;
};

// A command button of the main window as designed: its object name, its caption with its access
// key, its picture's name among the icons, its place and its tool-tip.
struct ButtonDesign {
    const char *objectName;
    const char *caption;
    const char *picture;
    QRect geometry;
    const char *toolTip;
};

GraphicalButton *makeButton(const ButtonDesign &design, QWidget *parent);
// A button at `geometry` with a tool-tip unless `toolTip` is empty.
GraphicalButton *makeButton(const QString &caption, const QString &picture, const QRect &geometry,
                            const QString &toolTip, QWidget *parent);

} // namespace tp
