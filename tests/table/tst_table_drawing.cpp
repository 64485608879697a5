// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's drawings probed as pixels: the background and the key of the sample cell,
// the texts of an element cell, the atomic-radius sphere, and the drawings at a device-pixel
// ratio of 2.

#include "artwork.h"
#include "backdrop.h"
#include "catalogue.h"
#include "colouring.h"
#include "surface.h"

#include <QPainter>
#include <QTest>

using namespace tp;

namespace {

const QColor kWhite(255, 255, 255);

QColor pixelAt(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

QImage drawCell(int z, ColouringMode mode, qreal ratio = 1.0)
{
    Surface cell(QSize(39, 47), Qt::white, ratio);
    // A text colour left by some drawing before, which none of the cell's own may take.
    cell.foreColor = QColor(0, 160, 0);
    const Element &element = catalogue::element(z);
    drawCellMark(cell, element, describe(mode), artwork(QString::fromLatin1(kTrefoilResource), QSize(17, 17), ratio));
    drawCellTexts(cell, element, describe(mode));
    return cell.image();
}

// The leftmost column holding a pixel of the name's colour in the name's band of a cell.
int nameLeftEdge(const QImage &cell)
{
    for (int x = 0; x < cell.width(); ++x) {
        for (int y = 36; y < cell.height(); ++y) {
            const QColor c = cell.pixelColor(x, y);
            if (c.red() > c.green() + 40 && c.red() > c.blue() + 40)
                return x;
        }
    }
    return -1;
}

} // namespace

class TableDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void background_data();
    void background();
    void sampleKey_data();
    void sampleKey();
    void backdropPaintsAsOnePicture_data();
    void backdropPaintsAsOnePicture();
    void symbolLeftOutOnlyInRadiusMode_data();
    void symbolLeftOutOnlyInRadiusMode();
    void nameCentredOrFromTheLeftEdge_data();
    void nameCentredOrFromTheLeftEdge();
    void sphereOutlineInTheNamesColour();
    void cachedSpheresAreTheDrawnOnes_data();
    void cachedSpheresAreTheDrawnOnes();
    void drawingsAtRatioTwo();
};

void TableDrawingTest::background_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("top") << 400 << 0 << QColor(255, 255, 255);
    QTest::newRow("y = 50") << 400 << 50 << QColor(250, 250, 249);
    QTest::newRow("y = 180, halves to even") << 400 << 180 << QColor(238, 238, 232);
    QTest::newRow("y = 300") << 400 << 300 << QColor(228, 228, 218);
    QTest::newRow("last line") << 400 << 600 << QColor(200, 200, 180);
    QTest::newRow("left end of a line") << 0 << 600 << QColor(200, 200, 180);
    QTest::newRow("right end of a line") << 800 << 600 << QColor(200, 200, 180);
}

void TableDrawingTest::background()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QColor, colour);
    Surface window(QSize(kBackdropWidth, kBackdropHeight));
    drawBackground(window);
    QCOMPARE(pixelAt(window.image(), x, y), colour);
}

void TableDrawingTest::sampleKey_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    const QColor background104(245, 245, 242); // the gradient at y = 104 and 105
    QTest::newRow("atomic number: line start") << QPoint(254, 104) << QColor(Qt::black);
    QTest::newRow("atomic number: line end") << QPoint(271, 104) << QColor(Qt::black);
    QTest::newRow("atomic number: not a pixel lower") << QPoint(262, 105) << background104;
    QTest::newRow("name") << QPoint(262, 184) << QColor(128, 0, 0);
    QTest::newRow("name: not a pixel lower") << QPoint(262, 185) << QColor(238, 238, 232);
    QTest::newRow("symbol") << QPoint(370, 144) << QColor(0, 0, 128);
    QTest::newRow("symbol: not a pixel lower") << QPoint(370, 145) << QColor(242, 242, 237);
    QTest::newRow("molar mass: line start") << QPoint(361, 104) << QColor(255, 0, 0);
    QTest::newRow("molar mass: line end, 18 pixels on") << QPoint(378, 104) << QColor(255, 0, 0);
    QTest::newRow("molar mass: beyond the line") << QPoint(379, 104) << background104;
}

void TableDrawingTest::sampleKey()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    Surface window(QSize(kBackdropWidth, kBackdropHeight));
    drawBackground(window);
    drawSampleKey(window);
    QCOMPARE(pixelAt(window.image(), at.x(), at.y()), colour);
}

void TableDrawingTest::backdropPaintsAsOnePicture_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// The backdrop keeps a column of its gradient and the band of its key; painted, they must give
// every pixel of the whole picture, the key's lowest text included.
void TableDrawingTest::backdropPaintsAsOnePicture()
{
    QFETCH(qreal, ratio);
    Surface whole(QSize(kBackdropWidth, kBackdropHeight), Qt::white, ratio);
    drawBackground(whole);
    drawSampleKey(whole);
    const QImage expected = whole.image();

    Backdrop backdrop;
    backdrop.prepare(ratio);
    QImage painted(expected.size(), expected.format());
    painted.setDevicePixelRatio(ratio);
    painted.fill(Qt::black);
    QPainter painter(&painted);
    backdrop.paint(painter);
    painter.end();
    QCOMPARE(painted, expected);
}

void TableDrawingTest::symbolLeftOutOnlyInRadiusMode_data()
{
    QTest::addColumn<ColouringMode>("mode");
    QTest::addColumn<bool>("symbolShown");
    QTest::newRow("no colouring") << ColouringMode::None << true;
    QTest::newRow("radioactive") << ColouringMode::Radioactive << true;
    QTest::newRow("atomic radius") << ColouringMode::Radius << false;
}

void TableDrawingTest::symbolLeftOutOnlyInRadiusMode()
{
    QFETCH(ColouringMode, mode);
    QFETCH(bool, symbolShown);
    // Francium has no radius: in the radius mode nothing at all lies in the symbol's band.
    const QImage cell = drawCell(87, mode);
    int navy = 0;
    for (int y = 14; y < 34; ++y) {
        for (int x = 0; x < 20; ++x) { // left of the radioactivity picture
            const QColor c = cell.pixelColor(x, y);
            navy += c.blue() > c.red() + 60 ? 1 : 0;
        }
    }
    QCOMPARE(navy > 0, symbolShown);
}

void TableDrawingTest::nameCentredOrFromTheLeftEdge_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("minLeft");
    QTest::addColumn<int>("maxLeft");
    QTest::newRow("or: centred") << 79 << 12 << 19;
    QTest::newRow("fer: centred") << 26 << 10 << 18;
    QTest::newRow("protactinium: wider than the cell") << 91 << 0 << 1;
    QTest::newRow("mendélévium: wider than the cell") << 101 << 0 << 1;
}

void TableDrawingTest::nameCentredOrFromTheLeftEdge()
{
    QFETCH(int, z);
    QFETCH(int, minLeft);
    QFETCH(int, maxLeft);
    const int left = nameLeftEdge(drawCell(z, ColouringMode::None));
    QVERIFY2(left >= minLeft && left <= maxLeft, qPrintable(QString::number(left)));
}

void TableDrawingTest::sphereOutlineInTheNamesColour()
{
    // Iron: a sphere of 55 × 0.117 pixels around (19, 20), its discs lighter inwards. Its outline
    // is drawn last in the names' colour, right over the black outline of the outer disc, so no
    // black is left below the atomic number.
    const QImage cell = drawCell(26, ColouringMode::Radius);
    QCOMPARE(cell.pixelColor(24, 22), QColor(80, 120, 175));  // outer disc only
    QCOMPARE(cell.pixelColor(17, 18), QColor(160, 200, 255)); // innermost disc
    int top = 20;
    while (top > 11 && cell.pixelColor(19, top - 1) != kWhite)
        --top;
    QCOMPARE(cell.pixelColor(19, top), QColor(128, 0, 0));
    QCOMPARE(cell.pixelColor(19, 20 + (20 - top)), QColor(128, 0, 0)); // bottom of the outline
    for (int y = 12; y < 36; ++y) {
        for (int x = 0; x < cell.width(); ++x)
            QVERIFY2(cell.pixelColor(x, y) != QColor(Qt::black), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    }
}

void TableDrawingTest::cachedSpheresAreTheDrawnOnes_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("screen") << 1.0;
    QTest::newRow("presentation at 1.5") << 1.5;
    QTest::newRow("presentation at 1.8") << 1.8;
    QTest::newRow("ratio 2") << 2.0;
    QTest::newRow("presentation at 2.4") << 2.4;
}

// Every element's sphere copied from the cache is, pixel for pixel, the sphere drawn disc by disc,
// whatever text colour the surface was left with, with the cache asked again for radii it
// already holds.
void TableDrawingTest::cachedSpheresAreTheDrawnOnes()
{
    QFETCH(qreal, ratio);
    const ColouringModeDescription &radius = describe(ColouringMode::Radius);
    SphereCache spheres(QSize(39, 47), ratio);
    for (int pass = 0; pass < 2; ++pass) {
        for (const QColor outline : {QColor(Qt::black), QColor(CellTextColour::kName)}) {
            for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z) {
                Surface drawn(QSize(39, 47), Qt::white, ratio);
                Surface copied(QSize(39, 47), Qt::white, ratio);
                drawn.foreColor = outline;
                copied.foreColor = outline;
                drawCellMark(drawn, catalogue::element(z), radius, QImage());
                drawCellMark(copied, catalogue::element(z), radius, QImage(), &spheres);
                QVERIFY2(copied.image() == drawn.image(),
                         qPrintable(QStringLiteral("Z = %1, outline %2").arg(z).arg(outline.name())));
            }
        }
    }
}

void TableDrawingTest::drawingsAtRatioTwo()
{
    // Twice the device pixels, the same logical layout: a logical pixel (x, y) is the device
    // pixels from (2x, 2y).
    const QImage gas = drawCell(1, ColouringMode::State, 2.0);
    QCOMPARE(gas.size(), QSize(78, 94));
    QCOMPARE(gas.devicePixelRatio(), 2.0);
    QCOMPARE(gas.pixelColor(1, 61), QColor(cellColour(Category::Gas)));
    QCOMPARE(gas.pixelColor(77, 93), QColor(cellColour(Category::Gas)));

    const QImage sphere = drawCell(26, ColouringMode::Radius, 2.0);
    QCOMPARE(sphere.pixelColor(49, 45), QColor(80, 120, 175));
    QCOMPARE(sphere.pixelColor(35, 37), QColor(160, 200, 255));

    const QImage marked = drawCell(43, ColouringMode::Radioactive, 2.0);
    QCOMPARE(marked.pixelColor(57, 19), QColor(Qt::black)); // the trefoil's hub at (28, 9)

    Surface legendSurface(QSize(119, 63), Qt::white, 2.0);
    drawLegend(legendSurface, describe(ColouringMode::Metals));
    const QImage legend = legendSurface.image();
    QCOMPARE(legend.size(), QSize(238, 126));
    QCOMPARE(legend.pixelColor(35, 35), QColor(cellColour(Category::Metal)));
    QCOMPARE(legend.pixelColor(20, 20), QColor(Qt::black)); // outline corner (10, 10)
}

QTEST_MAIN(TableDrawingTest)
#include "tst_table_drawing.moc"
