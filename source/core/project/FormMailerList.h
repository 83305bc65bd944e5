#pragma once

#include "uMainSettings.h"

#include <QString>
#include <QStringList>

// The known form-mailer addresses in "formmailers.xml": document element "xml", under it
// "formmailers" with one "formmail" per address, in list order. Readers take every child of
// "formmailers", whatever its name and whatever the document element is called.
namespace velmora {

// data folder + "formmailers.xml".
QString formMailerFilePath();

// The addresses, as stored (empty ones and repeats included). Throws IoError or XmlError, and
// ContentError when there is no "formmailers".
QStringList readFormMailers(const QString &path);

// Replaces the file by one that holds addresses. Throws WriteError; the old file then stays.
void writeFormMailers(const QString &path, const QStringList &addresses);

// Refills the suggestions of cboFormMailer from the file at path and keeps its text. When the
// file lacks the default address (language text "constFormMailPath") it is appended to the
// file, and offered from the next refill on. A file that cannot be read or written leaves the
// suggestions as far as they got, without a message.
void LoadFormmailers(TMainSettings &settings, const QString &path);

} // namespace velmora
