#include "app_dir.h"
#include "single_instance.h"
#include "table_window.h"
#include "translations.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(programLog, "tableau-periodique")

int terminationPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    // Only async-signal-safe work here: the event loop does the rest. The code it interrupted may
    // be about to read errno.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[1], &byte, 1);
    errno = savedErrno;
}

// A program ended by the system (the session closing, a terminal hanging up, an interrupt) ends
// as a confirmed closing does, so that the hand-shake file does not go on saying that the table
// is open. Caught before "OUI" is written: a signal that comes while the table is being built
// waits in the pipe and ends the program as soon as its event loop runs.
void catchTerminationSignals()
{
    if (::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

void unloadOnTerminationSignals(TableWindow &window)
{
    if (terminationPipe[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        // Emptied, or the notifier would fire again at every pass of the event loop.
        char bytes[16];
        while (::read(terminationPipe[0], bytes, sizeof bytes) > 0) {
        }
        window.endProgram();
    });
}

// The hand-shake file while it says "OUI", for the exit handler. Never destroyed: the handler may
// run after the program's static objects are gone.
QString *handshakeSayingOui = nullptr;

// Every way out that still runs code says "NON": among them the platform's own ending of the
// process when it loses its display (the X server dying ends it through exit()).
void sayClosedAtExit()
{
    if (handshakeSayingOui && !handshakeSayingOui->isEmpty())
        writeHandshake(*handshakeSayingOui, "NON");
}

// From now on the program's exit says "NON" in the file at `path`; nothing with an empty path.
void sayClosedOnExit(const QString &path)
{
    if (!handshakeSayingOui) {
        handshakeSayingOui = new QString;
        std::atexit(sayClosedAtExit);
    }
    *handshakeSayingOui = path;
}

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
    // A second start from the same folder brings the running table to the front and ends.
    SingleInstance instance(applicationDirectory());
    if (!instance.claim())
        return 0;

    installTranslations();

    catchTerminationSignals();
    sayClosedOnExit(TableWindow::defaultHandshakePath());
    TableWindow window;
    instance.raiseOnRequest(window);
    unloadOnTerminationSignals(window);
    window.show();
    const int status = QApplication::exec();
    // The event loop has ended, and the table has said "NON" on its way out.
    sayClosedOnExit(QString());
    return status;
}
