#pragma once

#include <QByteArray>
#include <QString>

struct TProject;

// The generated page as a file: what export and preview write.
namespace velmora {

// The page for the current project; throws what the generator throws (IoError for a missing
// template).
QString generatePage(const TProject &project);

// The UTF-8 byte-order mark, then the text in UTF-8, each line (the last one too) ended by one
// LF, whether it ended in CR LF, a lone CR or a lone LF. The page declares its own encoding; the
// project's encoding does not change these bytes.
QByteArray pageFileBytes(const QString &page);

// Writes page to path in that form, through the atomic writer: on failure the file that was
// there stays and *error tells why.
bool writePageFile(const QString &path, const QString &page, QString *error = nullptr);

// The preview folder + "tempqxform.htm": the file the preview writes and opens. Throws IoError
// when the folder cannot be made.
QString previewFilePath();

// Writes page as the preview file, in the page file's form, and returns its path. Throws
// IoError or WriteError; the last preview then stays.
QString writePreviewPage(const QString &page);

} // namespace velmora
