// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cross-hair's lines, copied from lines drawn ahead where the painter maps pixels one to one,
// cover exactly the pixels that a one-pixel pen through the middles of their pixels covers: in
// every direction, at every length, whatever the dash pattern, the painter's offset and its clip.

#include "line_control.h"

#include <QPainter>
#include <QtTest>

using namespace tp;

namespace {

const QColor kGreen(0, 128, 0);
constexpr int kMargin = 8;

// Where lines from one step at a time up to `longest` steps begin, with a margin all round.
QPoint firstPoint(QPoint step, int longest)
{
    return QPoint(step.x() < 0 ? longest + kMargin : kMargin, step.y() < 0 ? longest + kMargin : kMargin);
}

// Draws on a white canvas that holds these lines, through a painter moved by `offset` and clipped
// to `clip`.
template <typename Draw>
QImage drawn(QPoint step, int longest, QPoint offset, const QRect &clip, Draw draw)
{
    const QSize size(step.x() ? longest + 2 * kMargin : 2 * kMargin, step.y() ? longest + 2 * kMargin : 2 * kMargin);
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.translate(offset);
    if (!clip.isNull())
        painter.setClipRect(clip);
    draw(painter);
    return canvas;
}

} // namespace

class LineControlTest : public QObject {
    Q_OBJECT

private slots:
    void coversWhatThePenCovers_data();
    void coversWhatThePenCovers();
};

void LineControlTest::coversWhatThePenCovers_data()
{
    QTest::addColumn<Qt::PenStyle>("style");
    QTest::addColumn<QPoint>("step"); // one pixel from the first point towards the last
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("clipped");

    const QList<std::pair<const char *, QPoint>> directions{
        {"right", {1, 0}}, {"left", {-1, 0}}, {"down", {0, 1}}, {"up", {0, -1}}};
    for (const auto &[name, step] : directions) {
        QTest::addRow("dashed, %s", name) << Qt::DashLine << step << 0 << 190 << QPoint() << false;
        QTest::addRow("dotted, %s", name) << Qt::DotLine << step << 0 << 190 << QPoint() << false;
        QTest::addRow("dash-dotted, %s", name) << Qt::DashDotLine << step << 0 << 190 << QPoint() << false;
        QTest::addRow("solid, %s", name) << Qt::SolidLine << step << 0 << 190 << QPoint() << false;
        // A painter with an offset, as on a child widget, and one clipped to a square on the
        // line, as for a partial repaint.
        QTest::addRow("dashed, %s, offset", name) << Qt::DashLine << step << 0 << 190 << QPoint(7, -3) << false;
        QTest::addRow("dashed, %s, clipped", name) << Qt::DashLine << step << 0 << 190 << QPoint() << true;
        // Around the longest line copied, and the shortest one left to the pen.
        QTest::addRow("dashed, %s, long", name) << Qt::DashLine << step << 2044 << 2050 << QPoint() << false;
    }
}

void LineControlTest::coversWhatThePenCovers()
{
    QFETCH(Qt::PenStyle, style);
    QFETCH(QPoint, step);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    QFETCH(QPoint, offset);
    QFETCH(bool, clipped);

    const QPoint first = firstPoint(step, longest);
    const QRect clip = clipped ? QRect(first + step * 40 - QPoint(20, 20), QSize(41, 41)) : QRect();
    LineControl line(kGreen, style);
    line.visible = true;
    line.x1 = first.x();
    line.y1 = first.y();
    for (int length = shortest; length <= longest; ++length) {
        const QPoint last = first + step * length;
        line.x2 = last.x();
        line.y2 = last.y();
        const QImage expected = drawn(step, longest, offset, clip, [&](QPainter &painter) {
            painter.setPen(QPen(kGreen, 1, style));
            painter.drawLine(QPointF(first) + QPointF(0.5, 0.5), QPointF(last) + QPointF(0.5, 0.5));
        });
        const QImage actual = drawn(step, longest, offset, clip, [&](QPainter &painter) { line.paint(painter); });
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("length %1").arg(length)));
    }
}

QTEST_MAIN(LineControlTest)
#include "tst_line_control.moc"
