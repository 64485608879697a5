#include "single_instance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray kRequest = QByteArrayLiteral("show\n");
const QByteArray kAnswer = QByteArrayLiteral("shown\n");
// Nothing longer than the request is ever sent.
constexpr qint64 kLongestRequest = 64;
constexpr unsigned long kRetryPauseMs = 50;

// The user's runtime directory when the session has one, else the temporary directory. (Asking
// QStandardPaths without XDG_RUNTIME_DIR would print a warning at every start.)
QString runtimeDirectory()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty())
            return runtime;
    }
    return QDir::tempPath();
}

// "tableau-periodique-<user>-<hash of the directory>": the same directory, however it is
// written, gives the same name; another user's copies never meet ours.
QString instanceName(const QString &directory)
{
    const QFileInfo info(directory);
    const QString canonical = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("tableau-periodique-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

// The lock file or the socket of the copies of `directory`.
QString instanceFilePath(const QString &directory, const char *suffix)
{
    return QDir(runtimeDirectory()).filePath(instanceName(directory) + QLatin1String(suffix));
}

void say(const QString &line)
{
    std::fprintf(stderr, "tableau-periodique: %s\n", qUtf8Printable(line));
}

// The copies speak through a Unix-domain socket directly rather than through Qt Network, whose
// loading alone (with Kerberos and the proxy library behind it) would cost every start.

QString lastSystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The socket's address; nothing when the path is too long for one.
std::optional<sockaddr_un> socketAddress(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (encoded.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, encoded.constData(), encoded.size());
    return address;
}

int newSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// A socket connected to the copy listening at `path`; -1 when none listens there (yet).
int connectTo(const QString &path)
{
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address)
        return -1;
    const int socket = newSocket();
    if (socket < 0)
        return -1;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// One end of a connection between two copies, which it closes when it goes. It reads what
// arrives up to the end of the first line and hands that line on; a connection that closes
// first, or whose line is too long, hands on nothing.
class LineConnection : public QObject {
public:
    using LineHandler = std::function<void(LineConnection &connection, const std::optional<QByteArray> &line)>;

    LineConnection(int socket, LineHandler handler, QObject *parent = nullptr)
        : QObject(parent)
        , socket_(socket)
        , notifier_(socket, QSocketNotifier::Read)
        , handler_(std::move(handler))
    {
        connect(&notifier_, &QSocketNotifier::activated, this, &LineConnection::readAvailable);
    }
    ~LineConnection() override
    {
        notifier_.setEnabled(false);
        ::close(socket_);
    }

    // The line is a few bytes: it fits at once in the empty buffer of a new connection.
    bool send(const QByteArray &line)
    {
        return ::send(socket_, line.constData(), line.size(), MSG_NOSIGNAL) == line.size();
    }

private:
    void readAvailable()
    {
        char chunk[kLongestRequest];
        const ssize_t count = ::read(socket_, chunk, sizeof chunk);
        if (count < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (count > 0)
            received_.append(chunk, count);
        const qsizetype end = received_.indexOf('\n');
        if (end >= 0 && end < kLongestRequest)
            finish(received_.left(end + 1));
        else if (count <= 0 || received_.size() >= kLongestRequest)
            finish(std::nullopt);
    }

    void finish(const std::optional<QByteArray> &line)
    {
        notifier_.setEnabled(false);
        handler_(*this, line);
    }

    int socket_;
    QSocketNotifier notifier_;
    QByteArray received_;
    LineHandler handler_;
};

} // namespace

SingleInstance::SingleInstance(const QString &directory, std::chrono::milliseconds answerTime, QObject *parent)
    : QObject(parent)
    , directory_(directory)
    , lockPath_(instanceFilePath(directory, ".lock"))
    , socketPath_(instanceFilePath(directory, ".socket"))
    , answerTime_(answerTime)
    , lock_(lockPath_)
{
    // The lock is held for the whole run: only a dead holder makes it stale, never its age.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    // The socket goes before the lock, so that whoever takes the lock next can listen.
    stopListening();
}

bool SingleInstance::claim()
{
    const QDeadlineTimer deadline(answerTime_);
    for (;;) {
        if (lock_.tryLock(0)) {
            listen();
            return true;
        }
        if (lock_.error() != QLockFile::LockFailedError) {
            say(QStringLiteral("cannot create the lock file %1; starting without checking for another copy")
                    .arg(lockPath_));
            return true;
        }
        const auto left = std::chrono::milliseconds(deadline.remainingTime());
        if (askRunningCopy(left))
            return false;
        // The holder is still starting and not listening yet, or it has just ended: try again.
        if (deadline.hasExpired()) {
            say(QStringLiteral("a copy already running from %1 does not answer; this one ends")
                    .arg(QDir::toNativeSeparators(directory_)));
            return false;
        }
        QThread::msleep(kRetryPauseMs);
    }
}

void SingleInstance::listen()
{
    const std::optional<sockaddr_un> address = socketAddress(socketPath_);
    if (!address) {
        say(QStringLiteral("cannot listen on %1 (path too long); a later start will not find this copy")
                .arg(socketPath_));
        return;
    }
    // Left behind by a copy that crashed; nobody else listens there while we hold the lock.
    ::unlink(address->sun_path);
    listeningSocket_ = newSocket();
    // Only this user may ask this copy anything.
    const bool listening = listeningSocket_ >= 0
        && ::bind(listeningSocket_, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) == 0
        && ::chmod(address->sun_path, S_IRUSR | S_IWUSR) == 0 && ::listen(listeningSocket_, SOMAXCONN) == 0;
    if (!listening) {
        say(QStringLiteral("cannot listen on %1 (%2); a later start will not find this copy")
                .arg(socketPath_, lastSystemError()));
        stopListening();
        return;
    }
    requests_ = new QSocketNotifier(listeningSocket_, QSocketNotifier::Read, this);
    connect(requests_, &QSocketNotifier::activated, this, &SingleInstance::acceptRequests);
}

void SingleInstance::stopListening()
{
    if (listeningSocket_ < 0)
        return;
    delete requests_;
    requests_ = nullptr;
    ::close(listeningSocket_);
    listeningSocket_ = -1;
    QFile::remove(socketPath_);
}

void SingleInstance::acceptRequests()
{
    for (;;) {
        const int socket = ::accept4(listeningSocket_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0)
            return;
        new LineConnection(
            socket,
            [this](LineConnection &connection, const std::optional<QByteArray> &line) {
                // No answer from a copy that is ending: the later start then waits to take over.
                if (line == kRequest && (!bringToFront_ || bringToFront_()))
                    connection.send(kAnswer);
                connection.deleteLater();
            },
            this);
    }
}

bool SingleInstance::askRunningCopy(std::chrono::milliseconds wait)
{
    const int socket = connectTo(socketPath_);
    if (socket < 0)
        return false;
    QEventLoop loop;
    bool shown = false;
    LineConnection connection(socket, [&](LineConnection &, const std::optional<QByteArray> &line) {
        shown = line == kAnswer;
        loop.quit();
    });
    if (!connection.send(kRequest))
        return false;
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    // An event loop rather than a blocking wait, so that a holder in this same process can answer.
    loop.exec();
    return shown;
}

void SingleInstance::setFrontRequestHandler(std::function<bool()> bringToFront)
{
    bringToFront_ = std::move(bringToFront);
}

void SingleInstance::raiseOnRequest(QWidget &window)
{
    // The main window is hidden for good once the program has begun to end; its event loop may
    // still take a request in its last pass.
    setFrontRequestHandler([window = QPointer<QWidget>(&window)] {
        if (!window || !window->isVisible())
            return false;
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window->raise();
        window->activateWindow();
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->raise();
            modal->activateWindow();
        }
        return true;
    });
}
