// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sample_cell.h"

#include "catalogue.h"
#include "colouring.h"
#include "fonts.h"
#include "framed_picture.h"
#include "labels.h"
#include "numbers.h"
#include "table_layout.h"
#include "widget_style.h"
#include "zoom.h"

namespace tp {

SampleCell::SampleCell(QWidget *window)
{
    using namespace TableLayout;
    auto *frame = new FramedPicture(window);
    frame->setObjectName(QStringLiteral("sampleCell"));
    frame->setAccessibleName(QStringLiteral("Case modèle"));
    frame->setGeometry(kSampleCell);
    // The labels' rectangles are relative to the drawing area, inside the border.
    const auto make = [frame](const char *name, const QString &text, const QRect &geometry, Qt::Alignment alignment,
                              QRgb colour, const QFont &font) {
        QLabel *label = makeLabel(text, geometry.translated(1, 1), alignment, frame);
        label->setObjectName(QLatin1String(name));
        label->setFont(font);
        setColour(label, QPalette::WindowText, QColor(colour));
        return label;
    };
    number_ = make("sampleNumber", QStringLiteral(" 1"), kSampleNumber, Qt::AlignLeft, CellTextColour::kNumber,
                   sansSerif(9.75, true));
    mass_ = make("sampleMass", QStringLiteral("1"), kSampleMass, Qt::AlignRight, CellTextColour::kMass,
                 sansSerif(9.75, true));
    symbol_ = make("sampleSymbol", QStringLiteral("H"), kSampleSymbol, Qt::AlignHCenter, CellTextColour::kSymbol,
                   window->font());
    name_ = make("sampleName", QStringLiteral("Hydrogène"), kSampleName, Qt::AlignHCenter, CellTextColour::kName,
                 sansSerif(8.25, true));
}

void SampleCell::show(int z)
{
    const Element &element = catalogue::element(z);
    name_->setText(element.name);
    symbol_->setText(element.symbol);
    number_->setText(withSignPlace(z));
    mass_->setText(formatPicture(element.molarMass, u"##0.0#"));
}

void SampleCell::useSymbolFont()
{
    zoom::setDesignFont(symbol_, makeFont(FontSpec{QStringLiteral("Arial"), 20.25, true, false}));
}

} // namespace tp
