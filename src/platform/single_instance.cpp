// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_instance.h"

#include "platform_log.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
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

namespace tp {

namespace {

const QByteArray kRequest = QByteArrayLiteral("show\n");
const QByteArray kAnswer = QByteArrayLiteral("shown\n");
// Nothing longer than the request is ever sent.
constexpr qint64 kLongestRequest = 64;
constexpr unsigned long kRetryPauseMs = 50;

constexpr auto kIdleLimit = std::chrono::seconds(3);

// True when `path` is a folder of this user's that nobody else may enter. The runtime folder named
// by the session may be reached through a link; a folder of ours in the temporary folder may not.
bool isPrivateFolder(const QByteArray &path, bool followLink)
{
    struct stat status { };
    const int result = followLink ? ::stat(path.constData(), &status) : ::lstat(path.constData(), &status);
    return result == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

// The folder `name` in `parent`, created closed to others when missing; empty when what is there
// is not a private folder of this user's (someone else made it, or opened it to others).
QString privateSubfolder(const QString &parent, const QString &name)
{
    QString path = QDir(parent).filePath(name);
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        qCWarning(platformLog, "cannot create the folder %s (%s); starting without checking for another copy",
                  native.constData(), std::strerror(errno));
        return {};
    }
    if (!isPrivateFolder(native, false)) {
        qCWarning(platformLog,
                  "%s is not a folder of this user's closed to others; starting without checking for another copy",
                  native.constData());
        return {};
    }
    return path;
}

// Where the lock file and the socket go: a folder of the program's in the user's runtime folder
// when the session has a sound one (this user's, closed to others), else the folder
// "tableau-periodique-<user id>" in the temporary folder. Only this user can put anything there,
// so nobody else's file can stop a start or answer it. Empty when neither is private.
QString privateFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isPrivateFolder(runtime, true))
        return privateSubfolder(QFile::decodeName(runtime), QStringLiteral("tableau-periodique"));
    return privateSubfolder(QDir::tempPath(), QStringLiteral("tableau-periodique-%1").arg(::getuid()));
}

// "<hash of the directory>": the same directory, however it is written, gives the same name.
QString instanceName(const QString &directory)
{
    const QFileInfo info(directory);
    const QString canonical = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    return QString::fromLatin1(
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// The copies speak through a Unix-domain socket directly rather than through Qt Network, whose
// loading alone (with Kerberos and the proxy library behind it) would cost every start.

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

// True when the process at the other end of `socket` runs as this user.
bool peerIsThisUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

// A socket connected to the copy listening at `path`; -1 when none of this user's listens there (yet).
int connectTo(const QString &path)
{
    const std::optional<sockaddr_un> address = socketAddress(path);
    if (!address)
        return -1;
    const int socket = newSocket();
    if (socket < 0)
        return -1;
    if (::connect(socket, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0
        || !peerIsThisUser(socket)) {
        ::close(socket);
        return -1;
    }
    return socket;
}

// One end of a connection between two copies, which it closes when it goes. It reads what
// arrives up to the end of the first line and hands that line on; a connection that closes
// first, whose line is too long, or that says nothing within `idleLimit` (when given), hands on
// nothing.
class LineConnection : public QObject {
public:
    using LineHandler = std::function<void(LineConnection &connection, const std::optional<QByteArray> &line)>;

    LineConnection(int socket, LineHandler handler, std::chrono::milliseconds idleLimit = {}, QObject *parent = nullptr)
        : QObject(parent)
        , socket_(socket)
        , notifier_(socket, QSocketNotifier::Read)
        , handler_(std::move(handler))
    {
        connect(&notifier_, &QSocketNotifier::activated, this, &LineConnection::readAvailable);
        if (idleLimit.count() > 0) {
            idle_.setSingleShot(true);
            connect(&idle_, &QTimer::timeout, this, [this] { finish(std::nullopt); });
            idle_.start(idleLimit);
        }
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
        idle_.stop();
        handler_(*this, line);
    }

    int socket_;
    QSocketNotifier notifier_;
    QTimer idle_;
    QByteArray received_;
    LineHandler handler_;
};

} // namespace

SingleInstance::SingleInstance(const QString &directory, std::chrono::milliseconds answerTime, QObject *parent)
    : QObject(parent)
    , directory_(directory)
    , answerTime_(answerTime)
{
    const QString folder = privateFolder();
    if (folder.isEmpty())
        return;
    const QString name = instanceName(directory);
    lockPath_ = QDir(folder).filePath(name + QLatin1String(".lock"));
    socketPath_ = QDir(folder).filePath(name + QLatin1String(".socket"));
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // The lock is held for the whole run: only a dead holder makes it stale, never its age.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    // The socket goes before the lock, so that whoever takes the lock next can listen.
    stopListening();
}

bool SingleInstance::claim()
{
    // Without a private folder this copy runs alone: better two tables than none.
    if (!lock_)
        return true;
    const QDeadlineTimer deadline(answerTime_);
    for (;;) {
        if (lock_->tryLock(0)) {
            listen();
            return true;
        }
        if (lock_->error() != QLockFile::LockFailedError) {
            qCWarning(platformLog, "cannot create the lock file %s; starting without checking for another copy",
                      qUtf8Printable(lockPath_));
            return true;
        }
        if (removeUnreadableLock())
            continue;
        const auto left = std::chrono::milliseconds(deadline.remainingTime());
        if (askRunningCopy(left))
            return false;
        // The holder is still starting and not listening yet, or it has just ended: try again.
        if (deadline.hasExpired()) {
            qCWarning(platformLog, "a copy already running from %s does not answer; this one ends",
                      qUtf8Printable(QDir::toNativeSeparators(directory_)));
            return false;
        }
        QThread::msleep(kRetryPauseMs);
    }
}

bool SingleInstance::removeUnreadableLock()
{
    // A copy killed between creating the lock file and writing its process id into it leaves an
    // empty file, which Qt never takes for a stale lock: every later start would wait for an
    // answer and end. Qt removes a lock file only when no live process holds it locked, and a
    // copy holds it from the moment it creates it, so a copy writing its lock keeps it.
    qint64 pid = 0;
    QString host, application;
    return !lock_->getLockInfo(&pid, &host, &application) && lock_->removeStaleLockFile();
}

void SingleInstance::listen()
{
    const std::optional<sockaddr_un> address = socketAddress(socketPath_);
    if (!address) {
        qCWarning(platformLog, "cannot listen on %s (path too long); a later start will not find this copy",
                  qUtf8Printable(socketPath_));
        return;
    }
    // Left behind by a copy that crashed; nobody else listens there while we hold the lock.
    ::unlink(address->sun_path);
    listeningSocket_ = newSocket();
    // Bound inside the private folder, the socket is never within anybody else's reach.
    const bool listening = listeningSocket_ >= 0
                           && ::bind(listeningSocket_, reinterpret_cast<const sockaddr *>(&*address), sizeof *address)
                                  == 0
                           && ::listen(listeningSocket_, SOMAXCONN) == 0;
    if (!listening) {
        qCWarning(platformLog, "cannot listen on %s (%s); a later start will not find this copy",
                  qUtf8Printable(socketPath_), std::strerror(errno));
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
        if (!peerIsThisUser(socket)) {
            ::close(socket);
            continue;
        }
        new LineConnection(
            socket,
            [this](LineConnection &connection, const std::optional<QByteArray> &line) {
                // No answer from a copy that is ending: the later start then waits to take over.
                if (line == kRequest && (!bringToFront_ || bringToFront_()))
                    connection.send(kAnswer);
                connection.deleteLater();
            },
            kIdleLimit, this);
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

} // namespace tp
