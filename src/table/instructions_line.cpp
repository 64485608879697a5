// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "instructions_line.h"

#include "labels.h"
#include "widget_style.h"

namespace tp {

LinkLabel *buildInstructionsLine(QWidget *window)
{
    const QFont font = sansSerif(9.75);
    QLabel *before = makeLabel(QStringLiteral("Cliquer sur une case du tableau de"), {176, 392, 217, 17},
                               Qt::AlignRight, window);
    before->setFont(font);

    auto *link = new LinkLabel(QStringLiteral("Mendeleïev"), window);
    link->setObjectName(QStringLiteral("biographyLink"));
    link->setAccessibleName(link->text());
    link->setAccessibleDescription(QStringLiteral("biographie du chimiste"));
    link->setGeometry(392, 392, 81, 17);
    link->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont underlined = font;
    underlined.setUnderline(true);
    link->setFont(underlined);
    setColour(link, QPalette::WindowText, QColor(0, 0, 255));

    QLabel *after = makeLabel(QStringLiteral("pour obtenir la carte d'identité de l'élément."), {472, 392, 289, 17},
                              Qt::AlignLeft, window);
    after->setFont(font);
    return link;
}

} // namespace tp
