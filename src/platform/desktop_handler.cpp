// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_handler.h"

#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace tp {

namespace {

// xdg-mime answers at once from the desktop's association files.
constexpr int kQueryTimeoutMs = 3000;

} // namespace

bool desktopHasHandlerFor(const QString &path)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return false;
    const QString kind = QMimeDatabase().mimeTypeForFile(path).name();
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), kind});
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return false;
    }
    // The answer is the name of the application's desktop entry, or nothing.
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0
           && !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace tp
