// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The identity card of one element, drawn on any surface (the card window's image, an area of a
// printer's page, a picture for export): a graded frame in the colour of the element's category,
// the atom with its isotope pie and electronic structure in the left column, the simple
// substance with its state table and the description in the right one. The drawing tells what
// it printed and where, for the window and for screen readers.

#include "colouring_modes.h"
#include "element.h"
#include "fonts.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

namespace tp {

class Surface;

// The card, in pixels.
inline constexpr QSize kCardSize{730, 477};
// The radioactivity sign on the pie of an element without a stable isotope, and the height of
// the metals' mark, as painted on the card.
inline constexpr QSize kCardTrefoilSize{30, 28};
inline constexpr int kMetalMarkHeight = 28;

// One text item printed on the card: what it reads and where it was printed.
struct PrintedText {
    // How the item follows the one printed before it: on a line of its own, where the other
    // ended on the same line, or on the next line of the same sentence (a wrapped paragraph).
    enum class Follows { NewLine, SameLine, WrappedLine };

    QPointF position; // top left corner, in the card's units
    QString text;
    FontSpec font;
    QColor colour;
    Follows follows = Follows::NewLine;
};

// Where the parts of a card stand, in the card's units.
struct CardLayout {
    // The block right of the symbol: the name above its middle line, the atomic number below.
    int symbolBlockLeft = 0;
    int symbolBlockMiddle = 0;
    // Top of "L'atome :" and of the right column's first line, "Le corps simple : …".
    int atomSectionTop = 0;
    // Left edge of the right column.
    double rightColumn = 0;
    QPoint pieCentre;
    int pieRadius = 0;
    // Reference line of the pie's legend: its second line starts there.
    int pieLegendTop = 0;
    // Top of the line "Structure électronique : …".
    int electronicStructureTop = 0;
    // Top left corner of the metals' mark, and whether the card shows it.
    QPoint metalMark;
    bool showsMetalMark = false;
    // The table of the physical state and the temperatures: three rows, the boiling temperature
    // at the top, then melting (or sublimation), then the state.
    struct StateTable {
        int left = 0;
        int top = 0;
        int labelsRight = 0; // the line between the labels and the values
        int valuesRight = 0; // the right edge of the table
        std::array<int, 3> rowBottoms{};
    } stateTable;
};

// What a drawing of the card printed and where.
struct CardDrawing {
    // The texts in the order they were printed.
    QList<PrintedText> printed;
    CardLayout layout;

    // The same texts as they are read: line by line, down the left column, then down the right
    // one, where the metals' mark reads "MÉTAL". Screen readers read them as the card's
    // description.
    QStringList readingLines() const;
};

// Whether `element` has a card: whether the classification places it.
bool hasCard(const Element &element);

// Draws the card of `element`, an element of `category` in the colouring mode of the moment, on
// `surface`, whose scale is the card's (kCardSize). The surface is expected to be white; the
// drawing sets every state of it that it uses. An element without a card draws nothing.
CardDrawing drawCard(Surface &surface, const Element &element, Category category);

// Renders the pictures of the card at `devicePixelRatio` ahead of its first drawing.
void renderCardPictures(qreal devicePixelRatio);

} // namespace tp
