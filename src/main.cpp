#include "app_dir.h"
#include "single_instance.h"
#include "table_window.h"
#include "translations.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int terminationPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    // Only async-signal-safe work here: the event loop does the rest.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[1], &byte, 1);
}

// A program ended by the system (the session closing, a terminal hanging up, an interrupt) ends
// as a confirmed closing does, so that the hand-shake file does not go on saying that the table
// is open.
void unloadOnTerminationSignals(TableWindow &window)
{
    if (::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] { window.endProgram(); });

    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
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
        std::fputs("tableau-periodique: no display found; start it under a virtual one: "
                   "xvfb-run -a tableau-periodique\n", stderr);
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

    TableWindow window;
    instance.raiseOnRequest(window);
    unloadOnTerminationSignals(window);
    window.show();
    return QApplication::exec();
}
