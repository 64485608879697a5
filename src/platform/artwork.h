// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's artwork: SVG resources rendered to images at the sizes the windows use.

#include <QCursor>
#include <QImage>
#include <QSize>
#include <QString>

namespace tp {

// The radioactivity sign, black on white, which marks the radioactive elements in their cells,
// in the legend and on their card.
inline constexpr char kTrefoilResource[] = ":/icons/trefoil.svg";

// `resourcePath` (":/…") rendered at `size` logical pixels, `devicePixelRatio` device pixels per
// logical pixel, with that ratio set on the image. Each path, size and ratio is rendered once
// and then served from memory; where the build has rendered it already (see
// renderedArtworkPath), it is read from there. A missing or unreadable resource gives a null image.
QImage artwork(const QString &resourcePath, QSize size, qreal devicePixelRatio = 1.0);

// The SVG file or resource `svgPath` rendered now, as artwork() renders it.
QImage renderArtwork(const QString &svgPath, QSize size, qreal devicePixelRatio);

// Where the build puts `resourcePath` rendered ahead: ":/icons/app.svg" at 32 × 32, ratio 2, is
// ":/rendered/icons/app-32x32@2x.rgba", holding the 64 × 64 pixels as premultiplied RGBA bytes.
QString renderedArtworkPath(const QString &resourcePath, QSize size, qreal devicePixelRatio);

// `image` as the bytes of such a file, and back; a null image for bytes that do not make a
// picture of `pixelSize`.
QByteArray renderedArtworkBytes(const QImage &image);
QImage renderedArtworkImage(const QByteArray &bytes, QSize pixelSize);

// The pointing hand shown over whatever opens something on a click (the element cells, the link
// to the biography, the card's pictures), 32 × 32 logical pixels drawn at `devicePixelRatio`, its
// hot spot on the fingertip at any ratio; the system's pointing hand when the artwork is missing.
QCursor pointingHandCursor(qreal devicePixelRatio = 1.0);

} // namespace tp
