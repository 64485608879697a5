// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a surface keeps behind its interface, shared by its drawing and its text code.

#include "surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

namespace tp {

namespace surface_detail {

inline constexpr double kScreenDpi = 96.0;
// Texts remembered per font before the memory is cleared (a card wraps its paragraph by
// measuring every word sequence, which need not stay).
inline constexpr qsizetype kRememberedTexts = 2000;

// Forgets the texts remembered once there are too many of them.
template <typename Value>
inline void makeRoom(QHash<QString, Value> &remembered)
{
    if (remembered.size() >= kRememberedTexts)
        remembered.clear();
}

} // namespace surface_detail

// A font with its metrics, and the texts already shaped in it. Shaping a text costs more than
// drawing its glyphs, and the windows draw the same texts again at every redrawing (the cells
// for each colouring mode, the card for each element).
struct Surface::Face {
    QFont font;
    QFontMetricsF metrics;
    QHash<QString, double> widths;
    QHash<QString, QList<QGlyphRun>> glyphs;
};

struct Surface::Impl {
    QPaintDevice *printer = nullptr;    // the device of a printer surface
    QPagedPaintDevice *pages = nullptr; // the same, when it can start new pages
    QPainter painter;                   // of an image or a printer surface
    // An area laid on paper draws through the paper's painter, in screen pixels each
    // `areaRatio` printer pixels large.
    QPainter *paperPainter = nullptr;
    QSizeF areaSize;
    double areaRatio = 1.0;
    QColor background;
    double printerDpi = surface_detail::kScreenDpi;
    ScaleMode scale = ScaleMode::Pixels;
    // Fonts met so far, kept with their metrics: a new QFont costs a font-database look-up at
    // its first use, and a cell changes font three times per drawing.
    using FaceKey = std::tuple<QString, double, bool, bool>;
    std::map<FaceKey, Face> faces;
    Face *face = nullptr;
    // The layouts of the two texts last measured, until they are printed: a text is mostly
    // measured to be placed and printed right after, and a line being filled is printed once the
    // next word has been found not to fit.
    struct Measured {
        const Face *face = nullptr;
        QString text;
        std::unique_ptr<QTextLayout> layout;
    };
    std::array<Measured, 2> measured;
    std::size_t lastMeasured = 0;

    // Whole circles on whole pixels, each drawn once for its radius and colours on a transparent
    // stamp and then copied: the midpoint algorithm hands out its spans a few at a time, several
    // thousand instructions for a small circle, and copying its stamp costs a fraction of that.
    using StampKey = std::tuple<int, QRgb, std::optional<QRgb>>;
    std::map<StampKey, QImage> circleStamps;
    bool canStamp(double radius) const;
    const QImage &circleStamp(int radius, QColor colour, std::optional<QColor> inside);

    bool onPrinter() const { return printer != nullptr; }
    bool onPaper() const { return !areaSize.isEmpty(); }
};

} // namespace tp
