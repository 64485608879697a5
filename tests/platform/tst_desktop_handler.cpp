// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the desktop has an application for a file, asked of xdg-mime: a stand-in for xdg-mime
// on PATH gives each answer.

#include "desktop_handler.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tp;

class DesktopHandlerTest : public QObject {
    Q_OBJECT
private slots:
    void asksXdgMime_data();
    void asksXdgMime();
};

void DesktopHandlerTest::asksXdgMime_data()
{
    QTest::addColumn<QByteArray>("script"); // the body of the stand-in, or none at all
    QTest::addColumn<bool>("handler");
    QTest::newRow("an application is registered") << QByteArray("echo wine-extension-hlp.desktop") << true;
    QTest::newRow("no application") << QByteArray("echo") << false;
    QTest::newRow("xdg-mime fails") << QByteArray("echo oops.desktop; exit 1") << false;
    QTest::newRow("no xdg-mime") << QByteArray() << false;
}

void DesktopHandlerTest::asksXdgMime()
{
    QFETCH(QByteArray, script);
    QFETCH(bool, handler);

    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString asked = bin.filePath(QStringLiteral("asked"));
    if (!script.isEmpty()) {
        QFile xdgMime(bin.filePath(QStringLiteral("xdg-mime")));
        QVERIFY(xdgMime.open(QIODevice::WriteOnly));
        xdgMime.write("#!/bin/sh\necho \"$@\" > '" + QFile::encodeName(asked) + "'\n" + script + "\n");
        xdgMime.close();
        QVERIFY(xdgMime.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));

    const bool result = desktopHasHandlerFor(QStringLiteral("/nowhere/Vexa.hlp"));
    qputenv("PATH", path);

    QCOMPARE(result, handler);
    if (!script.isEmpty()) {
        // The kind comes from the file's name: the file need not be readable.
        QFile arguments(asked);
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        QCOMPARE(arguments.readAll().trimmed(), QByteArray("query default application/winhlp"));
    }
}

QTEST_GUILESS_MAIN(DesktopHandlerTest)
#include "tst_desktop_handler.moc"
