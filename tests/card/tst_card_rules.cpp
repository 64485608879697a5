// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The card's arrows: for every element, each arrow is shown exactly when the element has that
// neighbour in the classification, and names it in its tool-tip.

#include "card_window.h"
#include "catalogue.h"
#include "fake_main_window.h"
#include "picture_area.h"

#include <QLocale>
#include <QTest>

using namespace tp;

class TestCardRules : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void arrows();
};

void TestCardRules::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestCardRules::arrows()
{
    using Neighbour = classification::Neighbour;
    FakeMainWindow main;
    CardWindow card(main);
    for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z) {
        card.load(z);
        for (const Neighbour which : {Neighbour::Above, Neighbour::Below, Neighbour::Before, Neighbour::After}) {
            const int target = classification::neighbour(z, which);
            const QString where = QStringLiteral("Z = %1, arrow %2").arg(z).arg(int(which));
            const PictureArea *control = card.arrow(which);
            QVERIFY2(control->isHidden() == (target == 0), qPrintable(where));
            if (target != 0)
                QVERIFY2(control->toolTip() == catalogue::element(target).name, qPrintable(where));
        }
    }
}

QTEST_MAIN(TestCardRules)
#include "tst_card_rules.moc"
