// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A termination signal at any moment of the start, before, during or after the hand-shake file
// says "OUI", never leaves "OUI" behind once the program has ended: the program either ends before
// it has written anything, or ends as a closing does, with "NON" and status 0.
//
// The built program runs on the offscreen platform, copied into an application directory of its
// own; the signal comes at every millisecond around the moment "OUI" is written. That moment
// varies from run to run on a loaded machine, so the sweep begins a little before the earliest
// moment seen and goes on until the program has ended as a closing does many times in a row.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <csignal>

namespace {

const QByteArray kOui = QByteArrayLiteral("\x03\x00OUI");
const QByteArray kNon = QByteArrayLiteral("\x03\x00NON");
// Milliseconds swept before the earliest "OUI" seen.
constexpr int kBefore = 20;
// Signals in a row that must end as a closing does for the sweep to stop.
constexpr int kClosingsInARow = 10;
constexpr int kLongestSweep = 400;

QString programPath;

} // namespace

class TerminationSweep : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void signalAroundTheHandshake();

private:
    QByteArray handshake() const;
    void startProgram(QProcess &program);
    // Milliseconds from the start until "OUI" is written, in a run left to open.
    int millisecondsToHandshake();

    QTemporaryDir dir_;
};

void TerminationSweep::initTestCase()
{
    QVERIFY(dir_.isValid());
    QVERIFY2(QFile::copy(programPath, dir_.filePath(QStringLiteral("tableau-periodique"))), qPrintable(programPath));
}

QByteArray TerminationSweep::handshake() const
{
    QFile file(dir_.filePath(QStringLiteral("TEMPQZ.TMP")));
    return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
}

void TerminationSweep::startProgram(QProcess &program)
{
    QFile::remove(dir_.filePath(QStringLiteral("TEMPQZ.TMP")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setStandardErrorFile(QProcess::nullDevice());
    program.setStandardOutputFile(QProcess::nullDevice());
    program.setWorkingDirectory(QDir::tempPath());
    program.start(dir_.filePath(QStringLiteral("tableau-periodique")), {});
}

int TerminationSweep::millisecondsToHandshake()
{
    QProcess program;
    QElapsedTimer clock;
    clock.start();
    startProgram(program);
    while (handshake() != kOui && clock.elapsed() < 20000)
        QThread::usleep(200);
    const int elapsed = int(clock.elapsed());
    program.terminate();
    program.waitForFinished();
    return elapsed;
}

void TerminationSweep::signalAroundTheHandshake()
{
    int earliest = 20000;
    for (int run = 0; run < 3; ++run)
        earliest = std::min(earliest, millisecondsToHandshake());
    QVERIFY2(earliest < 20000, "the program never wrote \"OUI\"");
    QStringList leftOui;
    int closingsInARow = 0;
    int delay = std::max(0, earliest - kBefore);
    for (; closingsInARow < kClosingsInARow && delay < earliest + kLongestSweep; ++delay) {
        QProcess program;
        startProgram(program);
        QVERIFY(program.waitForStarted());
        QThread::usleep(unsigned(delay) * 1000);
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(20000));
        const QByteArray left = handshake();
        const bool endedAsAClosing = left == kNon && program.exitStatus() == QProcess::NormalExit
                                     && program.exitCode() == 0;
        closingsInARow = endedAsAClosing ? closingsInARow + 1 : 0;
        if (!left.isEmpty() && !endedAsAClosing)
            leftOui.append(QStringLiteral("%1 ms: '%2', %3 %4")
                               .arg(delay)
                               .arg(QString::fromLatin1(left.mid(2)))
                               .arg(program.exitStatus() == QProcess::NormalExit ? "status" : "signal")
                               .arg(program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 0));
    }
    QVERIFY2(leftOui.isEmpty(), qPrintable(QStringLiteral("\"OUI\" written from %1 ms; ").arg(earliest)
                                           + leftOui.join(QStringLiteral("; "))));
    QVERIFY2(closingsInARow == kClosingsInARow, "the signals never came after the start");
    qInfo("signals from %d to %d ms after the start", std::max(0, earliest - kBefore), delay - 1);
}

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    programPath = QString::fromLocal8Bit(argv[1]);
    QCoreApplication app(argc, argv);
    TerminationSweep test;
    // The program's path is not a test argument.
    return QTest::qExec(&test, argc - 1, argv + 1);
}

#include "tst_termination_sweep.moc"
