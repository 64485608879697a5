// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files in the application's directory, and the hand-shake file of the course application.

#include <QByteArrayView>
#include <QString>

namespace tp {

// `dir` followed by `file`, with one directory separator between them: the separator is
// appended only when `dir` does not already end with one.
QString appFilePath(const QString &dir, const QString &file);

// The program's own directory.
QString applicationDirectory();

inline constexpr char kHandshakeFileName[] = "TEMPQZ.TMP";

// Writes `text` as record 1 of the hand-shake file at `path`: a 16-bit little-endian length
// and the characters, at offset 0. The file is created when missing and never truncated; a
// symbolic link at that name is not followed. Returns what went wrong, or an empty string.
QString handshakeWriteError(const QString &path, QByteArrayView text);

// The same, for the program: returns false when the record could not be written, and then says
// why in one warning line on standard error, the first time only, since every later write is
// likely to fail the same way.
bool writeHandshake(const QString &path, QByteArrayView text);

} // namespace tp
