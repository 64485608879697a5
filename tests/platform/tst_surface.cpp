// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface, probed pixel by pixel on a white 39 × 47 image (the size of a cell).

#include "fonts.h"
#include "surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace tp;

namespace {

const QColor kWhite(255, 255, 255);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QSize kCell(39, 47);

QColor pixel(const Surface &surface, int x, int y)
{
    return surface.image().pixelColor(x, y);
}

// Every pixel of `image` whose colour is `colour`, as a set of points.
QList<QPoint> pixelsOf(const QImage &image, QColor colour)
{
    QList<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                found.append(QPoint(x, y));
    return found;
}

// The rows that hold anything but white, as [first, last].
std::pair<int, int> inkedRows(const QImage &image)
{
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != kWhite) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

} // namespace

class SurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void boxCoversBothCorners_data();
    void boxCoversBothCorners();
    void boxFilledBySolidFillStyle();
    void filledBoxIsClippedAtTheEdge();
    void onePixelBoxes();
    void coordinatesRoundHalfToEven();
    void lineLeavesOutItsLastPoint_data();
    void lineLeavesOutItsLastPoint();
    void linePixelsNearestTheIdealLine();
    void lineToAndPSetMoveTheCurrentPosition();
    void wholeCircleOnWholePixels_data();
    void wholeCircleOnWholePixels();
    void wholeCirclesAsTheEngineDrawsTheirSquare_data();
    void wholeCirclesAsTheEngineDrawsTheirSquare();
    void pieSectorRunsCounterclockwiseFromThreeOClock();
    void wrappedPieOfOnePixelIsTheWholeDisc();
    void tinySectorStaysAHairline();
    void arcWithoutRadiiIsNotFilled();
    void printMovesTheCurrentPosition();
    void textHangsBelowCurrentY();
    void textWidthIsTheFontAdvance_data();
    void textWidthIsTheFontAdvance();
    void fontPixelSizes_data();
    void fontPixelSizes();
    void fontFamilies_data();
    void fontFamilies();
    void clsClearsAndGoesHome();
    void imageTakenEarlierKeepsItsContent();
    void paintPictureAtItsLogicalSize();
    void highDensityKeepsLogicalGeometry();
    void twipsOnAnImage();
    void printerPageKeepsPhysicalSizes();
    void areaOnPaperDrawsAtThePrintersResolution();
    void printerDocumentIsWritten();
};

void SurfaceTest::boxCoversBothCorners_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("top left to bottom right") << QPoint(3, 4) << QPoint(20, 30);
    QTest::newRow("bottom right to top left") << QPoint(20, 30) << QPoint(3, 4);
    QTest::newRow("top right to bottom left") << QPoint(20, 4) << QPoint(3, 30);
}

void SurfaceTest::boxCoversBothCorners()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    Surface surface(kCell);
    surface.box(from.x(), from.y(), to.x(), to.y(), kRed);

    for (const QPoint corner : {QPoint(3, 4), QPoint(20, 4), QPoint(3, 30), QPoint(20, 30)})
        QCOMPARE(pixel(surface, corner.x(), corner.y()), kRed);
    // Nothing beyond the corners, and a transparent box is not filled.
    for (const QPoint outside : {QPoint(2, 4), QPoint(3, 3), QPoint(21, 30), QPoint(20, 31), QPoint(10, 15)})
        QCOMPARE(pixel(surface, outside.x(), outside.y()), kWhite);
    QCOMPARE(pixelsOf(surface.image(), kRed).size(), 2 * 18 + 2 * 25);
}

void SurfaceTest::boxFilledBySolidFillStyle()
{
    Surface surface(kCell);
    surface.fillStyle = Surface::FillStyle::Solid;
    surface.fillColor = kBlue;
    surface.box(3, 4, 20, 30, kRed);
    QCOMPARE(pixel(surface, 10, 15), kBlue);
    QCOMPARE(pixel(surface, 4, 5), kBlue);
    QCOMPARE(pixel(surface, 3, 15), kRed);
    QCOMPARE(pixel(surface, 20, 30), kRed);
    QCOMPARE(pixel(surface, 21, 31), kWhite);
}

void SurfaceTest::filledBoxIsClippedAtTheEdge()
{
    Surface surface(kCell);
    surface.filledBox(0, 0, 41, 49, kRed);
    QCOMPARE(pixelsOf(surface.image(), kRed).size(), kCell.width() * kCell.height());
}

void SurfaceTest::onePixelBoxes()
{
    Surface surface(kCell);
    surface.box(5, 6, 5, 6, kRed);
    surface.filledBox(10, 11, 10, 11, kBlue);
    QCOMPARE(pixelsOf(surface.image(), kRed), QList<QPoint>{QPoint(5, 6)});
    QCOMPARE(pixelsOf(surface.image(), kBlue), QList<QPoint>{QPoint(10, 11)});
}

void SurfaceTest::coordinatesRoundHalfToEven()
{
    Surface surface(kCell);
    surface.filledBox(2.5, 2.5, 2.5, 2.5, kRed);  // 2.5 → 2
    surface.filledBox(3.5, 6.5, 3.5, 6.5, kBlue); // 3.5 → 4, 6.5 → 6
    QCOMPARE(pixelsOf(surface.image(), kRed), QList<QPoint>{QPoint(2, 2)});
    QCOMPARE(pixelsOf(surface.image(), kBlue), QList<QPoint>{QPoint(4, 6)});
}

void SurfaceTest::lineLeavesOutItsLastPoint_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("pixelCount");
    QTest::newRow("horizontal") << QPoint(2, 5) << QPoint(30, 5) << 28;
    QTest::newRow("horizontal, leftwards") << QPoint(30, 5) << QPoint(2, 5) << 28;
    QTest::newRow("key line of the sample cell: 18 pixels") << QPoint(10, 20) << QPoint(28, 20) << 18;
    QTest::newRow("tick of the radius legend: 3 pixels") << QPoint(20, 36) << QPoint(20, 39) << 3;
    QTest::newRow("vertical, upwards") << QPoint(7, 40) << QPoint(7, 3) << 37;
    QTest::newRow("diagonal") << QPoint(3, 3) << QPoint(20, 20) << 17;
    QTest::newRow("steep, backwards") << QPoint(20, 40) << QPoint(14, 10) << 30;
    QTest::newRow("one pixel long") << QPoint(12, 12) << QPoint(13, 12) << 1;
    QTest::newRow("a point to itself: nothing") << QPoint(12, 12) << QPoint(12, 12) << 0;
}

void SurfaceTest::lineLeavesOutItsLastPoint()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, pixelCount);
    Surface surface(kCell);
    surface.line(from.x(), from.y(), to.x(), to.y(), kRed);
    const QList<QPoint> drawn = pixelsOf(surface.image(), kRed);
    QCOMPARE(drawn.size(), pixelCount);
    QCOMPARE(drawn.contains(from), pixelCount > 0);
    QVERIFY(!drawn.contains(to));
}

void SurfaceTest::linePixelsNearestTheIdealLine()
{
    // Half a row per column: at x = 1, 3, 5 and 7 the ideal line runs halfway between two rows,
    // and the pixel goes to the even one.
    Surface surface(kCell);
    surface.line(0, 0, 8, 4, kRed);
    const QList<QPoint> expected{QPoint(0, 0), QPoint(1, 0), QPoint(2, 1), QPoint(3, 2),
                                 QPoint(4, 2), QPoint(5, 2), QPoint(6, 3), QPoint(7, 4)};
    QList<QPoint> drawn = pixelsOf(surface.image(), kRed);
    std::sort(drawn.begin(), drawn.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
    QCOMPARE(drawn, expected);
}

void SurfaceTest::lineToAndPSetMoveTheCurrentPosition()
{
    Surface surface(kCell);
    surface.setPixel(4, 5, kBlue);
    QCOMPARE(QPointF(surface.currentX, surface.currentY), QPointF(4, 5));
    QCOMPARE(pixelsOf(surface.image(), kBlue), QList<QPoint>{QPoint(4, 5)});

    surface.lineTo(20, 5, kRed);
    surface.lineTo(20, 30, kRed);
    QCOMPARE(QPointF(surface.currentX, surface.currentY), QPointF(20, 30));
    QCOMPARE(pixel(surface, 5, 5), kRed); // the polyline starts next to the point it joins
    QCOMPARE(pixel(surface, 20, 5), kRed);
    QCOMPARE(pixel(surface, 20, 30), kRed);
    QCOMPARE(pixel(surface, 20, 31), kWhite);
}

void SurfaceTest::wholeCircleOnWholePixels_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("pixels"); // the radius in whole pixels
    QTest::addColumn<bool>("filled");
    QTest::newRow("iron's outer disc") << 55 * 0.117 << 6 << true;
    QTest::newRow("half to even, down") << 6.5 << 6 << true;
    QTest::newRow("half to even, up") << 7.5 << 8 << true;
    QTest::newRow("outline only") << 10.2 << 10 << false;
}

void SurfaceTest::wholeCircleOnWholePixels()
{
    // A whole circle is symmetric about its centre pixel: its outline passes through the pixels
    // at its rounded radius on both axes, in both directions.
    QFETCH(double, radius);
    QFETCH(int, pixels);
    QFETCH(bool, filled);
    Surface surface(QSize(40, 40));
    surface.fillStyle = filled ? Surface::FillStyle::Solid : Surface::FillStyle::Transparent;
    surface.fillColor = kRed;
    surface.circle(20, 20, radius, kBlue);

    for (const QPoint direction : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const QPoint onOutline = QPoint(20, 20) + pixels * direction;
        QCOMPARE(pixel(surface, onOutline.x(), onOutline.y()), kBlue);
        const QPoint beyond = onOutline + direction;
        QCOMPARE(pixel(surface, beyond.x(), beyond.y()), kWhite);
        const QPoint within = onOutline - 2 * direction;
        QCOMPARE(pixel(surface, within.x(), within.y()), filled ? kRed : kWhite);
    }
}

void SurfaceTest::wholeCirclesAsTheEngineDrawsTheirSquare_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QPoint>("centre");
    QTest::newRow("filled") << true << QPoint(100, 100);
    QTest::newRow("outline only") << false << QPoint(100, 100);
    QTest::newRow("over the top left corner") << true << QPoint(3, 2);
    QTest::newRow("over the bottom right corner") << true << QPoint(196, 197);
    QTest::newRow("outline over the right edge") << false << QPoint(198, 60);
}

// Whatever way a whole circle is put on the image (copied from a stamp of its radius and colours,
// or drawn, for dots and large circles), its pixels are those the engine's midpoint algorithm
// gives its square, clipped at the image's edges, in opaque and translucent colours alike. Each
// radius is drawn in several colours, twice, on one surface, so that stamps already made are used
// again.
void SurfaceTest::wholeCirclesAsTheEngineDrawsTheirSquare()
{
    QFETCH(bool, filled);
    QFETCH(QPoint, centre);
    const QSize size(200, 200);
    Surface surface(size);
    surface.fillStyle = filled ? Surface::FillStyle::Solid : Surface::FillStyle::Transparent;
    const QList<std::pair<QColor, QColor>> colours{{kBlue, kRed},
                                                   {kRed, kBlue},
                                                   {kBlue, kBlue},
                                                   {QColor(0, 0, 255, 128), kRed},
                                                   {QColor(0, 0, 255, 100), QColor(255, 0, 0, 77)}};
    for (int pass = 0; pass < 2; ++pass) {
        for (int radius = 0; radius <= 70; ++radius) {
            for (const auto &[outline, inside] : colours) {
                surface.clear();
                surface.fillColor = inside;
                surface.circle(centre.x(), centre.y(), radius, outline);

                QImage expected(size, QImage::Format_ARGB32_Premultiplied);
                expected.fill(kWhite);
                QPainter painter(&expected);
                painter.setPen(QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
                painter.setBrush(filled ? QBrush(inside) : QBrush(Qt::NoBrush));
                painter.drawEllipse(QRectF(centre - QPoint(radius, radius), QSizeF(2 * radius, 2 * radius)));
                painter.end();
                QVERIFY2(surface.image() == expected,
                         qPrintable(QStringLiteral("radius %1, outline %2, inside %3")
                                        .arg(radius)
                                        .arg(outline.name(QColor::HexArgb), inside.name(QColor::HexArgb))));
            }
        }
    }
}

void SurfaceTest::pieSectorRunsCounterclockwiseFromThreeOClock()
{
    // A slice from 5.9156 to 6.28 radians, counterclockwise: on screen, just below 3 o'clock.
    Surface surface(QSize(60, 60));
    surface.fillStyle = Surface::FillStyle::Solid;
    surface.fillColor = kRed;
    surface.circle(30, 30, 20, kBlue, 0.3676 - 6.28, 0 - 6.28);

    QCOMPARE(pixel(surface, 45, 33), kRed);   // below 3 o'clock, inside the slice
    QCOMPARE(pixel(surface, 45, 27), kWhite); // above 3 o'clock
    QCOMPARE(pixel(surface, 15, 30), kWhite); // 9 o'clock
    QCOMPARE(pixel(surface, 30, 45), kWhite); // 6 o'clock
    QCOMPARE(pixel(surface, 40, 30), kBlue);  // the radius to 3 o'clock
    QCOMPARE(pixel(surface, 30, 30), kBlue);  // the centre, where the radii meet
}

void SurfaceTest::wrappedPieOfOnePixelIsTheWholeDisc()
{
    Surface surface(QSize(60, 60));
    surface.fillStyle = Surface::FillStyle::Solid;
    surface.fillColor = kRed;
    surface.circle(30, 30, 20, kBlue, -6.28, -0.001);

    for (const QPoint inside : {QPoint(15, 30), QPoint(30, 15), QPoint(30, 45), QPoint(40, 25), QPoint(40, 35)})
        QCOMPARE(pixel(surface, inside.x(), inside.y()), kRed);
    QCOMPARE(pixel(surface, 40, 30), kBlue); // one radius, to 3 o'clock
    QCOMPARE(pixel(surface, 20, 30), kRed);  // and none to 9 o'clock
    QCOMPARE(pixel(surface, 10, 30), kBlue); // the outline all around
    QCOMPARE(pixel(surface, 30, 10), kBlue);
    QCOMPARE(pixel(surface, 5, 30), kWhite);
}

void SurfaceTest::tinySectorStaysAHairline()
{
    Surface surface(QSize(60, 60));
    surface.fillStyle = Surface::FillStyle::Solid;
    surface.fillColor = kRed;
    surface.circle(30, 30, 20, kBlue, -0.001, -0.0011);

    QVERIFY(pixelsOf(surface.image(), kRed).isEmpty());
    QCOMPARE(pixel(surface, 40, 30), kBlue);
    QCOMPARE(pixel(surface, 20, 30), kWhite);
    QCOMPARE(pixel(surface, 30, 10), kWhite);
}

void SurfaceTest::arcWithoutRadiiIsNotFilled()
{
    // Quarter arc from 12 o'clock to 9 o'clock: upper left only, no radius, nothing filled.
    Surface surface(QSize(60, 60));
    surface.fillStyle = Surface::FillStyle::Solid;
    surface.fillColor = kRed;
    surface.circle(30, 30, 20, kBlue, 1.5708, 3.1416);

    QVERIFY(pixelsOf(surface.image(), kRed).isEmpty());
    QCOMPARE(pixel(surface, 30, 10), kBlue);
    QCOMPARE(pixel(surface, 10, 30), kBlue);
    QCOMPARE(pixel(surface, 50, 30), kWhite);
    QCOMPARE(pixel(surface, 30, 50), kWhite);
    QCOMPARE(pixel(surface, 20, 30), kWhite);
}

void SurfaceTest::printMovesTheCurrentPosition()
{
    Surface surface(QSize(200, 100));
    surface.setFont({QStringLiteral("Arial"), 10, false, false});
    const double height = surface.textHeight(QStringLiteral("W"));
    const double width = surface.textWidth(QStringLiteral("Masse "));
    QVERIFY(height > 10 && height < 20);
    QVERIFY(width > 20 && width < 60);

    surface.currentX = 7.5;
    surface.currentY = 3.25;
    surface.printOn(QStringLiteral("Masse "));
    QCOMPARE(surface.currentX, 7.5 + width);
    QCOMPARE(surface.currentY, 3.25);

    surface.print(QStringLiteral("molaire"));
    QCOMPARE(surface.currentX, 0.0);
    QCOMPARE(surface.currentY, 3.25 + height);

    surface.endLine();
    QCOMPARE(surface.currentY, 3.25 + 2 * height);
}

void SurfaceTest::textHangsBelowCurrentY()
{
    Surface surface(QSize(100, 60));
    surface.setFont({QStringLiteral("Arial"), 12, true, false});
    surface.foreColor = kBlue;
    surface.currentX = 10;
    surface.currentY = 20;
    surface.print(QStringLiteral("Hg"));

    const auto [first, last] = inkedRows(surface.image());
    QVERIFY2(first >= 20 && first <= 24, qPrintable(QString::number(first)));
    QVERIFY2(last < 20 + surface.textHeight(QStringLiteral("W")), qPrintable(QString::number(last)));
    // Drawn in ForeColor (antialiased edges aside).
    bool blue = false;
    const QImage image = surface.image();
    for (int y = first; y <= last && !blue; ++y)
        for (int x = 0; x < image.width() && !blue; ++x)
            blue = image.pixelColor(x, y) == kBlue;
    QVERIFY(blue);
}

void SurfaceTest::textWidthIsTheFontAdvance_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("word") << QStringLiteral("Hydrogène");
    QTest::newRow("blanks at both ends") << QStringLiteral("   État physique dans les CNTP   ");
    QTest::newRow("kerned pair") << QStringLiteral("AV Ta");
    QTest::newRow("digits and separators") << QStringLiteral(" 1 535,07 ");
}

void SurfaceTest::textWidthIsTheFontAdvance()
{
    // Measured first (its layout kept for the printing), printed first (measured from the
    // printing's layout) or printed alone: the same advance, the same pixels.
    QFETCH(QString, text);
    const FontSpec font{QStringLiteral("Arial"), 10, false, true};
    Surface measuredFirst(QSize(300, 20));
    Surface printedFirst(QSize(300, 20));
    Surface printedAlone(QSize(300, 20));
    for (Surface *surface : {&measuredFirst, &printedFirst, &printedAlone}) {
        surface->setFont(font);
        surface->currentX = 2.25;
    }
    const double advance = QFontMetricsF(makeFont(font), &measuredFirst.image()).horizontalAdvance(text);
    QCOMPARE(measuredFirst.textWidth(text), advance);
    measuredFirst.printOn(text);
    printedFirst.printOn(text);
    QCOMPARE(printedFirst.currentX, 2.25 + advance);
    QCOMPARE(printedFirst.textWidth(text), advance);
    printedAlone.print(text);
    QCOMPARE(measuredFirst.image(), printedAlone.image());
    QCOMPARE(printedFirst.image(), printedAlone.image());
}

void SurfaceTest::fontPixelSizes_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("pixels");
    QTest::newRow("8 pt") << 8.0 << 96.0 << 11;
    QTest::newRow("8.25 pt") << 8.25 << 96.0 << 11;
    QTest::newRow("9.75 pt") << 9.75 << 96.0 << 13;
    QTest::newRow("10 pt") << 10.0 << 96.0 << 13;
    QTest::newRow("12 pt") << 12.0 << 96.0 << 16;
    QTest::newRow("36 pt") << 36.0 << 96.0 << 48;
    QTest::newRow("10 pt at 600 dpi") << 10.0 << 600.0 << 83;
}

void SurfaceTest::fontPixelSizes()
{
    QFETCH(double, points);
    QFETCH(double, dpi);
    QFETCH(int, pixels);
    const QFont font = makeFont({QStringLiteral("Arial"), points, true, true}, dpi);
    QCOMPARE(font.pixelSize(), pixels);
    QVERIFY(font.bold());
    QVERIFY(font.italic());
}

void SurfaceTest::fontFamilies_data()
{
    // The test fonts are Liberation only, so Arial is not installed here.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
    QTest::newRow("MS Serif") << "MS Serif"
                              << "Liberation Serif";
    QTest::newRow("other names unchanged") << "Liberation Mono"
                                           << "Liberation Mono";
}

void SurfaceTest::fontFamilies()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QCOMPARE(resolveFontFamily(name), family);
    QCOMPARE(QFontInfo(makeFont({name, 10, false, false})).family(), family);
}

void SurfaceTest::clsClearsAndGoesHome()
{
    Surface surface(kCell, kBlue);
    surface.filledBox(0, 0, 10, 10, kRed);
    surface.currentX = 12;
    surface.currentY = 30;
    surface.clear();
    QCOMPARE(pixelsOf(surface.image(), kBlue).size(), kCell.width() * kCell.height());
    QCOMPARE(QPointF(surface.currentX, surface.currentY), QPointF(0, 0));
}

void SurfaceTest::imageTakenEarlierKeepsItsContent()
{
    // The cells hand their drawing out as a picture and are then drawn again for the next mode.
    Surface surface(kCell);
    surface.filledBox(0, 0, 5, 5, kRed);
    const QImage before = surface.image();
    surface.clear();
    surface.filledBox(0, 0, 5, 5, kBlue);
    QCOMPARE(before.pixelColor(2, 2), kRed);
    QCOMPARE(pixel(surface, 2, 2), kBlue);
}

void SurfaceTest::paintPictureAtItsLogicalSize()
{
    QImage picture(3, 2, QImage::Format_ARGB32_Premultiplied);
    picture.fill(kRed);
    QImage dense(6, 4, QImage::Format_ARGB32_Premultiplied);
    dense.fill(kBlue);
    dense.setDevicePixelRatio(2);

    Surface surface(kCell);
    surface.drawPicture(picture, 5, 6);
    surface.drawPicture(dense, 20, 30);
    surface.drawPicture(QImage(), 0, 0); // a missing picture is skipped

    const QList<QPoint> red = pixelsOf(surface.image(), kRed);
    QCOMPARE(red.size(), 6);
    QVERIFY(red.contains(QPoint(5, 6)) && red.contains(QPoint(7, 7)));
    const QList<QPoint> blue = pixelsOf(surface.image(), kBlue);
    QCOMPARE(blue.size(), 6);
    QVERIFY(blue.contains(QPoint(20, 30)) && blue.contains(QPoint(22, 31)));
}

void SurfaceTest::highDensityKeepsLogicalGeometry()
{
    Surface dense(kCell, kWhite, 2.0);
    const QImage &image = dense.image();
    QCOMPARE(image.size(), kCell * 2);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(dense.scaleWidth(), 39.0);
    QCOMPARE(dense.scaleHeight(), 47.0);

    // A box from (2, 3) to (4, 5) covers device pixels 4..9 × 6..11.
    dense.filledBox(2, 3, 4, 5, kRed);
    QCOMPARE(pixelsOf(dense.image(), kRed).size(), 6 * 6);
    QCOMPARE(dense.image().pixelColor(4, 6), kRed);
    QCOMPARE(dense.image().pixelColor(9, 11), kRed);

    // A one-pixel line lies on whole device pixels: two device rows, its last point left out.
    dense.line(10, 20, 15, 20, kBlue);
    const QList<QPoint> line = pixelsOf(dense.image(), kBlue);
    QCOMPARE(line.size(), 2 * 10);
    QVERIFY(line.contains(QPoint(20, 40)) && line.contains(QPoint(29, 41)));

    Surface plain(kCell);
    plain.setFont({QStringLiteral("Arial"), 10, false, false});
    dense.setFont({QStringLiteral("Arial"), 10, false, false});
    QCOMPARE(dense.textHeight(QStringLiteral("W")), plain.textHeight(QStringLiteral("W")));
    QVERIFY(qAbs(dense.textWidth(QStringLiteral("Hydrogène")) - plain.textWidth(QStringLiteral("Hydrogène"))) < 1.5);
}

void SurfaceTest::twipsOnAnImage()
{
    Surface surface(kCell);
    surface.setScaleMode(Surface::ScaleMode::Twips);
    QCOMPARE(surface.scaleWidth(), 39.0 * 15);
    QCOMPARE(surface.twipsPerPixelX(), 15.0);
    surface.filledBox(150, 300, 150, 300, kRed);
    QCOMPARE(pixelsOf(surface.image(), kRed), QList<QPoint>{QPoint(10, 20)});
}

void SurfaceTest::printerPageKeepsPhysicalSizes()
{
    // A 600-dpi page: a screen pixel is 6.25 printer pixels, a twip 600/1440 of one.
    QImage page(1200, 900, QImage::Format_ARGB32_Premultiplied);
    page.fill(kWhite);
    page.setDotsPerMeterX(qRound(600 / 0.0254));
    page.setDotsPerMeterY(qRound(600 / 0.0254));
    QImage picture(4, 2, QImage::Format_ARGB32_Premultiplied);
    picture.fill(kRed);

    Surface printer(&page);
    QCOMPARE(printer.devicePixelsPerScreenPixel(), 6.25);
    QCOMPARE(printer.twipsPerPixelX(), 2.4);
    QCOMPARE(printer.scaleWidth(), 1200.0);
    printer.setFont({QStringLiteral("Arial"), 10, false, false});
    const double printedHeight = printer.textHeight(QStringLiteral("W"));
    printer.drawPicture(picture, 100.5, 200);
    printer.filledBox(600, 600, 600, 600, kBlue); // one printer pixel
    printer.setScaleMode(Surface::ScaleMode::Twips);
    QCOMPARE(printer.scaleHeight(), 900 * 2.4);
    printer.endDocument();

    Surface screen(kCell);
    screen.setFont({QStringLiteral("Arial"), 10, false, false});
    const double ratio = printedHeight / screen.textHeight(QStringLiteral("W"));
    QVERIFY2(ratio > 5.5 && ratio < 7.0, qPrintable(QString::number(ratio)));

    const QList<QPoint> red = pixelsOf(page, kRed);
    QVERIFY2(qAbs(red.size() - 25 * 12.5) < 40, qPrintable(QString::number(red.size())));
    QVERIFY(red.contains(QPoint(101, 200)) && red.contains(QPoint(124, 211)));
    QCOMPARE(pixelsOf(page, kBlue), QList<QPoint>{QPoint(600, 600)});
}

// An area of a 600-dpi page laid out in screen pixels: each screen pixel is a block of 6.25
// printer pixels, texts measure as on screen, and nothing reaches past the area.
void SurfaceTest::areaOnPaperDrawsAtThePrintersResolution()
{
    QImage page(1200, 900, QImage::Format_ARGB32_Premultiplied);
    page.fill(kWhite);
    page.setDotsPerMeterX(qRound(600 / 0.0254));
    page.setDotsPerMeterY(qRound(600 / 0.0254));
    {
        Surface paper(&page);
        Surface area(paper, 100, 200, kCell);
        QCOMPARE(area.scaleWidth(), 39.0);
        QCOMPARE(area.devicePixelRatio(), 6.25);
        QCOMPARE(area.twipsPerPixelX(), 15.0);
        QVERIFY(area.image().isNull());

        Surface screen(kCell);
        for (Surface *s : {&area, &screen})
            s->setFont({QStringLiteral("Arial"), 10, false, false});
        QCOMPARE(area.textWidth(QStringLiteral("Hydrogène")), screen.textWidth(QStringLiteral("Hydrogène")));
        QCOMPARE(area.textHeight(QStringLiteral("W")), screen.textHeight(QStringLiteral("W")));

        area.filledBox(2, 3, 2, 3, kRed);      // one screen pixel
        area.line(0, 40, 18, 40, kBlue);       // 18 screen pixels
        area.filledBox(30, 44, 60, 60, kBlue); // cut at the area's right and bottom edges
    }
    const auto bounds = [](const QList<QPoint> &pixels) {
        QRect box;
        for (const QPoint p : pixels)
            box |= QRect(p, QSize(1, 1));
        return box;
    };
    const QList<QPoint> red = pixelsOf(page, kRed);
    QCOMPARE(red.size(), 6 * 6);
    QCOMPARE(bounds(red), QRect(QPoint(113, 219), QSize(6, 6)));
    // Rows 450..455 hold the line, 112.5 printer pixels long; rows 475 on, the box cut at the
    // area's edges, 343.75 and 493.75.
    QCOMPARE(bounds(pixelsOf(page, kBlue)), QRect(QPoint(100, 450), QPoint(343, 493)));
    int line = 0;
    for (int x = 0; x < page.width(); ++x)
        line += page.pixelColor(x, 452) == kBlue ? 1 : 0;
    QVERIFY2(qAbs(line - 112.5) <= 0.5, qPrintable(QString::number(line)));
}

void SurfaceTest::printerDocumentIsWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter writer(path);
        writer.setResolution(600);
        Surface printer(&writer);
        QCOMPARE(printer.devicePixelsPerScreenPixel(), 6.25);
        QVERIFY(printer.scaleWidth() > 4000); // an A4 or Letter page, less its margins
        printer.setFont({QStringLiteral("Arial"), 26, false, false});
        printer.currentY = printer.scaleHeight() / 10;
        printer.print(QStringLiteral("Classification des éléments"));
        printer.line(0, 0, 1000, 1000, Qt::black);
        printer.endDocument();
    }
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(pdf.size() > 1000);
}

QTEST_MAIN(SurfaceTest)
#include "tst_surface.moc"
