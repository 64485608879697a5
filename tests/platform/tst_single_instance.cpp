// One running copy per application directory: a later start asks the running copy to come to the
// front and ends; another directory is another copy; a lock left by a copy that was killed, or a
// copy that is ending, never blocks a start, and a copy that does not answer never hangs one.
//
// The copies are SingleInstance objects of this process and, where a real process must die or
// stop, this same program started with --hold <directory>: it claims the directory, prints
// "held", then "asked" each time a later copy asks for it.

#include "single_instance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;

// Counts the requests of later starts, answering them as a copy with a window on screen would.
struct FrontRequests {
    int count = 0;
    void answerFor(SingleInstance &instance)
    {
        instance.setFrontRequestHandler([this] {
            ++count;
            return true;
        });
    }
};

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void laterStartAsksTheFirst();
    void sameDirectoryHoweverWritten();
    void otherDirectoryIsAnotherCopy();
    void copyInAnotherProcess();
    void lockOfAKilledCopyIsTakenOver();
    void endingCopyHandsOver();
    void silentCopyDoesNotHangTheStart();
    void strangersDoNotBlockTheAnswer();

private:
    // Starts `--hold dir` and waits until it holds the directory.
    bool startHolder(QProcess &holder, const QString &dir);
};

void SingleInstanceTest::laterStartAsksTheFirst()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto first = std::make_unique<SingleInstance>(dir.path());
    FrontRequests asked;
    asked.answerFor(*first);
    QVERIFY(first->claim());
    QCOMPARE(asked.count, 0);

    SingleInstance second(dir.path());
    QVERIFY(!second.claim());
    QCOMPARE(asked.count, 1);
    SingleInstance third(dir.path());
    QVERIFY(!third.claim());
    QCOMPARE(asked.count, 2);

    // Once the first has ended, the next start runs.
    first.reset();
    SingleInstance next(dir.path());
    QVERIFY(next.claim());
}

void SingleInstanceTest::sameDirectoryHoweverWritten()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("app")));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("app")), dir.filePath(QStringLiteral("link"))));
    SingleInstance first(dir.filePath(QStringLiteral("app")));
    QVERIFY(first.claim());
    SingleInstance throughLink(dir.filePath(QStringLiteral("link")));
    QVERIFY(!throughLink.claim());
    SingleInstance withDots(dir.filePath(QStringLiteral("app/../app/")));
    QVERIFY(!withDots.claim());
}

void SingleInstanceTest::otherDirectoryIsAnotherCopy()
{
    QTemporaryDir one, other;
    QVERIFY(one.isValid() && other.isValid());
    SingleInstance first(one.path());
    QVERIFY(first.claim());
    SingleInstance elsewhere(other.path());
    QVERIFY(elsewhere.claim());
    QVERIFY(first.lockFilePath() != elsewhere.lockFilePath());
}

bool SingleInstanceTest::startHolder(QProcess &holder, const QString &dir)
{
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), dir});
    return holder.waitForStarted() && holder.waitForReadyRead(10000) && holder.readLine() == "held\n";
}

void SingleInstanceTest::copyInAnotherProcess()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess holder;
    QVERIFY(startHolder(holder, dir.path()));

    SingleInstance later(dir.path());
    QVERIFY(!later.claim());
    // The answer may already have been read while the claim waited.
    QVERIFY(holder.canReadLine() || holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine(), QByteArray("asked\n"));

    holder.terminate();
    QVERIFY(holder.waitForFinished());
    SingleInstance next(dir.path());
    QVERIFY(next.claim());
}

void SingleInstanceTest::lockOfAKilledCopyIsTakenOver()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess holder;
    QVERIFY(startHolder(holder, dir.path()));
    holder.kill();
    QVERIFY(holder.waitForFinished());
    // Its lock file and its socket are still there.
    SingleInstance next(dir.path());
    QVERIFY(QFile::exists(next.lockFilePath()));
    QVERIFY(next.claim());

    // And the new holder answers later starts.
    FrontRequests asked;
    asked.answerFor(next);
    SingleInstance later(dir.path());
    QVERIFY(!later.claim());
    QCOMPARE(asked.count, 1);
}

void SingleInstanceTest::endingCopyHandsOver()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto first = std::make_unique<SingleInstance>(dir.path());
    QVERIFY(first->claim());
    // The first copy has begun to end: its window is gone, and so is the copy a moment later.
    int asked = 0;
    first->setFrontRequestHandler([&] {
        if (++asked == 1)
            QTimer::singleShot(200, [&first] { first.reset(); });
        return false;
    });

    SingleInstance later(dir.path());
    QVERIFY(later.claim());
    QVERIFY(asked >= 1);
    QVERIFY(!first);
}

void SingleInstanceTest::silentCopyDoesNotHangTheStart()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess holder;
    QVERIFY(startHolder(holder, dir.path()));
    ::kill(pid_t(holder.processId()), SIGSTOP);

    QElapsedTimer clock;
    clock.start();
    SingleInstance later(dir.path(), 500ms);
    const bool claimed = later.claim();
    const qint64 waited = clock.elapsed();
    ::kill(pid_t(holder.processId()), SIGCONT);
    holder.kill();
    holder.waitForFinished();

    // A copy is running: this one does not start a second table, and gives up in time.
    QVERIFY(!claimed);
    QVERIFY2(waited < 5000, qPrintable(QString::number(waited)));
    // Once the stopped copy has been killed, the next start runs (and clears its files).
    SingleInstance next(dir.path());
    QVERIFY(next.claim());
}

// Connections that never say a whole line, or say too much, hold up nobody else's request.
void SingleInstanceTest::strangersDoNotBlockTheAnswer()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SingleInstance first(dir.path());
    FrontRequests asked;
    asked.answerFor(first);
    QVERIFY(first.claim());

    const QByteArray path = QFile::encodeName(first.socketPath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(path.size() < qsizetype(sizeof address.sun_path));
    std::memcpy(address.sun_path, path.constData(), path.size());
    const auto connectStranger = [&address] {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ? socket : -1;
    };
    const int silent = connectStranger();
    const int talkative = connectStranger();
    QVERIFY(silent >= 0 && talkative >= 0);
    const QByteArray noEnd(4096, 'x');
    QCOMPARE(::write(talkative, noEnd.constData(), noEnd.size()), ssize_t(noEnd.size()));

    SingleInstance later(dir.path(), 2s);
    QVERIFY(!later.claim());
    QCOMPARE(asked.count, 1);
    ::close(silent);
    ::close(talkative);
}

// The holder of the --hold mode.
int holdDirectory(const QString &dir)
{
    SingleInstance instance(dir);
    if (!instance.claim())
        return 2;
    instance.setFrontRequestHandler([] {
        std::fputs("asked\n", stdout);
        std::fflush(stdout);
        return true;
    });
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    return QCoreApplication::exec();
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--hold") == 0)
        return holdDirectory(QString::fromLocal8Bit(argv[2]));
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_single_instance.moc"
