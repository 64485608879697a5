// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "surface.h"
#include "surface_impl.h"

#include "fonts.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>

namespace tp {

using surface_detail::kScreenDpi;
using surface_detail::makeRoom;

// ---- Fonts and text -------------------------------------------------------------------------

void Surface::setFont(const FontSpec &font)
{
    font_ = font;
    const Impl::FaceKey key(font.name, font.size, font.bold, font.italic);
    auto found = d_->faces.find(key);
    if (found == d_->faces.end()) {
        const QFont qfont = makeFont(font_, d_->onPrinter() ? d_->printerDpi : kScreenDpi);
        found = d_->faces.emplace(key, Face{qfont, metricsOn(qfont), {}, {}}).first;
    }
    d_->face = &found->second;
}

void Surface::setFontName(const QString &name)
{
    changeFont(&FontSpec::name, name);
}
void Surface::setFontSize(double points)
{
    changeFont(&FontSpec::size, points);
}
void Surface::setFontBold(bool bold)
{
    changeFont(&FontSpec::bold, bold);
}
void Surface::setFontItalic(bool italic)
{
    changeFont(&FontSpec::italic, italic);
}

const QPaintDevice *Surface::measuringDevice() const
{
    if (d_->onPrinter())
        return d_->printer;
    if (!image_.isNull())
        return &image_;
    // An area on paper measures its texts as a screen image does, so that they take the same
    // places (and a printer surface without a printer draws nothing anyway).
    static const QImage screenImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    return &screenImage;
}

QFontMetricsF Surface::metricsOn(const QFont &font) const
{
    return QFontMetricsF(font, measuringDevice());
}

const QFontMetricsF &Surface::metrics() const
{
    return d_->face->metrics;
}

std::unique_ptr<QTextLayout> Surface::layOut(const QString &text) const
{
    auto layout = std::make_unique<QTextLayout>(text, d_->face->font, measuringDevice());
    QTextOption oneLine;
    oneLine.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(oneLine);
    layout->beginLayout();
    layout->createLine().setPosition(QPointF(0, 0)); // one line, its top at 0
    layout->endLayout();
    return layout;
}

// The advance of a line laid out is the font metrics' horizontal advance of its text, to the
// last bit: measuring and printing share one shaping of the text.
double Surface::textWidth(const QString &text) const
{
    Face &face = *d_->face;
    auto found = face.widths.constFind(text);
    if (found == face.widths.constEnd()) {
        auto layout = layOut(text);
        makeRoom(face.widths);
        found = face.widths.insert(text, layout->lineAt(0).horizontalAdvance());
        d_->lastMeasured = (d_->lastMeasured + 1) % d_->measured.size();
        d_->measured[d_->lastMeasured] = {&face, text, std::move(layout)};
    }
    return *found / unitsPerScaleUnit();
}

double Surface::textHeight(const QString &) const
{
    return metrics().height() / unitsPerScaleUnit();
}

const QList<QGlyphRun> &Surface::shaped(const QString &text) const
{
    Face &face = *d_->face;
    auto found = face.glyphs.constFind(text);
    if (found == face.glyphs.constEnd()) {
        const auto measured = std::find_if(d_->measured.begin(), d_->measured.end(),
                                           [&](const Impl::Measured &m) { return m.face == &face && m.text == text; });
        const std::unique_ptr<QTextLayout> layout = measured != d_->measured.end() ? std::exchange(*measured, {}).layout
                                                                                   : layOut(text);
        makeRoom(face.glyphs);
        found = face.glyphs.insert(text, layout->glyphRuns());
        // Printing on along the line moves past the text: its width comes with the layout.
        if (!face.widths.contains(text)) {
            makeRoom(face.widths);
            face.widths.insert(text, layout->lineAt(0).horizontalAdvance());
        }
    }
    return *found;
}

void Surface::drawTextHere(const QString &text)
{
    if (text.isEmpty())
        return;
    QPainter *painter = activePainter();
    if (!painter)
        return;
    const double k = unitsPerScaleUnit();
    painter->setPen(foreColor);
    // The glyph positions are relative to the top of the line, as currentY is.
    const QPointF topLeft(currentX * k, currentY * k);
    for (const QGlyphRun &run : shaped(text))
        painter->drawGlyphRun(topLeft, run);
}

void Surface::print(const QString &text)
{
    drawTextHere(text);
    endLine();
}

void Surface::printOn(const QString &text)
{
    drawTextHere(text);
    currentX += textWidth(text);
}

void Surface::endLine()
{
    currentX = 0;
    currentY += textHeight(QStringLiteral("W"));
}

} // namespace tp
