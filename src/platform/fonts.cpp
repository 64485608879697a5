// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include "numbers.h"

#include <QFontDatabase>
#include <QHash>
#include <algorithm>

namespace tp {

namespace {

// The fonts the layout was designed with, mapped to installed faces of the same metrics.
QString lookUpFamily(const QString &name)
{
    if (name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
        // fontconfig answers any name with its best substitute, so ask for the exact family.
        return QFontDatabase::families().contains(QLatin1String("Arial")) ? QStringLiteral("Arial")
                                                                          : QStringLiteral("Liberation Sans");
    }
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    if (name.compare(QLatin1String("MS Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Serif");
    return name;
}

} // namespace

QString resolveFontFamily(const QString &name)
{
    // Asking the font database costs a lot more than a drawing; every name is resolved once.
    static QHash<QString, QString> resolved;
    const auto found = resolved.constFind(name);
    if (found != resolved.constEnd())
        return *found;
    return *resolved.insert(name, lookUpFamily(name));
}

QFont makeFont(const FontSpec &wanted, double dpi)
{
    QFont font(resolveFontFamily(wanted.name));
    // A pixel size, not a point size: the layout is measured in pixels of a 96-dpi screen, and a
    // point size would follow the screen's (or the printer painter's) own dpi instead.
    font.setPixelSize(std::max(1, nearest(wanted.size * dpi / 72.0)));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    // Same glyph shapes and advances on every machine: vertical-only hinting keeps the advance
    // widths of the design, and antialiased text like the rest of the desktop.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace tp
