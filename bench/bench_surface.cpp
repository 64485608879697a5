// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Costs of the drawing surface's primitives, in the shapes the windows use them.

#include "numbers.h"
#include "surface.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace tp;

namespace {

// One element cell: background, number, symbol, name, handed out as a picture.
QImage drawCell(Surface &cell, int z)
{
    cell.clear();
    cell.filledBox(0, 0, 41, 49, QColor(255, 255, 192));
    cell.setFont({QStringLiteral("Arial"), 7, false, false});
    cell.foreColor = Qt::black;
    cell.currentX = 0;
    cell.currentY = 0;
    cell.print(printedNumber(z));
    cell.setFont({QStringLiteral("Arial"), 12, true, false});
    cell.foreColor = QColor(0, 0, 128);
    cell.currentX = nearest((41 - cell.textWidth(QStringLiteral("Fe"))) / 2 - 2);
    cell.currentY = 14;
    cell.print(QStringLiteral("Fe"));
    cell.setFont({QStringLiteral("MS Serif"), 6, false, false});
    cell.foreColor = QColor(128, 0, 0);
    cell.currentX = (39 - cell.textWidth(QStringLiteral("Fer"))) / 2;
    cell.currentY = 36;
    cell.print(QStringLiteral("Fer"));
    return cell.image();
}

void BM_AllCellsOnOneSurface(benchmark::State &state)
{
    Surface cell(QSize(39, 47));
    std::vector<QImage> pictures(104);
    for (auto _ : state)
        for (int z = 1; z <= 103; ++z)
            pictures[z] = drawCell(cell, z);
    benchmark::DoNotOptimize(pictures.data());
}
BENCHMARK(BM_AllCellsOnOneSurface)->Unit(benchmark::kMillisecond);

void BM_AllCellsOwnSurfaces(benchmark::State &state)
{
    std::vector<std::unique_ptr<Surface>> cells;
    for (int z = 0; z <= 103; ++z)
        cells.push_back(std::make_unique<Surface>(QSize(39, 47)));
    for (auto _ : state)
        for (int z = 1; z <= 103; ++z)
            benchmark::DoNotOptimize(drawCell(*cells[z], z));
}
BENCHMARK(BM_AllCellsOwnSurfaces)->Unit(benchmark::kMillisecond);

void BM_PieChart(benchmark::State &state)
{
    Surface card(QSize(730, 477));
    const double shares[] = {5.8, 91.72, 2.2, 0.28};
    for (auto _ : state) {
        card.fillStyle = Surface::FillStyle::Solid;
        double a0 = 0;
        for (double share : shares) {
            const double a1 = a0 + share / 100 * 6.28;
            card.fillColor = QColor(255, 0, 0);
            card.circle(61, 200, 61, Qt::black, a1 - 6.28, a0 - 6.28);
            a0 = a1;
        }
        benchmark::DoNotOptimize(card.image());
    }
}
BENCHMARK(BM_PieChart)->Unit(benchmark::kMicrosecond);

// The atomic-radius cells: six filled discs and a last outline per cell, for radii across the
// range of the catalogue (0.03 to 0.27 nm, 55 pixels per nanometre), each cell with a radius of
// its own.
void drawSphereCells(Surface &cell)
{
    const float shifts[] = {0, 5, 10, 13, 15, 17};
    const float radii[] = {55, 45, 35, 28, 21, 15};
    for (int z = 1; z <= 103; ++z) {
        const float r = 0.03f + 0.24f * float(z) / 103;
        cell.clear();
        cell.fillStyle = Surface::FillStyle::Solid;
        for (int disc = 0; disc < 6; ++disc) {
            cell.fillColor = QColor(80 + 16 * disc, 120 + 16 * disc, 175 + 16 * disc);
            const QColor outline = disc == 0 ? QColor(Qt::black) : cell.fillColor;
            cell.circle(19 - shifts[disc] * r, 20 - shifts[disc] * r, radii[disc] * r, outline);
        }
        cell.fillStyle = Surface::FillStyle::Transparent;
        cell.circle(19, 20, 55 * r, QColor(128, 0, 0));
    }
}

void BM_SphereCells(benchmark::State &state)
{
    Surface cell(QSize(39, 47));
    for (auto _ : state) {
        drawSphereCells(cell);
        benchmark::DoNotOptimize(cell.image());
    }
}
BENCHMARK(BM_SphereCells)->Unit(benchmark::kMicrosecond);

// One circle of radius range(0), filled (range(1) = 1) or outlined only.
void BM_Circle(benchmark::State &state)
{
    Surface surface(QSize(130, 130));
    surface.fillStyle = state.range(1) ? Surface::FillStyle::Solid : Surface::FillStyle::Transparent;
    surface.fillColor = QColor(100, 140, 195);
    for (auto _ : state)
        surface.circle(64.6, 64.2, state.range(0) + 0.3, Qt::black);
}
BENCHMARK(BM_Circle)->ArgsProduct({{2, 8, 20, 61}, {0, 1}})->ArgNames({"radius", "filled"});

void BM_Polyline(benchmark::State &state)
{
    Surface graph(QSize(800, 560));
    for (auto _ : state) {
        graph.setPixel(88, 520, Qt::blue);
        for (int z = 2; z <= 103; ++z)
            graph.lineTo(80 + 7 * z, 520 - 2 * z - (z % 7) * 9, Qt::blue);
    }
}
BENCHMARK(BM_Polyline)->Unit(benchmark::kMicrosecond);

} // namespace
