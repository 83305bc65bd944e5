#pragma once

#include <QByteArray>
#include <QString>

// Where preview pages are written for the system's browser to show.
namespace velmora {

// The folder of this run's preview pages: made in the temporary folder at its first use, open
// to the user alone (owner-only permissions, a name nobody can guess in advance), and removed
// when the program ends. Throws IoError when it cannot be made.
QString previewFolder();

// Writes bytes as the file name in the preview folder and returns its path. Whatever stands at
// that path is replaced, never written through: a link there goes first. Throws IoError or
// WriteError; the page that was there then stays.
QString writePreviewFile(const QString &name, const QByteArray &bytes);

} // namespace velmora
