// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Fonts by the names the program uses ("Arial", "MS Sans Serif", "MS Serif"), resolved once to
// installed fonts of the same style and metrics, sized for a 96-dpi screen.

#include <QFont>
#include <QString>

namespace tp {

struct FontSpec {
    QString name = QStringLiteral("MS Sans Serif");
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
};

// The installed family that stands for `name`.
QString resolveFontFamily(const QString &name);

// The font for `wanted`, drawn at nearest(size × dpi / 72) pixels (dpi 96 for the screen).
QFont makeFont(const FontSpec &wanted, double dpi = 96.0);

} // namespace tp
