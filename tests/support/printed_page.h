// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Pages of the printouts as images, and what tells whether a drawing was printed as on screen:
// the colours of its flat areas, and the width of the antialiased fringes of its texts.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QProcess>
#include <QRect>
#include <QString>
#include <cmath>
#include <cstdlib>

namespace tp {

// A white page of `size` printer pixels standing for a printer of `dpi` dots per inch.
inline QImage blankPage(QSize size, int dpi)
{
    QImage page(size, QImage::Format_RGB32);
    page.fill(Qt::white);
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    page.setDotsPerMeterX(dotsPerMeter);
    page.setDotsPerMeterY(dotsPerMeter);
    return page;
}

// Compares a drawing made on a screen at ratio 1 with its print on `page`, where screen pixel
// (0, 0) begins at `origin` and each screen pixel is `scale` printer pixels: every pixel of a
// flat area (the pixels within two of it share its colour) must be printed in exactly its colour
// at the middle of its block. The margin leaves out the edges of texts, whose glyphs the printer
// shapes from their outlines at its own size. Returns the first difference found, or an empty
// text.
inline QString flatColourDifference(const QImage &page, QPointF origin, double scale, const QImage &screen)
{
    constexpr int margin = 2;
    for (int y = margin; y + margin < screen.height(); ++y) {
        for (int x = margin; x + margin < screen.width(); ++x) {
            const QRgb colour = screen.pixel(x, y);
            bool flat = true;
            for (int dy = -margin; dy <= margin && flat; ++dy)
                for (int dx = -margin; dx <= margin && flat; ++dx)
                    flat = screen.pixel(x + dx, y + dy) == colour;
            if (!flat)
                continue;
            const QPoint printed(int(std::floor(origin.x() + (x + 0.5) * scale)),
                                 int(std::floor(origin.y() + (y + 0.5) * scale)));
            if (page.pixel(printed) != colour)
                return QStringLiteral("screen pixel (%1, %2) is %3, printed %4 at (%5, %6)")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(colour).name(), QColor(page.pixel(printed)).name())
                    .arg(printed.x())
                    .arg(printed.y());
        }
    }
    return {};
}

// The mean width, in pixels, of the antialiased fringes of text in `area` of `page`: along each
// row, the runs of pixels that are neither near `ink` nor near `background` and lie between the
// two. A text drawn at the page's resolution has fringes about one pixel wide; a screen bitmap
// enlarged k times has fringes of k pixels or more.
inline double meanFringe(const QImage &page, const QRect &area, QColor ink, QColor background)
{
    const auto near = [](QRgb pixel, QColor target) {
        return std::abs(qRed(pixel) - target.red()) <= 40 && std::abs(qGreen(pixel) - target.green()) <= 40
               && std::abs(qBlue(pixel) - target.blue()) <= 40;
    };
    enum Kind { Ink, Background, Between };
    int runs = 0, widths = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        Kind before = Between;
        int run = 0;
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            const Kind kind = near(pixel, ink) ? Ink : near(pixel, background) ? Background : Between;
            if (kind == Between) {
                ++run;
                continue;
            }
            if (run > 0 && before != Between && before != kind) {
                ++runs;
                widths += run;
            }
            before = kind;
            run = 0;
        }
    }
    return runs > 0 ? double(widths) / runs : 0.0;
}

// The images that `pdfimages -list` (poppler-utils, found at `pdfimages`) lists in a PDF file,
// one line each: "page num type width height color comp bpc enc interp ...".
inline QStringList pdfImages(const QString &pdfimages, const QString &file)
{
    QProcess list;
    list.start(pdfimages, {QStringLiteral("-list"), file});
    list.waitForFinished(20000);
    QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(2); // after the heading and its underline
}

} // namespace tp
