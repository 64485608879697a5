// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pointing hand over the cells, the link and the card's pictures, registered twice: on a
// screen at ratio 1, and at ratio 2 (QT_SCALE_FACTOR=2), where clicks must still land under the
// fingertip.

#include "card_window.h"
#include "framed_picture.h"
#include "labels.h"
#include "picture_area.h"
#include "table_window.h"

#include <QTest>

using namespace tp;

class PointerTest : public QObject {
    Q_OBJECT
private slots:
    void hotSpotOnTheFingertip();
};

void PointerTest::hotSpotOnTheFingertip()
{
    TableWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    QCOMPARE(window.devicePixelRatioF(), ratio);

    // The card window comes once the first frame has been painted.
    QTRY_VERIFY(window.findChild<CardWindow *>());
    const auto *card = window.findChild<CardWindow *>();
    const QWidget *pointed[] = {window.cell(1), window.findChild<LinkLabel *>(QStringLiteral("biographyLink")),
                                card->findChild<PictureArea *>(QStringLiteral("printerPicture"))};
    for (const QWidget *widget : pointed) {
        QVERIFY(widget);
        const QCursor cursor = widget->cursor();
        const QImage hand = cursor.pixmap().toImage();
        // The picture in device pixels, and the hot spot, (12, 1) in logical pixels, scaled with it.
        QCOMPARE(hand.size(), QSize(32, 32) * ratio);
        QCOMPARE(cursor.hotSpot(), QPoint(12, 1) * ratio);
        const QColor fingertip = hand.pixelColor(cursor.hotSpot());
        QVERIFY2(fingertip.alpha() >= 128 && fingertip.value() < 128,
                 qPrintable(QStringLiteral("%1 at the hot spot").arg(fingertip.name(QColor::HexArgb))));
    }
}

QTEST_MAIN(PointerTest)
#include "tst_pointer.moc"
