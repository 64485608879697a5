// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The classification's geometry: each element's period and place, and its neighbours, checked
// against the layout of the long-form table written out independently here.

#include "catalogue.h"
#include "classification.h"

#include <QMap>
#include <QTest>
#include <utility>

using namespace tp;

namespace {

using classification::Neighbour;

// The classification as it is laid out: periods 1 to 7 on rows 1 to 7, in 18 columns; lanthanum
// and actinium in column 3; the lanthanides (58–71) and actinides (90–103) on rows 8 and 9
// under columns 4 to 17, each actinide under its lanthanide.
struct Place {
    int row;
    int column;
};

Place placeOf(int z)
{
    if (z == 1)
        return {1, 1};
    if (z == 2)
        return {1, 18};
    if (z <= 18) {
        const int row = z <= 10 ? 2 : 3;
        const int index = z - (row == 2 ? 3 : 11); // 0 to 7 along the short period
        return {row, index < 2 ? index + 1 : index + 11};
    }
    if (z <= 54)
        return {z <= 36 ? 4 : 5, (z - 19) % 18 + 1};
    const int first = z <= 86 ? 55 : 87;
    const int row = z <= 86 ? 6 : 7;
    if (z <= first + 2)
        return {row, z - first + 1}; // the two s-block elements and La / Ac
    if (z <= first + 16)
        return {row + 2, z - first + 1}; // Ce–Lu, Th–Lr: columns 4 to 17
    return {row, z - first - 13};        // Hf–Rn: columns 4 to 18
}

int periodOf(int z)
{
    const int row = placeOf(z).row;
    return row <= 7 ? row : row - 2;
}

// Expected target of each arrow, read off the layout: the cell above or below, or the next
// element on either side within the same period.
int expectedTarget(Neighbour which, int z)
{
    static const QMap<std::pair<int, int>, int> grid = [] {
        QMap<std::pair<int, int>, int> cells;
        for (int e = catalogue::kFirstZ; e <= catalogue::kLastZ; ++e)
            cells.insert({placeOf(e).row, placeOf(e).column}, e);
        return cells;
    }();
    const Place place = placeOf(z);
    switch (which) {
    case Neighbour::Above: return grid.value({place.row - 1, place.column}, 0);
    case Neighbour::Below: return grid.value({place.row + 1, place.column}, 0);
    case Neighbour::Before: return z > 1 && periodOf(z - 1) == periodOf(z) ? z - 1 : 0;
    case Neighbour::After: return z < catalogue::kLastZ && periodOf(z + 1) == periodOf(z) ? z + 1 : 0;
    }
    return 0;
}

const char *neighbourName(Neighbour which)
{
    switch (which) {
    case Neighbour::Above: return "above";
    case Neighbour::Below: return "below";
    case Neighbour::Before: return "before";
    case Neighbour::After: return "after";
    }
    return "";
}

} // namespace

class TestClassification : public QObject {
    Q_OBJECT
private slots:
    void layoutOfTheTest();
    void periodsAndPlaces();
    void neighbours();
};

// The layout the geometry is checked against must itself hold every element once.
void TestClassification::layoutOfTheTest()
{
    QMap<std::pair<int, int>, int> seen;
    for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z) {
        const Place place = placeOf(z);
        QVERIFY2(!seen.contains({place.row, place.column}), qPrintable(QString::number(z)));
        seen.insert({place.row, place.column}, z);
    }
    QCOMPARE(placeOf(57).column, 3);
    QCOMPARE(placeOf(72).column, 4);
    QCOMPARE(placeOf(86).column, 18);
    QCOMPARE(placeOf(103).row, 9);
}

// The main grid's places are those of the layout; the lanthanides and actinides have group 0 and
// the period they belong to.
void TestClassification::periodsAndPlaces()
{
    for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z) {
        const QByteArray where = QByteArray::number(z);
        const Place expected = placeOf(z);
        const classification::Place place = classification::place(z);
        QVERIFY2(classification::period(z) == periodOf(z), where.constData());
        QVERIFY2(place.period == periodOf(z), where.constData());
        if (expected.row <= 7) {
            QVERIFY2(place.group == expected.column, where.constData());
            QVERIFY2(classification::elementAt(place.group, place.period) == z, where.constData());
        } else {
            QVERIFY2(place.group == 0, where.constData());
        }
    }
    QCOMPARE(classification::elementAt(2, 1), 0);
    QCOMPARE(classification::elementAt(0, 1), 0);
    QCOMPARE(classification::elementAt(4, 7), 0);
}

// For every element, each neighbour is the one the layout shows, or none.
void TestClassification::neighbours()
{
    for (int z = catalogue::kFirstZ; z <= catalogue::kLastZ; ++z) {
        for (const Neighbour which : {Neighbour::Above, Neighbour::Below, Neighbour::Before, Neighbour::After}) {
            const QString where = QStringLiteral("Z = %1, %2").arg(z).arg(QLatin1String(neighbourName(which)));
            QVERIFY2(classification::neighbour(z, which) == expectedTarget(which, z), qPrintable(where));
        }
    }
    for (const int outside : {0, 104})
        QCOMPARE(classification::neighbour(outside, Neighbour::After), 0);
}

QTEST_APPLESS_MAIN(TestClassification)
#include "tst_classification.moc"
