// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The readers of the composite catalogue texts: isotope pairs (read the same under a French and
// a C locale), shells with their electron counts, and the metal and radioactivity rules.

#include "catalogue.h"

#include <QLocale>
#include <QtTest>

#include <clocale>

using namespace tp;

namespace {

const char *const kFrench = "fr_FR";
const char *const kC = "C";

// Switches both Qt's default locale and the C library's numeric locale, as the application
// object does from the user's environment. The C library may lack a French locale; Qt's
// default locale then still changes.
void useLocale(const QString &name)
{
    QLocale::setDefault(QLocale(name));
    const QByteArray cName = name == u"C" ? QByteArray("C") : name.toLatin1() + ".UTF-8";
    std::setlocale(LC_NUMERIC, cName.constData());
}

} // namespace

class TestComposite : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { useLocale(QStringLiteral("C")); }

    void isotopePairs_data();
    void isotopePairs();
    void shells_data();
    void shells();
    void metalRule_data();
    void metalRule();
    void noMetalOutsideTheSlots();
    void radioactivity_data();
    void radioactivity();
    void simpleSubstance_data();
    void simpleSubstance();
};

void TestComposite::isotopePairs_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("massNumbers");
    QTest::addColumn<QList<double>>("abundances");

    for (const char *locale : {kFrench, kC}) {
        const auto row = [locale](const char *name) -> QTestData & {
            return QTest::addRow("%s, %s", locale, name) << QString::fromLatin1(locale);
        };
        row("hydrogen") << "1*99.99*2*0.01*" << QList<int>{1, 2} << QList<double>{99.99, 0.01};
        row("beryllium, one pair") << "9*100*" << QList<int>{9} << QList<double>{100};
        row("uranium") << "234*0.006*235*0.72*238*99.27*" << QList<int>{234, 235, 238}
                       << QList<double>{0.006, 0.72, 99.27};
        row("mercury, trailing zero") << "196*0.15*198*10.10*199*17*200*23.1*201*13.2*202*29.65*204*6.8*"
                                      << QList<int>{196, 198, 199, 200, 201, 202, 204}
                                      << QList<double>{0.15, 10.1, 17, 23.1, 13.2, 29.65, 6.8};
        row("cadmium, eight pairs") << "106*1.25*108*0.89*110*12.49*111*12.8*112*24.13*113*12.22*114*28.73*116*7.49*"
                                    << QList<int>{106, 108, 110, 111, 112, 113, 114, 116}
                                    << QList<double>{1.25, 0.89, 12.49, 12.8, 24.13, 12.22, 28.73, 7.49};
        row("no stable isotope") << "aucun" << QList<int>{} << QList<double>{};
        row("empty") << "" << QList<int>{} << QList<double>{};
        row("unfinished last pair") << "12*98.9*13*1.1" << QList<int>{12} << QList<double>{98.9};
        row("mass number beyond 16 bits") << "99999*1*" << QList<int>{32767} << QList<double>{1};
    }
}

void TestComposite::isotopePairs()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QList<int>, massNumbers);
    QFETCH(QList<double>, abundances);

    useLocale(locale);
    const QList<IsotopePair> pairs = tp::isotopePairs(text);
    QCOMPARE(pairs.size(), massNumbers.size());
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        QCOMPARE(int(pairs[i].massNumber), massNumbers[i]);
        QCOMPARE(pairs[i].abundance, abundances[i]);
    }
}

void TestComposite::shells_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("expected"); // letter and count of each shell, as the card prints them

    QTest::newRow("hydrogen") << "K"
                              << " 1"
                              << "K1";
    QTest::newRow("iron") << "KLMN"
                          << " 2 8 14 2"
                          << "K2 L8 M14 N2";
    QTest::newRow("palladium, empty fifth shell") << "KLMNO"
                                                  << " 2 8 18 18 0"
                                                  << "K2 L8 M18 N18 O0";
    QTest::newRow("lawrencium") << "KLMNOPQ"
                                << " 2 8 18 32 32 9 2"
                                << "K2 L8 M18 N32 O32 P9 Q2";
    QTest::newRow("missing count") << "KL"
                                   << " 2"
                                   << "K2 L0";
    QTest::newRow("extra count ignored") << "K"
                                         << " 2 8"
                                         << "K2";
    QTest::newRow("repeated blanks") << "KL"
                                     << "  2   8 "
                                     << "K2 L8";
}

void TestComposite::shells()
{
    QFETCH(QString, letters);
    QFETCH(QString, counts);
    QFETCH(QString, expected);

    QStringList printed;
    for (const Shell &shell : tp::shells(letters, counts))
        printed.append(shell.letter + QString::number(shell.count));
    QCOMPARE(printed.join(u' '), expected);
}

void TestComposite::metalRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("metal");

    QTest::newRow("metal") << "Métal alcalin. " << true;
    QTest::newRow("bare metal") << "Métal. " << true;
    QTest::newRow("capital M alone decides") << "M" << true;
    QTest::newRow("lower-case m") << "métal" << false;
    QTest::newRow("non-metal") << "Non métallique. " << false;
    QTest::newRow("empty") << "" << false;
}

void TestComposite::metalRule()
{
    QFETCH(QString, text);
    QFETCH(bool, metal);

    Element element;
    element.description = text;
    QCOMPARE(element.isMetal(), metal);
}

void TestComposite::noMetalOutsideTheSlots()
{
    QVERIFY(!catalogue::element(-1).isMetal());
    QVERIFY(!catalogue::element(111).isMetal());
}

void TestComposite::radioactivity_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<bool>("radioactive");

    QTest::newRow("H") << 1 << false;
    QTest::newRow("Mo") << 42 << false;
    QTest::newRow("Tc") << 43 << true;
    QTest::newRow("Ru") << 44 << false;
    QTest::newRow("Pm") << 61 << true;
    QTest::newRow("Bi") << 83 << false;
    QTest::newRow("Po") << 84 << true;
    QTest::newRow("U") << 92 << true;
    QTest::newRow("Lw") << 103 << true;
}

void TestComposite::radioactivity()
{
    QFETCH(int, z);
    QFETCH(bool, radioactive);
    QCOMPARE(isRadioactive(z), radioactive);
}

void TestComposite::simpleSubstance_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("atoms");
    QTest::addColumn<bool>("sublimes");

    QTest::newRow("H2") << 1 << 2 << false;
    QTest::newRow("He, a lone atom") << 2 << 1 << false;
    QTest::newRow("C sublimes") << 6 << 1 << true;
    QTest::newRow("N2") << 7 << 2 << false;
    QTest::newRow("O2") << 8 << 2 << false;
    QTest::newRow("F2") << 9 << 2 << false;
    QTest::newRow("Ne") << 10 << 1 << false;
    QTest::newRow("P4") << 15 << 4 << false;
    QTest::newRow("S8") << 16 << 8 << false;
    QTest::newRow("Cl2") << 17 << 2 << false;
    QTest::newRow("Fe") << 26 << 1 << false;
    QTest::newRow("As sublimes") << 33 << 1 << true;
    QTest::newRow("Br2") << 35 << 2 << false;
    QTest::newRow("I2") << 53 << 2 << false;
    QTest::newRow("At, a halogen written alone") << 85 << 1 << false;
    QTest::newRow("Lw") << 103 << 1 << false;
}

void TestComposite::simpleSubstance()
{
    QFETCH(int, z);
    QFETCH(int, atoms);
    QFETCH(bool, sublimes);
    QCOMPARE(formulaAtomCount(z), atoms);
    QCOMPARE(tp::sublimes(z), sublimes);
}

QTEST_APPLESS_MAIN(TestComposite)
#include "tst_element.moc"
