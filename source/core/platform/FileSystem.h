#pragma once

#include "platform/FileProblem.h"

#include <QByteArray>
#include <QString>

// What the system says of a path, in the user's words, and reading a file whole.
namespace velmora {

// The message for what went wrong, in the current language: the path, then the reason
// ("/home/a/x.qxf: This is a folder, not a file."); a path that is too long is told by its length
// and bounds alone, which the path would drown. Empty for None.
QString fileProblemText(const FileProblem &problem);

// Why path cannot be read as a file, as a message for the user (notAFile()); empty when path
// names a regular file (or a link to one), or nothing at all.
QString notAFileMessage(const QString &path);

// The reason for a path that is too long (pathTooLong()).
QString pathTooLongText(const QString &path, int extra = 0);

// The whole of the regular file at path, at most maxSize bytes (no bound when negative), as
// tryReadRegularFile() reads it. Throws IoError, whose message names the file.
QByteArray readRegularFile(const QString &path, qint64 maxSize = -1);

} // namespace velmora
