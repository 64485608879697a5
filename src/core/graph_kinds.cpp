// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "graph_kinds.h"

#include "catalogue.h"
#include "numbers.h"

#include <algorithm>

namespace tp {

namespace graph {

namespace {

// clang-format off
constexpr GraphDescription kGraphs[] = {
    {GraphKind::Nucleons, u"nucleonsGraph", u"Nombre de nucléons (A)",
     u"Nombre de nucléons (A) en fonction du numéro atomique (Z)", u"Nombre de nucléons (A)",
     {1, 240, 1}, {10, 240, 10}, 2, 1, false, 520},
    {GraphKind::AtomicRadius, u"atomicRadiusGraph", u"Rayon atomique",
     u"Rayon atomique en fonction du numéro atomique (Z)", u"Rayon atomique (nm)",
     {2, 300, 2}, {10, 300, 10}, 3, 2, true, 520},
    {GraphKind::MeltingPoint, u"meltingPointGraph", u"Température de fusion",
     u"Température de fusion en fonction du numéro atomique (Z)", u"Température de fusion (°C)",
     {-260, 4000, 20}, {-200, 4000, 200}, 1, 10, false, 460},
    {GraphKind::BoilingPoint, u"boilingPointGraph", u"Température d'ébullition",
     u"Température d'ébullition en fonction du numéro atomique (Z)", u"Température d'ébullition (°C)",
     {-270, 6000, 30}, {0, 6000, 300}, 1, 15, false, 460},
};
// clang-format on

} // namespace

std::span<const GraphDescription> graphDescriptions()
{
    return kGraphs;
}

const GraphDescription &describe(GraphKind kind)
{
    for (const GraphDescription &graph : kGraphs) {
        if (graph.kind == kind)
            return graph;
    }
    return kGraphs[0];
}

double tickY(const GraphDescription &graph, int v, int axisY)
{
    return axisY - double(v) * graph.pixelsNumerator / graph.pixelsDenominator;
}

QString tickLabel(const GraphDescription &graph, int v, const QLocale &locale)
{
    if (graph.labelInNanometres)
        return formatPicture(v / 1000.0, u"0.00", locale);
    return QString::number(v);
}

float curveValue(GraphKind kind, const Element &element)
{
    switch (kind) {
    case GraphKind::AtomicRadius: return element.atomicRadius;
    case GraphKind::MeltingPoint: return element.meltingPoint;
    case GraphKind::BoilingPoint: return element.boilingPoint;
    case GraphKind::Nucleons: break;
    }
    return 0;
}

std::int16_t curveHeight(GraphKind kind, float p)
{
    // The radius is stored in nm and plotted at 1.5 pixels per pm; the temperatures at one pixel
    // per 10 °C (melting) or per 15 °C (boiling).
    float pixels = 0.0f;
    switch (kind) {
    case GraphKind::AtomicRadius: pixels = p * 1500.0f; break;
    case GraphKind::MeltingPoint: pixels = p / 10.0f; break;
    case GraphKind::BoilingPoint: pixels = p / 15.0f; break;
    case GraphKind::Nucleons: return 0;
    }
    return static_cast<std::int16_t>(nearest(pixels));
}

int nearestZ(int x)
{
    return std::clamp(nearest((x - kAxisLeft) / 6.0), catalogue::kFirstZ, catalogue::kLastZ);
}

QPoint pointOf(const GraphDescription &graph, const Element &element)
{
    const int x = columnOfZ(element.z);
    if (graph.kind == GraphKind::Nucleons) {
        const QList<IsotopePair> isotopes = element.isotopePairs();
        const auto commonest = std::max_element(isotopes.begin(), isotopes.end(),
                                                [](const auto &a, const auto &b) { return a.abundance < b.abundance; });
        return QPoint(x, commonest == isotopes.end() ? graph.axisY : kAxisBottom - 2 * commonest->massNumber);
    }
    return QPoint(x, graph.axisY - curveHeight(graph.kind, curveValue(graph.kind, element)));
}

} // namespace graph

} // namespace tp
