// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "artwork.h"

#include "numbers.h"

#include <QHash>
#include <QImageReader>
#include <QResource>
#include <tuple>

namespace tp {

namespace {

struct ArtworkKey {
    QString path;
    QSize size;
    qreal ratio;

    friend bool operator==(const ArtworkKey &a, const ArtworkKey &b)
    {
        return std::tie(a.path, a.size, a.ratio) == std::tie(b.path, b.size, b.ratio);
    }
    friend size_t qHash(const ArtworkKey &key, size_t seed = 0)
    {
        return qHashMulti(seed, key.path, key.size.width(), key.size.height(), key.ratio);
    }
};

// The picture as the build rendered it, or a null image where it did not.
QImage readRendered(const QString &resourcePath, QSize size, qreal ratio)
{
    const QResource rendered(renderedArtworkPath(resourcePath, size, ratio));
    if (!rendered.isValid())
        return QImage();
    QImage image = renderedArtworkImage(rendered.uncompressedData(), size * ratio);
    image.setDevicePixelRatio(ratio);
    return image;
}

} // namespace

QImage renderArtwork(const QString &svgPath, QSize size, qreal devicePixelRatio)
{
    if (size.isEmpty() || devicePixelRatio <= 0)
        return QImage();
    // Through Qt's SVG image plug-in rather than QSvgRenderer: Qt Svg is then loaded with the
    // first picture rendered here, not at every start (the build renders the usual sizes).
    QImageReader reader(svgPath, "svg");
    reader.setScaledSize(size * devicePixelRatio);
    QImage image = reader.read();
    if (image.isNull())
        return QImage();
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QString renderedArtworkPath(const QString &resourcePath, QSize size, qreal devicePixelRatio)
{
    QString name = resourcePath;
    name.remove(0, name.startsWith(QLatin1String(":/")) ? 2 : 0);
    if (name.endsWith(QLatin1String(".svg")))
        name.chop(4);
    return QStringLiteral(":/rendered/%1-%2x%3@%4x.rgba")
        .arg(name)
        .arg(size.width())
        .arg(size.height())
        .arg(devicePixelRatio);
}

// Bare pixels rather than an image file: a file format would cost a decoder, and the image format
// plug-ins that QImageReader loads to ask them. Bytes in RGBA order, the same on every processor.
QByteArray renderedArtworkBytes(const QImage &image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QByteArray bytes;
    bytes.reserve(qsizetype(rgba.width()) * rgba.height() * 4);
    for (int y = 0; y < rgba.height(); ++y)
        bytes.append(reinterpret_cast<const char *>(rgba.constScanLine(y)), qsizetype(rgba.width()) * 4);
    return bytes;
}

QImage renderedArtworkImage(const QByteArray &bytes, QSize pixelSize)
{
    if (pixelSize.isEmpty() || bytes.size() != qsizetype(pixelSize.width()) * pixelSize.height() * 4)
        return QImage();
    const QImage rgba(reinterpret_cast<const uchar *>(bytes.constData()), pixelSize.width(), pixelSize.height(),
                      qsizetype(pixelSize.width()) * 4, QImage::Format_RGBA8888_Premultiplied);
    // A conversion copies the pixels out of `bytes`.
    return rgba.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage artwork(const QString &resourcePath, QSize size, qreal devicePixelRatio)
{
    // Rendering an SVG costs far more than drawing the image; the windows ask for the same
    // pictures again at every drawing. Taking a picture that the build rendered costs a fraction
    // of rendering it.
    static QHash<ArtworkKey, QImage> rendered;
    const ArtworkKey key{resourcePath, size, devicePixelRatio};
    const auto found = rendered.constFind(key);
    if (found != rendered.constEnd())
        return *found;
    QImage image = readRendered(resourcePath, size, devicePixelRatio);
    if (image.isNull())
        image = renderArtwork(resourcePath, size, devicePixelRatio);
    return *rendered.insert(key, image);
}

QCursor pointingHandCursor(qreal devicePixelRatio)
{
    constexpr QSize size{32, 32};
    constexpr QPointF fingertip{12, 1}; // the hot spot, in logical pixels
    const QImage hand = artwork(QStringLiteral(":/icons/pointing-hand.svg"), size, devicePixelRatio);
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    // Handed over in device pixels, the hot spot scaled with the picture: Qt 6.4 on X11 reads a
    // cursor's hot spot in the pixels of its picture whatever the picture's device-pixel ratio,
    // so at a ratio of 2 a hot spot of (12, 1) would land 6 logical pixels left of the fingertip.
    QPixmap picture = QPixmap::fromImage(hand);
    picture.setDevicePixelRatio(1.0);
    return QCursor(picture, nearest(fingertip.x() * devicePixelRatio), nearest(fingertip.y() * devicePixelRatio));
}

} // namespace tp
