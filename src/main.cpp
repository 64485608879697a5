// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"
#include "translations.h"

#include <QApplication>
#include <QLoggingCategory>

using namespace tp;

namespace {

Q_LOGGING_CATEGORY(programLog, "tableau-periodique")

// Without a display Qt would abort with a backtrace: say in one line what to do instead.
bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        qCWarning(programLog, "no display found; start it under a virtual one: xvfb-run -a tableau-periodique");
        return 1;
    }
    // Whole device pixels per layout pixel (150 % draws at 2): one-pixel lines stay crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Lets the desktop match the windows to the installed desktop entry, for its name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TP_APP_ID));
    QApplication app(argc, argv);

    installTranslations();

    Program program;
    return program.run();
}
