// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The printout of the classification, drawn on page images standing for printers of several
// resolutions, and through a real PDF printer (with a card, for the pictures both hold).

#include "artwork.h"
#include "card_window.h"
#include "catalogue.h"
#include "classification_printout.h"
#include "colouring.h"
#include "fake_main_window.h"
#include "printed_page.h"
#include "printer_setup.h"
#include "surface.h"
#include "table_layout.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace tp;

namespace {

constexpr QSize kClient(801, 542);

// The main window as laid out, in `mode`.
ClassificationPage makePage(ColouringMode mode)
{
    ClassificationPage page;
    for (int z = 1; z <= 103; ++z)
        page.cellFrames[z] = QRect(cellPosition(z), TableLayout::kCellFrame);
    page.legendVisible = mode != ColouringMode::None;
    page.legendPosition = TableLayout::kLegend.topLeft();
    page.mode = mode;
    page.clientSize = kClient;
    return page;
}

QColor stateColour(int z)
{
    return QColor(cellColour(describe(ColouringMode::State).categoryOf(catalogue::element(z))));
}

// The cell of element z (or, for z = 0, the legend) as the window draws it on a screen at ratio 1.
QImage onScreen(ColouringMode mode, int z)
{
    Surface surface(z == 0 ? TableLayout::kLegendDrawing : TableLayout::kCellPicture);
    if (z == 0) {
        drawLegend(surface, describe(mode));
    } else {
        drawCellMark(surface, catalogue::element(z), describe(mode),
                     artwork(QString::fromLatin1(kTrefoilResource), kTrefoilSize));
        drawCellTexts(surface, catalogue::element(z), describe(mode));
    }
    return surface.image().convertToFormat(QImage::Format_RGB32);
}

QImage printed(const ClassificationPage &page, QSize size, int dpi)
{
    QImage image = blankPage(size, dpi);
    {
        Surface printer(&image);
        printClassification(printer, page);
    }
    return image;
}

int roundHalfEven(double v)
{
    return int(std::nearbyint(v));
}

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

// The horizontal extent of the dark pixels in rows [top, bottom): empty when there are none.
std::pair<int, int> inkColumns(const QImage &image, int top, int bottom)
{
    int left = image.width(), right = -1;
    for (int y = std::max(top, 0); y < std::min(bottom, image.height()); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

} // namespace

class PrintoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    void modeTitles_data();
    void modeTitles();
    void cellFramesAndPictures_data();
    void cellFramesAndPictures();
    void titlesCentred_data();
    void titlesCentred();
    void legendOnlyWhenVisible_data();
    void legendOnlyWhenVisible();
    void radioactiveLegendHoldsTheSign();
    void printedAsOnScreen_data();
    void printedAsOnScreen();
    void pdfPrinter_data();
    void pdfPrinter();
    void pdfPicturesAreLossless();
};

void PrintoutTest::modeTitles_data()
{
    QTest::addColumn<ColouringMode>("mode");
    QTest::addColumn<QString>("title");
    QTest::newRow("none") << ColouringMode::None << QString();
    QTest::newRow("metals") << ColouringMode::Metals << QStringLiteral("métaux / non métaux");
    QTest::newRow("state") << ColouringMode::State << QStringLiteral("Etat physique");
    QTest::newRow("radioactive") << ColouringMode::Radioactive << QStringLiteral("Eléments radioactifs");
    QTest::newRow("families") << ColouringMode::Families << QStringLiteral("Familles chimiques");
    QTest::newRow("radius") << ColouringMode::Radius << QStringLiteral("Rayon atomique");
}

void PrintoutTest::modeTitles()
{
    QFETCH(ColouringMode, mode);
    QFETCH(QString, title);
    QCOMPARE(describe(mode).printedTitle.toString(), title);
}

void PrintoutTest::cellFramesAndPictures_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("pageSize");
    // 600 dpi: 6.25 printer pixels per screen pixel; 96 dpi: the window pixel for pixel;
    // 100 dpi: fractional positions that the frame corners round half to even; a page smaller
    // than the window: negative margins, the layout cut equally at both edges.
    QTest::newRow("600 dpi") << 600 << QSize(5600, 3800);
    QTest::newRow("96 dpi") << 96 << QSize(1123, 794);
    QTest::newRow("100 dpi") << 100 << QSize(1169, 827);
    QTest::newRow("small page") << 96 << QSize(700, 500);
}

void PrintoutTest::cellFramesAndPictures()
{
    QFETCH(int, dpi);
    QFETCH(QSize, pageSize);
    const QImage image = printed(makePage(ColouringMode::State), pageSize, dpi);

    const double r = dpi / 96.0;
    const int mx = roundHalfEven((pageSize.width() - r * kClient.width()) / 2);
    const int my = roundHalfEven((pageSize.height() - r * kClient.height()) / 2);
    if (pageSize.width() < kClient.width())
        QVERIFY(mx < 0 && my < 0);

    const QRect pageRect(QPoint(0, 0), pageSize);
    for (int z : {1, 2, 5, 26, 57, 58, 72, 87, 103}) {
        const QPoint at = cellPosition(z);
        const int x1 = roundHalfEven(mx + r * at.x()), y1 = roundHalfEven(my + r * at.y());
        const int x2 = roundHalfEven(mx + r * (at.x() + 40)), y2 = roundHalfEven(my + r * (at.y() + 48));
        // Each line leaves out its last point: the bottom right corner is the last point of two.
        for (const QPoint corner :
             {QPoint(x1, y1), QPoint(x2, y1), QPoint(x1, y2), QPoint(x2 - 1, y2), QPoint(x2, y2 - 1)})
            if (pageRect.contains(corner))
                QVERIFY2(image.pixel(corner) == qRgb(0, 0, 0),
                         qPrintable(QStringLiteral("Z %1 corner %2,%3").arg(z).arg(corner.x()).arg(corner.y())));
        // The frame is one printer pixel wide; the cell's drawing starts at the frame's corner.
        const QPoint inside(x1 + 1, y1 + 1);
        if (pageRect.contains(inside))
            QCOMPARE(image.pixelColor(inside), stateColour(z));
        const QPoint outside(x1 - 1, (y1 + y2) / 2);
        if (pageRect.contains(outside) && (z == 1 || z == 5 || z == 58))
            QCOMPARE(image.pixel(outside), qRgb(255, 255, 255));
    }
}

void PrintoutTest::titlesCentred_data()
{
    QTest::addColumn<ColouringMode>("mode");
    QTest::addColumn<bool>("modeTitleExpected");
    QTest::newRow("no colouring") << ColouringMode::None << false;
    QTest::newRow("state") << ColouringMode::State << true;
    QTest::newRow("families") << ColouringMode::Families << true;
}

void PrintoutTest::titlesCentred()
{
    QFETCH(ColouringMode, mode);
    QFETCH(bool, modeTitleExpected);
    const QSize pageSize(1123, 794);
    const QImage image = printed(makePage(mode), pageSize, 96);

    // The main title's line starts at a tenth of the page; the mode title stands on the next line.
    Surface metrics(QSize(1, 1));
    metrics.setFont({QStringLiteral("Arial"), 26, false, false});
    const int mainTop = pageSize.height() / 10;
    const int mainBottom = mainTop + int(metrics.textHeight(QStringLiteral("W")));
    metrics.setFontSize(18);
    const int modeBottom = mainBottom + int(metrics.textHeight(QStringLiteral("W")));
    const int gridTop = roundHalfEven((pageSize.height() - kClient.height()) / 2.0) + 88;
    QVERIFY(modeBottom < gridTop);

    const auto [mainLeft, mainRight] = inkColumns(image, mainTop, mainBottom);
    QVERIFY(mainRight > mainLeft);
    QVERIFY(std::abs((mainLeft + mainRight) / 2 - pageSize.width() / 2) <= 3);
    QVERIFY(inkColumns(image, 0, mainTop).second < 0);

    const auto [modeLeft, modeRight] = inkColumns(image, mainBottom + 1, gridTop);
    QCOMPARE(modeRight > modeLeft, modeTitleExpected);
    if (modeTitleExpected) {
        QVERIFY(std::abs((modeLeft + modeRight) / 2 - pageSize.width() / 2) <= 3);
        QVERIFY(modeRight - modeLeft < mainRight - mainLeft); // 18 pt under 26 pt
    }
}

void PrintoutTest::legendOnlyWhenVisible_data()
{
    QTest::addColumn<ColouringMode>("mode");
    QTest::newRow("no colouring") << ColouringMode::None;
    QTest::newRow("radius") << ColouringMode::Radius;
}

void PrintoutTest::legendOnlyWhenVisible()
{
    QFETCH(ColouringMode, mode);
    const QSize pageSize(5600, 3800);
    const QImage image = printed(makePage(mode), pageSize, 600);
    const int mx = roundHalfEven((pageSize.width() - 6.25 * kClient.width()) / 2);
    const int my = roundHalfEven((pageSize.height() - 6.25 * kClient.height()) / 2);
    // The blue ball of the radius legend, centred on (23, 37) of the legend's drawing, which
    // starts at the legend box's corner and has its physical size: 6.25 printer pixels a pixel.
    const QPointF legend = TableLayout::kLegend.topLeft();
    const QPoint ball(mx + int(6.25 * (legend.x() + 26.5)), my + int(6.25 * (legend.y() + 40.5)));
    QCOMPARE(image.pixelColor(ball), mode == ColouringMode::None ? QColor(Qt::white) : QColor(0, 0, 255));
}

// The legend of the radioactive elements explains its mark on paper too: the radioactivity
// picture stands beside "élément radioactif" where the window shows it, drawn at the page's
// resolution rather than enlarged from the screen's 17 pixels.
void PrintoutTest::radioactiveLegendHoldsTheSign()
{
    const QSize pageSize(5600, 3800);
    const double r = 600 / 96.0;
    const QImage page = printed(makePage(ColouringMode::Radioactive), pageSize, 600);
    const int mx = roundHalfEven((pageSize.width() - r * kClient.width()) / 2);
    const int my = roundHalfEven((pageSize.height() - r * kClient.height()) / 2);
    const QPointF corner = QPointF(TableLayout::kLegend.topLeft() + kLegendTrefoilPosition) * r + QPointF(mx, my);

    const QImage sign = artwork(QString::fromLatin1(kTrefoilResource), kTrefoilSize, r);
    QVERIFY(!sign.isNull());
    int ink = 0, differences = 0;
    for (int y = 0; y < sign.height(); ++y) {
        for (int x = 0; x < sign.width(); ++x) {
            const bool signInk = isInk(sign.pixel(x, y));
            ink += signInk;
            differences += signInk != isInk(page.pixel(int(corner.x()) + x, int(corner.y()) + y));
        }
    }
    QVERIFY(ink > sign.width() * sign.height() / 5);
    QVERIFY2(differences < ink / 20, qPrintable(QStringLiteral("%1 of %2").arg(differences).arg(ink)));
    const QRect area = QRectF(corner, QSizeF(sign.size())).toRect();
    QVERIFY(meanFringe(page, area, Qt::black, Qt::white) < 2);
}

// On a 300-dpi page the cells and the legend are drawn again at the page's resolution: their
// flat areas in exactly the colours of the screen, their texts as sharp as the title.
void PrintoutTest::printedAsOnScreen_data()
{
    QTest::addColumn<ColouringMode>("mode");
    QTest::addColumn<int>("z"); // 0 for the legend
    QTest::newRow("iron, solid") << ColouringMode::State << 26;
    QTest::newRow("bromine, liquid") << ColouringMode::State << 35;
    QTest::newRow("helium, gas") << ColouringMode::State << 2;
    QTest::newRow("sodium, alkali metal") << ColouringMode::Families << 11;
    QTest::newRow("carbon, non-metal") << ColouringMode::Metals << 6;
    QTest::newRow("legend of the states") << ColouringMode::State << 0;
    QTest::newRow("legend of the metals") << ColouringMode::Metals << 0;
}

void PrintoutTest::printedAsOnScreen()
{
    QFETCH(ColouringMode, mode);
    QFETCH(int, z);
    const QSize pageSize(3508, 2480); // landscape A4
    const double r = 300 / 96.0;
    const QImage page = printed(makePage(mode), pageSize, 300);
    const int mx = roundHalfEven((pageSize.width() - r * kClient.width()) / 2);
    const int my = roundHalfEven((pageSize.height() - r * kClient.height()) / 2);
    const QPoint corner = z == 0 ? TableLayout::kLegend.topLeft() : cellPosition(z);
    const QPointF origin(mx + r * corner.x(), my + r * corner.y());

    const QImage screen = onScreen(mode, z);
    const QString difference = flatColourDifference(page, origin, r, screen);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    if (z == 0)
        return;

    // The symbol's band of the cell against the main title, both in printer pixels.
    Surface metrics(QSize(1, 1));
    metrics.setFont({QStringLiteral("Arial"), 26, false, false});
    const int titleTop = pageSize.height() / 10;
    const QRect title(0, titleTop, pageSize.width(), int(r * metrics.textHeight(QStringLiteral("W"))));
    const double titleFringe = meanFringe(page, title, Qt::black, Qt::white);
    const QRect symbol = QRectF(origin + QPointF(0, 16 * r), QSizeF(39 * r, 15 * r)).toRect();
    const QColor background = screen.pixelColor(1, 20);
    const double symbolFringe = meanFringe(page, symbol, QColor(CellTextColour::kSymbol), background);
    QVERIFY2(symbolFringe > 0 && symbolFringe <= titleFringe + 0.5 && symbolFringe < 2,
             qPrintable(QStringLiteral("symbol %1, title %2").arg(symbolFringe).arg(titleFringe)));
}

// A PDF file cannot make copies itself: each copy asked for is a page of its own.
void PrintoutTest::pdfPrinter_data()
{
    QTest::addColumn<int>("copies");
    QTest::newRow("one copy") << 1;
    QTest::newRow("three copies, three pages") << 3;
}

void PrintoutTest::pdfPrinter()
{
    QFETCH(int, copies);
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdfinfo.isEmpty() || pdftotext.isEmpty())
        QSKIP("poppler-utils is not installed");

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("classification.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setCopyCount(copies);
        QCOMPARE(pageCopiesToDraw(printer), copies);
        Surface surface(&printer);
        printClassification(surface, makePage(ColouringMode::State), pageCopiesToDraw(printer));
    }

    QProcess info;
    info.start(pdfinfo, {file});
    QVERIFY(info.waitForFinished());
    const QString report = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(report.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(copies))), qPrintable(report));
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(report);
    QVERIFY(size.hasMatch());
    QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble()); // landscape

    QProcess text;
    text.start(pdftotext, {file, QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    QVERIFY2(words.contains(QStringLiteral("Classification des éléments")), qPrintable(words));
    QVERIFY(words.contains(QStringLiteral("Etat physique")));
    QVERIFY(words.contains(QStringLiteral("hydrogène"))); // the cells' names are text, not pictures
}

// The pictures of both printouts go into the PDF losslessly, not as JPEG: the radioactivity
// sign of the cells, and the sign and the metal mark of technetium's card.
void PrintoutTest::pdfPicturesAreLossless()
{
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (pdfimages.isEmpty())
        QSKIP("poppler-utils is not installed");

    QTemporaryDir dir;
    const QString classification = dir.filePath(QStringLiteral("classification.pdf"));
    const QString card = dir.filePath(QStringLiteral("carte.pdf"));
    const auto pdfPrinter = [](QPrinter &printer, const QString &file) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    };
    {
        QPrinter printer(QPrinter::HighResolution);
        pdfPrinter(printer, classification);
        Surface page(&printer);
        printClassification(page, makePage(ColouringMode::Radioactive));
    }
    {
        FakeMainWindow main;
        CardWindow window(main);
        window.load(43);
        QPrinter printer(QPrinter::HighResolution);
        pdfPrinter(printer, card);
        Surface page(&printer);
        window.printCardOn(page);
    }
    for (const QString &file : {classification, card}) {
        const QStringList images = pdfImages(pdfimages, file);
        QVERIFY2(!images.isEmpty(), qPrintable(file));
        for (const QString &image : images)
            QVERIFY2(!image.contains(QStringLiteral(" jpeg ")), qPrintable(image));
    }
}

QTEST_MAIN(PrintoutTest)
#include "tst_printout.moc"
