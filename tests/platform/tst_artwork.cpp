// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Artwork rendered from SVG resources, at run time or ahead by the build.

#include "artwork.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

using namespace tp;

class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void rendersAtTheRequestedSize_data();
    void rendersAtTheRequestedSize();
    void renderedOnce();
    void missingResourceGivesANullImage();
    void renderedAheadAsAtRunTime();
};

void ArtworkTest::rendersAtTheRequestedSize_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << qreal(1);
    QTest::newRow("ratio 2") << qreal(2);
}

void ArtworkTest::rendersAtTheRequestedSize()
{
    QFETCH(qreal, ratio);
    // Left half red, right half blue, stretched to 40 × 12 logical pixels.
    const QImage image = artwork(QStringLiteral(":/test/half_red.svg"), QSize(40, 12), ratio);
    QCOMPARE(image.size(), QSize(40, 12) * ratio);
    QCOMPARE(image.devicePixelRatio(), ratio);
    QCOMPARE(image.pixelColor(int(5 * ratio), int(6 * ratio)), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(int(35 * ratio), int(6 * ratio)), QColor(0, 0, 255));
}

void ArtworkTest::renderedOnce()
{
    const QImage first = artwork(QStringLiteral(":/test/half_red.svg"), QSize(30, 30));
    const QImage again = artwork(QStringLiteral(":/test/half_red.svg"), QSize(30, 30));
    QCOMPARE(again.cacheKey(), first.cacheKey());
    QVERIFY(artwork(QStringLiteral(":/test/half_red.svg"), QSize(31, 30)).cacheKey() != first.cacheKey());
}

void ArtworkTest::missingResourceGivesANullImage()
{
    QVERIFY(artwork(QStringLiteral(":/test/none.svg"), QSize(30, 30)).isNull());
    QVERIFY(artwork(QStringLiteral(":/test/half_red.svg"), QSize(0, 30)).isNull());
    // Pixels rendered ahead that do not fill the picture's size.
    QVERIFY(renderedArtworkImage(QByteArray(15, '\xff'), QSize(2, 2)).isNull());
}

void ArtworkTest::renderedAheadAsAtRunTime()
{
    // Every picture the build rendered is served in place of the SVG, pixel for pixel the same.
    const QRegularExpression name(QStringLiteral("^:/rendered/(.+)-(\\d+)x(\\d+)@(\\d+)x\\.rgba$"));
    int pictures = 0;
    for (QDirIterator it(QStringLiteral(":/rendered"), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QRegularExpressionMatch match = name.match(path);
        QVERIFY2(match.hasMatch(), qPrintable(path));
        const QString svg = QStringLiteral(":/%1.svg").arg(match.captured(1));
        const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
        const qreal ratio = match.captured(4).toInt();
        QCOMPARE(renderedArtworkPath(svg, size, ratio), path);
        const QImage served = artwork(svg, size, ratio);
        QCOMPARE(served.devicePixelRatio(), ratio);
        QVERIFY2(served == renderArtwork(svg, size, ratio), qPrintable(path));
        ++pictures;
    }
    // The main window's pictures at least: program icon, hand, radioactivity sign, 10 buttons.
    QVERIFY(pictures >= 2 * 15);
}

QTEST_MAIN(ArtworkTest)
#include "tst_artwork.moc"
