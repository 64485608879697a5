// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_dir.h"

#include "platform_log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tp {

QString appFilePath(const QString &dir, const QString &file)
{
    if (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QDir::separator()))
        return dir + file;
    return dir + QDir::separator() + file;
}

QString applicationDirectory()
{
    return QCoreApplication::applicationDirPath();
}

namespace {

// Writes all of `size` bytes at `offset`, going on after a partial write or an interruption.
// Returns 0 or the error number.
int writeAllAt(int fd, const char *data, std::size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(fd, data, size, offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO;
        data += written;
        size -= std::size_t(written);
        offset += written;
    }
    return 0;
}

QString describe(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why the file at `nativePath` could not be opened for writing with `error`, in the terms of what
// is there: the system's own words for a link ("too many levels of symbolic links") or a pipe
// without reader ("no such device or address") would mislead.
QString describeOpenFailure(const QByteArray &nativePath, int error)
{
    struct stat status { };
    if (::lstat(nativePath.constData(), &status) == 0) {
        if (S_ISLNK(status.st_mode))
            return QStringLiteral("it is a symbolic link, which is not followed");
        if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
            return QStringLiteral("it is not a regular file");
    }
    return describe(error);
}

} // namespace

QString handshakeWriteError(const QString &path, QByteArrayView text)
{
    if (text.size() > 0xFFFF)
        return QStringLiteral("the text is longer than a record");

    // The record: a 16-bit little-endian length, then the characters.
    QByteArray record;
    record.reserve(2 + text.size());
    record.append(char(text.size() & 0xFF));
    record.append(char((text.size() >> 8) & 0xFF));
    record.append(text.data(), text.size());

    // O_NOFOLLOW: whoever can write into the application directory must not be able to make us
    // overwrite another file through a link. O_NONBLOCK: a pipe of that name must not hang the
    // program. No O_TRUNC: the course application owns the file and reads only its first record.
    const QByteArray nativePath = QFile::encodeName(path);
    const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0)
        return describeOpenFailure(nativePath, errno);
    struct stat status { };
    int error = 0;
    QString problem;
    if (::fstat(fd, &status) != 0)
        problem = describe(errno);
    else if (!S_ISREG(status.st_mode))
        problem = QStringLiteral("it is not a regular file");
    else if ((error = writeAllAt(fd, record.constData(), std::size_t(record.size()), 0)) != 0)
        problem = describe(error);
    // A file system that writes late (a network share, a full quota) reports it here.
    if (::close(fd) != 0 && problem.isEmpty())
        problem = describe(errno);
    return problem;
}

bool writeHandshake(const QString &path, QByteArrayView text)
{
    const QString problem = handshakeWriteError(path, text);
    if (problem.isEmpty())
        return true;
    static bool told = false;
    if (!told) {
        told = true;
        qCWarning(platformLog, "cannot write the hand-shake file %s: %s",
                  qUtf8Printable(QDir::toNativeSeparators(path)), qUtf8Printable(problem));
    }
    return false;
}

} // namespace tp
