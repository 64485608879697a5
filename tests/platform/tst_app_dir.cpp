// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Paths in the application's directory and the hand-shake file of the course application.

#include "app_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace tp;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one read
// alike.
QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class AppDirTest : public QObject {
    Q_OBJECT

private slots:
    void filePathHasOneSeparator_data();
    void filePathHasOneSeparator();
    void applicationDirectoryIsTheProgramsOwn();
    void handshake_data();
    void handshake();
    void failureSaidOnce();
};

// Whether or not the directory ends in a separator, the file name joins it with exactly one, so
// the root gives "/TEMPQZ.TMP" and not "//TEMPQZ.TMP".
void AppDirTest::filePathHasOneSeparator_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("expected");
    QTest::newRow("without a final separator") << "/opt/vexa"
                                               << "/opt/vexa/TEMPQZ.TMP";
    QTest::newRow("with a final separator") << "/opt/vexa/"
                                            << "/opt/vexa/TEMPQZ.TMP";
    QTest::newRow("the root") << "/"
                              << "/TEMPQZ.TMP";
}

void AppDirTest::filePathHasOneSeparator()
{
    QFETCH(QString, dir);
    QFETCH(QString, expected);
    QCOMPARE(appFilePath(dir, QString::fromLatin1(kHandshakeFileName)), expected);
}

void AppDirTest::applicationDirectoryIsTheProgramsOwn()
{
    // Joining the returned directory with the running program's own file name must give back the
    // full path Qt reports for that program.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QCOMPARE(QDir(applicationDirectory()).absoluteFilePath(program), QCoreApplication::applicationFilePath());
}

// What stands at the hand-shake path before the write; NoRoom leaves the path empty but forbids
// this process to write any byte.
enum class Place { Missing, Existing, ReadOnlyDirectory, Directory, SymbolicLink, Pipe, NoRoom };
Q_DECLARE_METATYPE(Place)

void AppDirTest::handshake_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("problem"); // what the error says, empty when written
    const auto system = [](int error) { return QString::fromLocal8Bit(std::strerror(error)); };
    QTest::newRow("missing file, OUI") << Place::Missing << QByteArray("OUI") << QString();
    QTest::newRow("missing file, NON") << Place::Missing << QByteArray("NON") << QString();
    QTest::newRow("existing longer file") << Place::Existing << QByteArray("OUI") << QString();
    // The expected texts come from strerror, so they match the locale and C library the test runs
    // with.
    QTest::newRow("read-only directory") << Place::ReadOnlyDirectory << QByteArray("OUI") << system(EACCES);
    QTest::newRow("a directory of that name") << Place::Directory << QByteArray("NON") << system(EISDIR);
    QTest::newRow("a symbolic link of that name")
        << Place::SymbolicLink << QByteArray("OUI") << QStringLiteral("it is a symbolic link, which is not followed");
    QTest::newRow("a pipe of that name") << Place::Pipe << QByteArray("OUI")
                                         << QStringLiteral("it is not a regular file");
    QTest::newRow("no room to write") << Place::NoRoom << QByteArray("NON") << system(EFBIG);
}

// Prepares the place, calls handshakeWriteError once, compares its message, then checks what the
// write left on disk.
void AppDirTest::handshake()
{
    QFETCH(Place, place);
    QFETCH(QByteArray, text);
    QFETCH(QString, problem);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = appFilePath(dir.path(), QString::fromLatin1(kHandshakeFileName));
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
    // 200 bytes cycling 'a' to 'z', so that any byte the write touched beyond its record would
    // show in the comparison.
    QByteArray previous(200, '\0');
    for (int i = 0; i < previous.size(); ++i)
        previous[i] = char('a' + i % 26);

    switch (place) {
    case Place::Missing:
    case Place::NoRoom: break;
    case Place::Existing: QVERIFY(writeFile(path, previous)); break;
    case Place::ReadOnlyDirectory:
        // The superuser can create files in a 0555 directory, so the expected EACCES would not
        // happen.
        if (::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0555) == 0);
        break;
    case Place::Directory: QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(kHandshakeFileName))); break;
    case Place::SymbolicLink:
        QVERIFY(writeFile(elsewhere, previous));
        QVERIFY(QFile::link(elsewhere, path));
        break;
    case Place::Pipe: QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0); break;
    }

    // A full disk, as far as this process can tell: no byte may be written to any file.
    struct rlimit fileSizeLimit { };
    ::getrlimit(RLIMIT_FSIZE, &fileSizeLimit);
    // With SIGXFSZ ignored, a write beyond the zero soft limit fails with EFBIG instead of ending
    // the process; the hard limit is kept so the old limit can be set back.
    if (place == Place::NoRoom) {
        ::signal(SIGXFSZ, SIG_IGN);
        const struct rlimit noRoom {
            0, fileSizeLimit.rlim_max
        };
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &noRoom) == 0);
    }
    const QString error = handshakeWriteError(path, text);
    // Set back straight after the call, so that nothing later in the test, the temporary
    // directory's removal included, meets the zero limit.
    if (place == Place::NoRoom)
        ::setrlimit(RLIMIT_FSIZE, &fileSizeLimit);
    if (place == Place::ReadOnlyDirectory)
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755); // so that the directory can go
    QCOMPARE(error, problem);

    // The five bytes expected: 0x03, 0x00, then the three letters; "OUI" gives 03 00 'O' 'U' 'I'.
    const QByteArray record = QByteArray("\x03\x00", 2) + text;
    switch (place) {
    case Place::Missing: QCOMPARE(contentsOf(path), record); break;
    // The first five bytes become the record; previous.mid(5) keeps the original bytes from 'f'
    // on.
    case Place::Existing:
        // Record 1 is replaced in place; the rest of the file stays as it was.
        QCOMPARE(contentsOf(path), record + previous.mid(record.size()));
        break;
    case Place::ReadOnlyDirectory: QVERIFY(!QFile::exists(path)); break;
    case Place::Directory: QVERIFY(QFileInfo(path).isDir()); break;
    // The link's target keeps all 200 original bytes: the write went nowhere through the link.
    case Place::SymbolicLink: QCOMPARE(contentsOf(elsewhere), previous); break;
    case Place::Pipe: QVERIFY(!QFileInfo(path).isFile()); break;
    // Passes whether the file was left empty or never created, since contentsOf reads both as
    // empty.
    case Place::NoRoom: QCOMPARE(contentsOf(path), QByteArray()); break;
    }
}

// Three failing writes to one blocked path, with a success elsewhere and a change of text in
// between, must give one warning only.
void AppDirTest::failureSaidOnce()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString blocked = appFilePath(dir.path(), QString::fromLatin1(kHandshakeFileName));
    QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(kHandshakeFileName)));
    const QString fine = dir.filePath(QStringLiteral("fine.tmp"));

    // The warnings, as "<category>: <text>" lines, for the time of the writes.
    static QString said;
    said.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &context, const QString &text) {
            said += QString::fromLatin1(context.category) + QStringLiteral(": ") + text + QLatin1Char('\n');
        });
    const bool results[] = {writeHandshake(blocked, "OUI"), writeHandshake(fine, "OUI"), writeHandshake(blocked, "NON"),
                            writeHandshake(blocked, "NON")};
    // The earlier handler goes back before the comparisons, so their own messages are not
    // swallowed into `said`.
    qInstallMessageHandler(previous);

    // Each write to the directory reports failure and only the write to the ordinary file
    // succeeds, whatever was said before.
    QCOMPARE(std::vector<bool>(std::begin(results), std::end(results)), (std::vector<bool>{false, true, false, false}));
    QCOMPARE(said, QStringLiteral("tableau-periodique.platform: cannot write the hand-shake file %1: %2\n")
                       .arg(blocked, QString::fromLocal8Bit(std::strerror(EISDIR))));
}

QTEST_MAIN(AppDirTest)
#include "tst_app_dir.moc"
