// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// render-artwork: renders an SVG picture exactly as the program renders its artwork at run time.
// Written as bare pixels in the form artwork() reads them back (renderedArtworkBytes), so that
// the build can compile in ready to draw the pictures the windows draw; or, for an output file
// named *.png, as a PNG file, for the icon theme's sizes.
//
//   render-artwork SVG-FILE WIDTHxHEIGHT RATIO OUTPUT-FILE

#include "artwork.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>

using namespace tp;

namespace {

bool write(const QImage &image, const QString &path)
{
    if (path.endsWith(QLatin1String(".png")))
        return image.save(path, "PNG");
    QFile output(path);
    return output.open(QIODevice::WriteOnly)
           && output.write(renderedArtworkBytes(image)) == qsizetype(image.sizeInBytes()) && output.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(arguments.value(2));
    bool ratioRead = false;
    const double ratio = arguments.value(3).toDouble(&ratioRead);
    if (arguments.size() != 5 || !size.hasMatch() || !ratioRead) {
        std::fputs("usage: render-artwork SVG-FILE WIDTHxHEIGHT RATIO OUTPUT-FILE\n", stderr);
        return 2;
    }
    const QImage image = renderArtwork(arguments.at(1), QSize(size.captured(1).toInt(), size.captured(2).toInt()),
                                       ratio);
    if (image.isNull() || !write(image, arguments.at(4))) {
        std::fprintf(stderr, "render-artwork: cannot render %s to %s\n", qPrintable(arguments.at(1)),
                     qPrintable(arguments.at(4)));
        return 1;
    }
    return 0;
}
