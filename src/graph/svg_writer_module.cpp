// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt Svg's generator behind a plain C entry point, built as a module of its own that the program
// loads the first time it saves an SVG file: starting the program never loads Qt Svg.

#include <QPaintDevice>
#include <QSvgGenerator>

namespace tp {

// A vector paint device that writes `size` pixels of drawing as SVG into `output` once its
// painter ends. The caller deletes it.
extern "C" Q_DECL_EXPORT QPaintDevice *tpNewSvgGenerator(QIODevice *output, QSize size, const QString &title)
{
    auto *svg = new QSvgGenerator;
    svg->setOutputDevice(output);
    svg->setSize(size);
    svg->setViewBox(QRect(QPoint(0, 0), size));
    svg->setResolution(96);
    svg->setTitle(title);
    return svg;
}

} // namespace tp
