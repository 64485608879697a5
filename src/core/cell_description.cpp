// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cell_description.h"

#include "numbers.h"

namespace tp {

QString cellDescription(const Element &element, ColouringMode mode)
{
    QString words = QStringLiteral("numéro atomique %1, masse molaire %2 g/mol")
                        .arg(element.z)
                        .arg(formatPicture(element.molarMass, u"##0.0#"));
    const QString shown = describe(mode).markWords(element);
    if (!shown.isEmpty())
        words += QStringLiteral(", ") + shown;
    return words;
}

} // namespace tp
