/*
 * Turns a FileProblem into a message in the current language, and reads a file whole for callers
 * that take a failure as an exception. fileProblemText picks one sentence per reason through
 * reasonText, fills in the numbers that reason carries, and puts the native path in front of it.
 * notAFileMessage, pathTooLongText and readRegularFile each run a check or a read from
 * FileProblem.h and pass what went wrong through fileProblemText.
 */
#include "platform/FileSystem.h"

#include "platform/CurrentLanguage.h"
#include "platform/QXPlatform.h"

#include <QDir>

namespace velmora {

namespace {

QString named(const QString &path, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
}

QString megabytes(qint64 bytes)
{
    // Whole megabytes, rounded up: 0 bytes give 0, 1 byte gives 1, 1048576 bytes give 1, 1048577
    // give 2.
    return QString::number((bytes + (1 << 20) - 1) >> 20);
}

// The reason alone, in a sentence.
QString reasonText(const FileProblem &problem)
{
    switch (problem.reason) {
    case FileProblem::None:
        break;
    case FileProblem::Folder:
        return ownMessage(QStringLiteral("txtNotAFileFolder"), "This is a folder, not a file.");
    case FileProblem::Pipe:
        return ownMessage(QStringLiteral("txtNotAFilePipe"), "This is a named pipe, not a file; only files are read.");
    case FileProblem::Device:
        return ownMessage(QStringLiteral("txtNotAFileDevice"), "This is a device, not a file; only files are read.");
    case FileProblem::NotAFile:
        return ownMessage(QStringLiteral("txtNotAFileOther"), "This is not a file; only files are read.");
    case FileProblem::PathTooLong:
        return ownMessage(QStringLiteral("txtPathTooLong"),
                          "The path is too long: it has %1 bytes, where at most %2 can be used, and at most %3 for each name in it.",
                          {QString::number(problem.size), QString::number(problem.bound), QString::number(problem.nameBound)});
    case FileProblem::TooLarge:
        return ownMessage(QStringLiteral("txtFileTooLarge"), "The file is too large: %1 MB, where the program reads at most %2 MB.",
                          {megabytes(problem.size), megabytes(problem.bound)});
    case FileProblem::Refused:
        // The system's own words are passed on as they are, with no sentence of the program's
        // around them.
        return problem.systemText;
    }
    // Reached only for None, which fileProblemText turns away before calling this.
    return {};
}

} // namespace

QString fileProblemText(const FileProblem &problem)
{
    if (!problem)
        return {};
    const QString reason = reasonText(problem);
    // A path that is too long is told by its numbers alone; every other reason is prefixed with
    // the path in the platform's separators.
    return problem.reason == FileProblem::PathTooLong ? reason : named(problem.path, reason);
}

QString notAFileMessage(const QString &path)
{
    return fileProblemText(notAFile(path));
}

QString pathTooLongText(const QString &path, int extra)
{
    return fileProblemText(pathTooLong(path, extra));
}

QByteArray readRegularFile(const QString &path, qint64 maxSize)
{
    QByteArray bytes;
    // Throws only when the reason is not None; otherwise the bytes come back as read.
    if (const FileProblem problem = tryReadRegularFile(path, maxSize, &bytes))
        throw IoError(fileProblemText(problem));
    return bytes;
}

} // namespace velmora
