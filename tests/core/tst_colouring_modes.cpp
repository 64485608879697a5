// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The colouring modes' table: each element's category in each mode, and the colours of the rings
// of the card's frame, which fade from the category's colour to white.

#include "catalogue.h"
#include "colouring_modes.h"

#include <QTest>
#include <algorithm>

using namespace tp;

class TestColouringModes : public QObject {
    Q_OBJECT
private slots:
    void frameCategory_data();
    void frameCategory();
    void ringColour_data();
    void ringColour();
    void everyFrameEndsWhite();
    void everyModeOnce();
};

void TestColouringModes::frameCategory_data()
{
    QTest::addColumn<ColouringMode>("mode");
    QTest::addColumn<int>("z");
    QTest::addColumn<Category>("category");
    // No category in the modes none and atomic radius; in the radioactive mode, only whether the
    // element is radioactive.
    QTest::newRow("none, iron") << ColouringMode::None << 26 << Category::None;
    QTest::newRow("radioactive, uranium") << ColouringMode::Radioactive << 92 << Category::Radioactive;
    QTest::newRow("radius, sodium") << ColouringMode::Radius << 11 << Category::None;
    // Metals: the first letter of the description decides.
    QTest::newRow("metals, iron") << ColouringMode::Metals << 26 << Category::Metal;
    QTest::newRow("metals, mercury (liquid)") << ColouringMode::Metals << 80 << Category::Metal;
    QTest::newRow("metals, hydrogen (\"L…\")") << ColouringMode::Metals << 1 << Category::NonMetal;
    QTest::newRow("metals, boron (\"S…\")") << ColouringMode::Metals << 5 << Category::NonMetal;
    QTest::newRow("metals, astatine") << ColouringMode::Metals << 85 << Category::NonMetal;
    // Physical state.
    QTest::newRow("state, iron") << ColouringMode::State << 26 << Category::Solid;
    QTest::newRow("state, mercury") << ColouringMode::State << 80 << Category::Liquid;
    QTest::newRow("state, bromine") << ColouringMode::State << 35 << Category::Liquid;
    QTest::newRow("state, hydrogen") << ColouringMode::State << 1 << Category::Gas;
    QTest::newRow("state, radon") << ColouringMode::State << 86 << Category::Gas;
    QTest::newRow("state, carbon") << ColouringMode::State << 6 << Category::Solid;
    // Families.
    QTest::newRow("families, sodium") << ColouringMode::Families << 11 << Category::Alkali;
    QTest::newRow("families, francium") << ColouringMode::Families << 87 << Category::Alkali;
    QTest::newRow("families, calcium") << ColouringMode::Families << 20 << Category::AlkalineEarth;
    QTest::newRow("families, chlorine") << ColouringMode::Families << 17 << Category::Halogen;
    QTest::newRow("families, argon") << ColouringMode::Families << 18 << Category::NobleGas;
    QTest::newRow("families, iron") << ColouringMode::Families << 26 << Category::None;
    QTest::newRow("families, hydrogen") << ColouringMode::Families << 1 << Category::None;
}

void TestColouringModes::frameCategory()
{
    QFETCH(ColouringMode, mode);
    QFETCH(int, z);
    QFETCH(Category, category);
    QCOMPARE(describe(mode).categoryOf(catalogue::element(z)), category);
}

void TestColouringModes::ringColour_data()
{
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("ring");
    QTest::addColumn<Rgb>("colour");
    // The edge colour of every category.
    QTest::newRow("none, edge") << Category::None << 0 << rgb(195, 195, 195);
    QTest::newRow("non-metal, edge") << Category::NonMetal << 0 << rgb(255, 165, 135);
    QTest::newRow("metal, edge") << Category::Metal << 0 << rgb(195, 225, 255);
    QTest::newRow("solid, edge") << Category::Solid << 0 << rgb(240, 240, 195);
    QTest::newRow("gas, edge") << Category::Gas << 0 << rgb(135, 255, 255);
    QTest::newRow("liquid, edge") << Category::Liquid << 0 << rgb(75, 75, 255);
    QTest::newRow("alkali, edge") << Category::Alkali << 0 << rgb(250, 210, 180);
    QTest::newRow("alkaline-earth, edge") << Category::AlkalineEarth << 0 << rgb(250, 180, 210);
    QTest::newRow("halogen, edge") << Category::Halogen << 0 << rgb(105, 250, 180);
    QTest::newRow("noble gas, edge") << Category::NobleGas << 0 << rgb(105, 180, 250);
    // Inner rings; halves go to the even neighbour.
    QTest::newRow("none, ring 10") << Category::None << 10 << rgb(215, 215, 215);
    QTest::newRow("non-metal, ring 10") << Category::NonMetal << 10 << rgb(255, 195, 175);
    QTest::newRow("metal, ring 7") << Category::Metal << 7 << rgb(209, 232, 255);
    QTest::newRow("solid, ring 1 (240.5)") << Category::Solid << 1 << rgb(240, 240, 197);
    QTest::newRow("solid, ring 3 (241.5)") << Category::Solid << 3 << rgb(242, 242, 201);
    QTest::newRow("gas, ring 5") << Category::Gas << 5 << rgb(155, 255, 255);
    QTest::newRow("liquid, ring 5") << Category::Liquid << 5 << rgb(105, 105, 255);
    QTest::newRow("alkali, ring 1 (211.5, 182.5)") << Category::Alkali << 1 << rgb(250, 212, 182);
    QTest::newRow("alkaline-earth, ring 3 (187.5, 214.5)") << Category::AlkalineEarth << 3 << rgb(250, 188, 214);
    QTest::newRow("halogen, ring 9 (251.5, 202.5)") << Category::Halogen << 9 << rgb(150, 252, 202);
    // Radioactive elements have no colour of their own on the card.
    QTest::newRow("radioactive, ring 10") << Category::Radioactive << 10 << rgb(215, 215, 215);
    QTest::newRow("noble gas, ring 3 (187.5, 250.5)") << Category::NobleGas << 3 << rgb(120, 188, 250);
}

void TestColouringModes::ringColour()
{
    QFETCH(Category, category);
    QFETCH(int, ring);
    QFETCH(Rgb, colour);
    QCOMPARE(frameRingColour(category, ring), colour);
}

void TestColouringModes::everyFrameEndsWhite()
{
    for (int category = int(Category::None); category <= int(Category::Radioactive); ++category)
        QCOMPARE(frameRingColour(Category(category), kFrameRings - 1), rgb(255, 255, 255));
}

// Every mode is described once, the one without colouring first and without a toggle; every
// other mode has a toggle with an access key.
void TestColouringModes::everyModeOnce()
{
    const auto modes = colouringModes();
    QCOMPARE(modes.front().mode, ColouringMode::None);
    QVERIFY(modes.front().toggleCaption.isEmpty());
    for (int m = int(ColouringMode::None); m <= int(ColouringMode::Radius); ++m) {
        const auto described = std::count_if(modes.begin(), modes.end(),
                                             [m](const ColouringModeDescription &d) { return int(d.mode) == m; });
        QCOMPARE(described, 1);
        if (m != int(ColouringMode::None))
            QVERIFY(describe(ColouringMode(m)).toggleCaption.contains(u'&'));
    }
}

QTEST_APPLESS_MAIN(TestColouringModes)
#include "tst_colouring_modes.moc"
