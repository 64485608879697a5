// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing of each graph, probed pixel by pixel on the window's persistent image.

#include "catalogue.h"
#include "fake_main_window.h"
#include "graph_kinds.h"
#include "graph_plot.h"
#include "graph_window.h"
#include "surface.h"

#include <QLocale>
#include <QtTest>
#include <cmath>
#include <functional>

using namespace tp;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);

const QLocale kFrench(QLocale::French, QLocale::France);

QImage drawGraph(int kind)
{
    FakeMainWindow main;
    GraphWindow g(main, graph::GraphKind(kind));
    return g.image().convertToFormat(QImage::Format_RGB32);
}

QRgb pixel(const QImage &image, int x, int y)
{
    return image.pixel(x, y);
}

QList<int> blueRowsInColumn(const QImage &image, int x)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (pixel(image, x, y) == kBlue)
            rows.append(y);
    }
    return rows;
}

int rightmostBlueColumn(const QImage &image)
{
    for (int x = image.width() - 1; x >= 0; --x) {
        if (!blueRowsInColumn(image, x).isEmpty())
            return x;
    }
    return -1;
}

// The same drawing settings as the graph, on a blank image of the same size, for comparing text.
QImage referenceText(const std::function<void(Surface &)> &draw)
{
    Surface s(QSize(801, 542));
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(10);
    draw(s);
    return s.image().convertToFormat(QImage::Format_RGB32);
}

void compareArea(const QImage &actual, const QImage &expected, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (pixel(actual, x, y) != pixel(expected, x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(pixel(actual, x, y), 6, 16, QLatin1Char('0'))
                                     .arg(pixel(expected, x, y), 6, 16, QLatin1Char('0'))));
            }
        }
    }
}

} // namespace

class GraphPlotTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void frame_data();
    void frame();
    void dataPoints_data();
    void dataPoints();
    void everyIsotopeIsOnePoint();
    void noPointWithoutIsotope_data();
    void noPointWithoutIsotope();
    void missingValuesAreBridged_data();
    void missingValuesAreBridged();
    void curveEnds_data();
    void curveEnds();
    void everyVertexIsBlue_data();
    void everyVertexIsBlue();
    void verticalLabels_data();
    void verticalLabels();
    void atomicNumberLabels();
    void texts_data();
    void texts();
    void captions_data();
    void captions();
    void earlierDrawingStateDoesNotShow_data();
    void earlierDrawingStateDoesNotShow();
};

void GraphPlotTest::init()
{
    QLocale::setDefault(kFrench);
}

// Axes, arrowheads and graduations at their rows and columns.
void GraphPlotTest::frame_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("A 10: major tick, left end") << 1 << 77 << 500 << kBlack;
    QTest::newRow("A 10: major tick, right end") << 1 << 83 << 500 << kBlack;
    QTest::newRow("A 10: major tick without its last point") << 1 << 84 << 500 << kWhite;
    QTest::newRow("A 11: minor tick") << 1 << 78 << 498 << kGrey;
    QTest::newRow("A 11: minor tick is short") << 1 << 77 << 498 << kWhite;
    QTest::newRow("A 240: top major tick") << 1 << 83 << 40 << kBlack;
    QTest::newRow("radius 2 pm: first minor tick") << 2 << 82 << 517 << kGrey;
    QTest::newRow("radius: no tick at odd picometres") << 2 << 83 << 518 << kWhite;
    QTest::newRow("radius 300 pm: top major tick") << 2 << 77 << 70 << kBlack;
    QTest::newRow("melting -260: lowest minor tick") << 3 << 78 << 486 << kGrey;
    QTest::newRow("melting -260: minor tick, right end") << 3 << 82 << 486 << kGrey;
    QTest::newRow("melting -200: lowest major tick") << 3 << 77 << 480 << kBlack;
    QTest::newRow("melting 4000: top major tick") << 3 << 83 << 60 << kBlack;
    QTest::newRow("boiling 30: minor tick") << 4 << 82 << 458 << kGrey;
    QTest::newRow("boiling -270: lowest minor tick") << 4 << 78 << 478 << kGrey;
    QTest::newRow("boiling 6000: top major tick") << 4 << 77 << 60 << kBlack;
    QTest::newRow("Z 1: minor tick below the axis") << 1 << 86 << 522 << kGrey;
    QTest::newRow("Z 1: minor tick over the axis") << 2 << 86 << 520 << kGrey;
    QTest::newRow("Z 10: major tick, lower end") << 2 << 140 << 523 << kBlack;
    QTest::newRow("Z 100: major tick, upper end") << 3 << 680 << 457 << kBlack;
    QTest::newRow("Z 105: last minor tick") << 3 << 710 << 462 << kGrey;
    QTest::newRow("no graduation past Z 105") << 3 << 716 << 463 << kWhite;
    QTest::newRow("horizontal axis, last pixel") << 3 << 739 << 460 << kBlack;
    QTest::newRow("horizontal arrow: the three lines end on its tip") << 3 << 740 << 460 << kWhite;
    QTest::newRow("horizontal arrow, upper stroke") << 3 << 730 << 455 << kBlack;
    QTest::newRow("horizontal arrow, lower stroke") << 1 << 730 << 525 << kBlack;
    QTest::newRow("vertical arrow, right stroke") << 2 << 84 << 29 << kBlack;
    QTest::newRow("vertical arrow, left stroke") << 4 << 76 << 29 << kBlack;
    QTest::newRow("vertical axis below the lifted axis") << 4 << 80 << 519 << kBlack;
    QTest::newRow("vertical axis ends before 520") << 4 << 80 << 520 << kWhite;
    QTest::newRow("A = 2 Z near its foot") << 1 << 83 << 518 << kRed;
    QTest::newRow("A = 2 Z at Z 50") << 1 << 380 << 320 << kRed;
    QTest::newRow("A = 2 Z at its top") << 1 << 679 << 121 << kRed;
}

void GraphPlotTest::frame()
{
    QFETCH(int, kind);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRgb, colour);
    QCOMPARE(pixel(drawGraph(kind), x, y), colour);
}

void GraphPlotTest::dataPoints_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("blue");

    QTest::newRow("hydrogen 1") << 1 << 86 << 518 << true;
    QTest::newRow("hydrogen 2") << 1 << 86 << 516 << true;
    QTest::newRow("isotope points are not joined") << 1 << 86 << 517 << false;
    QTest::newRow("uranium 234") << 1 << 632 << 52 << true;
    QTest::newRow("uranium 235") << 1 << 632 << 50 << true;
    QTest::newRow("uranium 238") << 1 << 632 << 44 << true;
    QTest::newRow("no uranium 236") << 1 << 632 << 48 << false;
    QTest::newRow("radius of hydrogen") << 2 << 86 << 472 << true;
    QTest::newRow("melting of hydrogen, below the axis") << 3 << 86 << 486 << true;
    QTest::newRow("melting of holmium, between two diagonals") << 3 << 482 << 313 << true;
    QTest::newRow("beside holmium") << 3 << 483 << 313 << false;
}

void GraphPlotTest::dataPoints()
{
    QFETCH(int, kind);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, blue);
    QCOMPARE(pixel(drawGraph(kind), x, y) == kBlue, blue);
}

// As many blue pixels as there are isotopes in the catalogue: none lost, none added.
void GraphPlotTest::everyIsotopeIsOnePoint()
{
    qsizetype isotopes = 0;
    for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z) {
        const QString &composition = catalogue::element(z).isotopes;
        if (composition != QLatin1String("aucun"))
            isotopes += composition.count(QLatin1Char('*')) / 2;
    }
    const QImage image = drawGraph(1);
    qsizetype bluePixels = 0;
    for (int x = 0; x < image.width(); ++x)
        bluePixels += blueRowsInColumn(image, x).size();
    QCOMPARE(bluePixels, isotopes);
}

void GraphPlotTest::noPointWithoutIsotope_data()
{
    QTest::addColumn<int>("z");
    for (int z : {43, 61, 84, 89, 91, 93, 103})
        QTest::addRow("Z %d", z) << z;
}

void GraphPlotTest::noPointWithoutIsotope()
{
    QFETCH(int, z);
    QVERIFY(blueRowsInColumn(drawGraph(1), graph::columnOfZ(z)).isEmpty());
}

// Between two plotted elements, the columns of the skipped ones hold only the bridging segment.
void GraphPlotTest::missingValuesAreBridged_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");

    QTest::newRow("radius, Rn to Ac over Fr and Ra") << 2 << 86 << 89;
    QTest::newRow("boiling, Ge to Se over As") << 4 << 32 << 34;
    QTest::newRow("boiling, Bi to At over Po") << 4 << 83 << 85;
    QTest::newRow("boiling, Th to U over Pa") << 4 << 90 << 92;
}

void GraphPlotTest::missingValuesAreBridged()
{
    QFETCH(int, kind);
    QFETCH(int, before);
    QFETCH(int, after);

    const QImage image = drawGraph(kind);
    const auto graphKind = graph::GraphKind(kind);
    const int axisY = graph::describe(graphKind).axisY;
    const auto value = [graphKind](int z) { return graph::curveValue(graphKind, catalogue::element(z)); };
    const int y0 = axisY - graph::curveHeight(graphKind, value(before));
    const int y1 = axisY - graph::curveHeight(graphKind, value(after));
    const int x0 = graph::columnOfZ(before);
    const int x1 = graph::columnOfZ(after);
    // In one column a steep segment covers the rows of half a column's rise either side.
    const double halfRise = std::abs(y1 - y0) / double(x1 - x0) / 2;
    for (int z = before + 1; z < after; ++z) {
        QCOMPARE(value(z), 0.0f);
        const int x = graph::columnOfZ(z);
        const double onSegment = y0 + double(y1 - y0) * (x - x0) / (x1 - x0);
        const QList<int> rows = blueRowsInColumn(image, x);
        QVERIFY2(!rows.isEmpty(), qPrintable(QStringLiteral("nothing drawn over Z %1").arg(z)));
        for (int y : rows) {
            QVERIFY2(std::abs(y - onSegment) <= halfRise + 1,
                     qPrintable(QStringLiteral("Z %1: blue at y %2, off the segment").arg(z).arg(y)));
        }
    }
}

void GraphPlotTest::curveEnds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("lastZ");

    QTest::newRow("radius ends at americium") << 2 << 95;
    QTest::newRow("melting ends at curium") << 3 << 96;
    QTest::newRow("boiling ends at americium") << 4 << 95;
}

void GraphPlotTest::curveEnds()
{
    QFETCH(int, kind);
    QFETCH(int, lastZ);

    const QImage image = drawGraph(kind);
    const auto graphKind = graph::GraphKind(kind);
    const float value = graph::curveValue(graphKind, catalogue::element(lastZ));
    const int y = graph::describe(graphKind).axisY - graph::curveHeight(graphKind, value);
    QCOMPARE(pixel(image, graph::columnOfZ(lastZ), y), kBlue);
    QCOMPARE(rightmostBlueColumn(image), graph::columnOfZ(lastZ));
}

void GraphPlotTest::everyVertexIsBlue_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("radius") << 2;
    QTest::newRow("melting") << 3;
    QTest::newRow("boiling") << 4;
}

// The polyline passes through the point of every element that has a value.
void GraphPlotTest::everyVertexIsBlue()
{
    QFETCH(int, kind);
    const QImage image = drawGraph(kind);
    const auto graphKind = graph::GraphKind(kind);
    for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z) {
        const float value = graph::curveValue(graphKind, catalogue::element(z));
        if (value == 0)
            continue;
        const int y = graph::describe(graphKind).axisY - graph::curveHeight(graphKind, value);
        QVERIFY2(pixel(image, graph::columnOfZ(z), y) == kBlue, qPrintable(QStringLiteral("Z %1").arg(z)));
    }
}

// The margin left of the axis's arrowhead holds exactly the value labels, each right-aligned
// against x = 75 and centred on its tick.
void GraphPlotTest::verticalLabels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("rows");

    auto series = [](int first, int last, int step, const std::function<int(int)> &row) {
        QStringList labels;
        QList<int> rows;
        for (int v = first; v <= last; v += step) {
            labels.append(QString::number(v));
            rows.append(row(v));
        }
        return std::pair(labels, rows);
    };
    const auto nucleons = series(10, 240, 10, [](int v) { return 520 - 2 * v; });
    QTest::newRow("nucleons") << 1 << kFrench << nucleons.first << nucleons.second;

    QStringList french;
    QStringList english;
    QList<int> radiusRows;
    for (int hundredths = 1; hundredths <= 30; ++hundredths) {
        french.append(QStringLiteral("0,%1").arg(hundredths, 2, 10, QLatin1Char('0')));
        english.append(QStringLiteral("0.%1").arg(hundredths, 2, 10, QLatin1Char('0')));
        radiusRows.append(520 - 15 * hundredths);
    }
    QTest::newRow("radius, French") << 2 << kFrench << french << radiusRows;
    QTest::newRow("radius, C locale") << 2 << QLocale::c() << english << radiusRows;

    const auto melting = series(-200, 4000, 200, [](int v) { return 460 - v / 10; });
    QTest::newRow("melting") << 3 << kFrench << melting.first << melting.second;
    const auto boiling = series(0, 6000, 300, [](int v) { return 460 - v / 15; });
    QTest::newRow("boiling") << 4 << kFrench << boiling.first << boiling.second;
}

void GraphPlotTest::verticalLabels()
{
    QFETCH(int, kind);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, rows);

    QLocale::setDefault(locale);
    const QImage image = drawGraph(kind);
    const QImage expected = referenceText([&](Surface &s) {
        for (qsizetype i = 0; i < labels.size(); ++i) {
            s.currentX = 75 - s.textWidth(labels[i]);
            s.currentY = rows[i] - s.textHeight(labels[i]) / 2;
            s.print(labels[i]);
        }
    });
    // The left stroke of the arrowhead reaches x = 75; the labels end before it.
    compareArea(image, expected, QRect(0, 0, 75, image.height()));
}

// Below the horizontal axis of the nucleon graph, only the Z labels 10 to 100, centred under
// their graduations.
void GraphPlotTest::atomicNumberLabels()
{
    const QImage image = drawGraph(1);
    const QImage expected = referenceText([](Surface &s) {
        for (int z = 10; z <= 100; z += 10) {
            const QString label = QString::number(z);
            s.currentX = 80 + 6 * z - s.textWidth(label) / 2;
            s.currentY = 522;
            s.print(label);
        }
    });
    // Below the graduations, and left of the arrowhead.
    compareArea(image, expected, QRect(0, 525, 725, image.height() - 525));
}

void GraphPlotTest::texts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("Z axis, nucleons") << 1 << QStringLiteral("Numéro atomique (Z)") << QPoint(650, 496) << kBlack;
    QTest::newRow("Z axis, melting") << 3 << QStringLiteral("Numéro atomique (Z)") << QPoint(650, 436) << kBlack;
    QTest::newRow("nucleons") << 1 << QStringLiteral("Nombre de nucléons (A)") << QPoint(90, 20) << kBlack;
    QTest::newRow("reference line") << 1 << QStringLiteral("A = 2 Z") << QPoint(685, 110) << kRed;
    QTest::newRow("radius") << 2 << QStringLiteral("Rayon atomique (nm)") << QPoint(90, 20) << kBlack;
    QTest::newRow("melting") << 3 << QStringLiteral("Température de fusion (°C)") << QPoint(90, 20) << kBlack;
    QTest::newRow("boiling") << 4 << QStringLiteral("Température d'ébullition (°C)") << QPoint(90, 20) << kBlack;
}

void GraphPlotTest::texts()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QPoint, topLeft);
    QFETCH(QRgb, colour);

    QRect area;
    const QImage expected = referenceText([&](Surface &s) {
        s.foreColor = QColor::fromRgb(colour);
        s.currentX = topLeft.x();
        s.currentY = topLeft.y();
        area = QRect(topLeft, QSize(int(std::ceil(s.textWidth(text))), int(std::ceil(s.textHeight(text)))));
        s.print(text);
    });
    compareArea(drawGraph(kind), expected, area);
}

void GraphPlotTest::captions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");

    QTest::newRow("nucleons") << 1 << QStringLiteral("Nombre de nucléons (A) en fonction du numéro atomique (Z)");
    QTest::newRow("radius") << 2 << QStringLiteral("Rayon atomique en fonction du numéro atomique (Z)");
    QTest::newRow("melting") << 3 << QStringLiteral("Température de fusion en fonction du numéro atomique (Z)");
    QTest::newRow("boiling") << 4 << QStringLiteral("Température d'ébullition en fonction du numéro atomique (Z)");
}

void GraphPlotTest::captions()
{
    QFETCH(int, kind);
    QFETCH(QString, caption);

    FakeMainWindow main;
    GraphWindow g(main, graph::GraphKind(kind));
    QCOMPARE(g.windowTitle(), caption);
    QCOMPARE(g.axisY(), kind < 3 ? 520 : 460);
}

void GraphPlotTest::earlierDrawingStateDoesNotShow_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 1; kind <= 4; ++kind)
        QTest::addRow("kind %d", kind) << kind;
}

// A surface that an earlier drawing left in twips, in a bold italic font, with red text, receives
// the same graph as the window's blank one.
void GraphPlotTest::earlierDrawingStateDoesNotShow()
{
    QFETCH(int, kind);
    Surface s(QSize(801, 542));
    s.setScaleMode(Surface::ScaleMode::Twips);
    s.setFont({QStringLiteral("MS Serif"), 14, true, true});
    s.foreColor = QColor(kRed);
    s.currentX = 1234;
    graph::drawGraph(s, graph::describe(graph::GraphKind(kind)));
    QCOMPARE(s.image().convertToFormat(QImage::Format_RGB32), drawGraph(kind));
}

QTEST_MAIN(GraphPlotTest)
#include "tst_graph_plot.moc"
