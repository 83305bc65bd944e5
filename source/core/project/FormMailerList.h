#pragma once

#include "project/MainSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

// The known form-mailer addresses in "formmailers.xml": document element "xml", under it
// "formmailers" with one "formmail" per address, in list order. Readers take every child of
// "formmailers", whatever its name and whatever the document element is called.
namespace velmora {

// data folder + "formmailers.xml".
QString formMailerFilePath();

// The addresses, as stored (empty ones and repeats included). Throws IoError or XmlError, and
// ContentError when there is no "formmailers"; every message names the file.
QStringList readFormMailers(const QString &path);

// The addresses for the list window: none when there is no file; nothing at all when the file
// is there but cannot be read, after telling the user which file it is and where it is damaged.
// Such a file is never written over.
std::optional<QStringList> readFormMailersOrTell(const QString &path);

// An entry of the list window: its text, and for an entry read from the file the text it had there.
struct FormMailerEntry
{
    QString text;
    std::optional<QString> read;
};

// The list to save when another window changed the file since the list window read it (read:
// the addresses then, now: the addresses in the file now): the user's own changes made to the
// list as it is now. Entries the user deleted or edited are found by their text; what the other
// window added stays, and an entry the other window removed comes back only when the user
// changed it or added it.
QStringList mergeFormMailers(const QStringList &read, const QList<FormMailerEntry> &entries, const QStringList &now);

// Replaces the file by one that holds addresses. Throws WriteError; the old file then stays.
void writeFormMailers(const QString &path, const QStringList &addresses);

// What saving the list window's entries wrote: the addresses, and whether another window had
// changed the file since it was read, so that they are the user's changes made to it.
struct FormMailerSaving
{
    QStringList saved;
    bool changed = false;
};

// Saves the list window's entries (read: the addresses the file held when the window read them)
// under the file's lock, merged into the file as it is now when that changed meanwhile. Only a
// file that is gone is made anew: one that is there but can no longer be read is left as it is,
// and WriteError says why the changes were not saved, as it does for a failed write.
FormMailerSaving saveFormMailers(const QString &path, const QStringList &read, const QList<FormMailerEntry> &entries);

// Refills the suggestions of cboFormMailer from the file at path and keeps its text. When the
// file lacks the default address (language text "constFormMailPath") it is appended to the
// file, and offered from the next refill on. A file that is not there leaves the suggestions
// empty; one that cannot be read is told of, left as it is, and only the default address is
// offered. The default address is added under the file's lock; a failed write of it goes untold.
void LoadFormmailers(TMainSettings &settings, const QString &path);

} // namespace velmora
