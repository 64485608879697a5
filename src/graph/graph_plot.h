// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The plot of a property graph as a plain drawing: axes, graduations, titles and data, in the
// pixels of the graph window's client area, on any surface (the window's image, an area of a
// printer's page, an image or a file for export).

#include "fonts.h"
#include "graph_kinds.h"

namespace tp {

class Surface;

namespace graph {

// The font of every text of the plot.
inline const FontSpec kPlotFont{QStringLiteral("Arial"), 10, false, false};

// Draws the whole graph of `graph` on `surface`, over what it holds (a blank surface, usually).
// Every drawing state it uses (font, text colour) is set here, so the surface's earlier state
// does not show.
void drawGraph(Surface &surface, const GraphDescription &graph);

} // namespace graph

} // namespace tp
