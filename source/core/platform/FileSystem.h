#pragma once

#include <QByteArray>
#include <QString>

// What the system says of a path, in the user's words, and reading a file whole.
namespace velmora {

// Why path cannot be read as a file, as a message for the user: it names a folder, a named pipe,
// a device, or it is longer than the system takes. Empty when path names a regular file (or a
// link to one), or nothing at all.
QString notAFileMessage(const QString &path);

// Whether path, or a name in it, is longer than the system takes once extra bytes are added to
// its last name (the file written beside a file that is saved has a longer name).
bool isPathTooLong(const QString &path, int extra = 0);
// The reason for such a path: its length and the bounds it must keep. It does not repeat the
// path, which would fill the message.
QString pathTooLongText(const QString &path, int extra = 0);

// The whole of the regular file at path, at most maxSize bytes (no bound when negative). A
// named pipe, a device or a folder is refused before it is opened, so that reading never waits
// for a writer or reads without end; a larger file is refused before a byte is read. Throws
// IoError, whose message names the file.
QByteArray readRegularFile(const QString &path, qint64 maxSize = -1);

} // namespace velmora
