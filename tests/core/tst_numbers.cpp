// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rounding and number texts, under a French locale and under the C locale.

#include "numbers.h"

#include <QTest>
#include <cmath>

using namespace tp;

class NumbersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void nearestGoesToEven_data();
    void nearestGoesToEven();
    void pictures_data();
    void pictures();
    void generalFormat_data();
    void generalFormat();
    void printedNumbers_data();
    void printedNumbers();
    void signPlace();
    void decimalsReadWithAFullStop_data();
    void decimalsReadWithAFullStop();
    void shortestFloatTextReadsBack_data();
    void shortestFloatTextReadsBack();
};

namespace {

const QLocale kFrench(QLocale::French, QLocale::France);
const QLocale kC = QLocale::c();

} // namespace

void NumbersTest::initTestCase()
{
    // The default locale must not matter where a locale is passed; it is French, like the users'.
    QLocale::setDefault(kFrench);
}

void NumbersTest::nearestGoesToEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("104.5") << 104.5 << 104;
    QTest::newRow("187.5") << 187.5 << 188;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("-0.5") << -0.5 << 0;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("not a half") << 10.51 << 11;
    QTest::newRow("negative, not a half") << -3.49 << -3;
}

void NumbersTest::nearestGoesToEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(nearest(value), expected);
}

void NumbersTest::pictures_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("c");

    const QString mass = QStringLiteral("##0.0#");
    QTest::newRow("mass 1") << 1.0 << mass << "1,0"
                            << "1.0";
    QTest::newRow("mass 12") << 12.0 << mass << "12,0"
                             << "12.0";
    QTest::newRow("mass 35.5") << 35.5 << mass << "35,5"
                               << "35.5";
    QTest::newRow("mass 6.9f as stored") << double(6.9f) << mass << "6,9"
                                         << "6.9";
    QTest::newRow("mass 1.00794") << 1.00794 << mass << "1,01"
                                  << "1.01";
    QTest::newRow("mass 0.004") << 0.004 << mass << "0,0"
                                << "0.0";
    QTest::newRow("mass 262") << 262.0 << mass << "262,0"
                              << "262.0";
    QTest::newRow("mass 2.675 as stored rounds down") << 2.675 << mass << "2,67"
                                                      << "2.67";
    QTest::newRow("mass exact half to even") << 0.125 << mass << "0,12"
                                             << "0.12";

    const QString axis = QStringLiteral("0.00");
    QTest::newRow("axis 0.3") << 0.3 << axis << "0,30"
                              << "0.30";
    QTest::newRow("axis 0.01") << 0.01 << axis << "0,01"
                               << "0.01";
    QTest::newRow("axis 0") << 0.0 << axis << "0,00"
                            << "0.00";
    QTest::newRow("axis tiny negative has no sign") << -0.001 << axis << "0,00"
                                                    << "0.00";

    const QString radius = QStringLiteral("0.000###");
    QTest::newRow("radius 0.032") << 0.032 << radius << "0,032"
                                  << "0.032";
    QTest::newRow("radius 0.12") << 0.12 << radius << "0,120"
                                 << "0.120";
    QTest::newRow("radius 0.1234567") << 0.1234567 << radius << "0,123457"
                                      << "0.123457";
    QTest::newRow("radius float 0.143f") << double(0.143f) << radius << "0,143"
                                         << "0.143";

    const QString whole = QStringLiteral("### ### ### ###");
    QTest::newRow("temperature 1535") << 1535.0 << whole << "1 535"
                                      << "1 535";
    QTest::newRow("temperature -38.86") << -38.86 << whole << "-39"
                                        << "-39";
    QTest::newRow("temperature 3727") << 3727.0 << whole << "3 727"
                                      << "3 727";
    QTest::newRow("temperature 44.1") << 44.1 << whole << "44"
                                      << "44";
    QTest::newRow("temperature -252.87") << -252.87 << whole << "-253"
                                         << "-253";
    QTest::newRow("temperature 1234567") << 1234567.0 << whole << "1 234 567"
                                         << "1 234 567";
    QTest::newRow("half to even, down") << 104.5 << whole << "104"
                                        << "104";
    QTest::newRow("half to even, up") << 187.5 << whole << "188"
                                      << "188";
    QTest::newRow("2.5") << 2.5 << whole << "2"
                         << "2";
    QTest::newRow("-0.5 keeps a digit and no sign") << -0.5 << whole << "0"
                                                    << "0";
}

void NumbersTest::pictures()
{
    QFETCH(double, value);
    QFETCH(QString, picture);
    QFETCH(QString, french);
    QFETCH(QString, c);
    QCOMPARE(formatPicture(value, picture, kFrench), french);
    QCOMPARE(formatPicture(value, picture, kC), c);
    QCOMPARE(formatPicture(value, picture), french); // the default locale
}

void NumbersTest::generalFormat_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("c");
    QTest::newRow("iron's mass") << 55.8f << "55,8"
                                 << "55.8";
    QTest::newRow("hydrogen's mass") << 1.0f << "1"
                                     << "1";
    QTest::newRow("a share") << 99.27f << "99,27"
                             << "99.27";
    QTest::newRow("small") << 0.0055f << "0,0055"
                           << "0.0055";
    QTest::newRow("negative") << -3.0f << "-3"
                              << "-3";
    QTest::newRow("a year") << 1766.0f << "1766"
                            << "1766";
}

void NumbersTest::generalFormat()
{
    QFETCH(float, value);
    QFETCH(QString, french);
    QFETCH(QString, c);
    QCOMPARE(formatGeneral(value, kFrench), french);
    QCOMPARE(formatGeneral(value, kC), c);
    // A double of the same decimal gives the same text.
    QCOMPARE(formatGeneral(QString(c).toDouble(), kFrench), french);
}

void NumbersTest::printedNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << 238.0 << " 238 ";
    QTest::newRow("decimal") << 99.27 << " 99,27 ";
    QTest::newRow("negative") << -3.0 << "-3 ";
    QTest::newRow("zero") << 0.0 << " 0 ";
}

void NumbersTest::printedNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(printedNumber(value, kFrench), expected);
    // A float goes through its own shortest text, not through its expansion as a double.
    QCOMPARE(printedNumber(float(value), kFrench), expected);
    if (value == std::trunc(value))
        QCOMPARE(printedNumber(int(value), kFrench), expected);
}

void NumbersTest::signPlace()
{
    QCOMPARE(withSignPlace(6), QStringLiteral(" 6"));
    QCOMPARE(withSignPlace(103), QStringLiteral(" 103"));
    QCOMPARE(withSignPlace(0), QStringLiteral(" 0"));
    QCOMPARE(withSignPlace(-6), QStringLiteral("-6"));
}

void NumbersTest::decimalsReadWithAFullStop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("0.006") << "0.006" << 0.006;
    QTest::newRow("10.10") << "10.10" << 10.1;
    QTest::newRow("whole") << "238" << 238.0;
    QTest::newRow("blanks around") << "  99.27 " << 99.27;
    QTest::newRow("number then text") << "12.5%" << 12.5;
    QTest::newRow("negative") << "-38.86" << -38.86;
    QTest::newRow("a comma ends the number") << "1,5" << 1.0;
    QTest::newRow("no number") << "aucun" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void NumbersTest::decimalsReadWithAFullStop()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(readDecimal(text), expected);
    QLocale::setDefault(kC);
    QCOMPARE(readDecimal(text), expected);
    QLocale::setDefault(kFrench);
}

void NumbersTest::shortestFloatTextReadsBack_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("6.9") << 6.9f << "6.9";
    QTest::newRow("55.847") << 55.847f << "55.847";
    QTest::newRow("one") << 1.0f << "1";
    QTest::newRow("0.1") << 0.1f << "0.1";
    QTest::newRow("negative") << -252.87f << "-252.87";
}

void NumbersTest::shortestFloatTextReadsBack()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    const QString text = shortestFloatText(value);
    QCOMPARE(text, expected);
    QCOMPARE(float(readDecimal(text)), value);
}

QTEST_MAIN(NumbersTest)
#include "tst_numbers.moc"
