#pragma once

#include <QByteArray>
#include <QString>

// What the system says of a path, and reading a file whole, without words for the user: what went
// wrong comes back as a FileProblem, and FileSystem (platform/FileSystem.h) words it.
namespace velmora {

// What keeps a path from being read as a file, with what a message needs to tell it.
struct FileProblem
{
    enum Reason {
        None,
        Folder,
        Pipe,        // a named pipe
        Device,      // a character or block device
        NotAFile,    // anything else that is no regular file (a socket)
        PathTooLong, // size: the path's bytes; bound: at most these; nameBound: at most these per name
        TooLarge,    // size: the file's bytes; bound: at most these
        Refused,     // the system refused: systemText says why
    };
    Reason reason = None;
    QString path;
    QString systemText;
    qint64 size = 0;
    qint64 bound = 0;
    qint64 nameBound = 0;

    explicit operator bool() const { return reason != None; }
};

// Why path cannot be read as a file: it names a folder, a named pipe, a device, or it is longer
// than the system takes. None when path names a regular file (or a link to one), or nothing at all.
FileProblem notAFile(const QString &path);

// Whether path, or a name in it, is longer than the system takes once extra bytes are added to
// its last name (the file written beside a file that is saved has a longer name).
bool isPathTooLong(const QString &path, int extra = 0);
// Such a path: its length and the bounds it must keep.
FileProblem pathTooLong(const QString &path, int extra = 0);

// Puts the whole of the regular file at path into *bytes, at most maxSize bytes (no bound when
// negative); returns what went wrong, None when it was read. A named pipe, a device or a folder
// is refused before it is opened, so that reading never waits for a writer or reads without
// end; a larger file is refused before a byte is read.
FileProblem tryReadRegularFile(const QString &path, qint64 maxSize, QByteArray *bytes);

} // namespace velmora
