#include "project/FormMailerList.h"

#include "platform/CurrentLanguage.h"
#include "platform/QXPlatform.h"
#include "platform/Seams.h"
#include "platform/SharedFileLock.h"
#include "platform/XmlFile.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {
const QString kList = QStringLiteral("formmailers");

// The file's tree, which holds "formmailers"; every message names the file.
XmlElement readListFile(const QString &path)
{
    XmlElement root = readXmlFile(path);
    if (!root.child(kList))
        throw ContentError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), missingElementText(kList)));
    return root;
}

// Nothing is at path; a link whose target is gone is the user's file too.
bool isGone(const QString &path)
{
    return !QFileInfo::exists(path) && !QFileInfo(path).isSymLink();
}

bool hasAddress(const XmlElement &root, const QString &address)
{
    const XmlElement &list = *root.child(kList);
    for (int i = 0; i < list.childCount(); ++i) {
        if (list.childAt(i).text() == address)
            return true;
    }
    return false;
}

// Tells the user that the list at path cannot be read, and why; a list that is not there is no
// fault. Returns whether it told.
bool tellUnreadable(const QString &path, const std::exception &error)
{
    if (isGone(path))
        return false;
    showMessage(ownMessage(QStringLiteral("txtFormMailersUnreadable"),
                           "The list of form-mailer addresses cannot be read and is left as it is.")
                + u'\n' + QString::fromUtf8(error.what()));
    return true;
}
} // namespace

QString formMailerFilePath()
{
    return TQXPlatform::GetApplicationDataFolder(QStringLiteral("formmailers.xml"));
}

QStringList readFormMailers(const QString &path)
{
    const XmlElement root = readListFile(path);
    const XmlElement &list = *root.child(kList);
    QStringList addresses;
    for (int i = 0; i < list.childCount(); ++i)
        addresses.append(list.childAt(i).text());
    return addresses;
}

std::optional<QStringList> readFormMailersOrTell(const QString &path)
{
    try {
        return readFormMailers(path);
    } catch (const std::exception &error) {
        if (tellUnreadable(path, error))
            return std::nullopt;
        return QStringList();
    }
}

QStringList mergeFormMailers(const QStringList &read, const QList<FormMailerEntry> &entries, const QStringList &now)
{
    QStringList deleted = read;
    for (const FormMailerEntry &entry : entries) {
        if (entry.read)
            deleted.removeOne(*entry.read);
    }
    QStringList merged = now;
    for (const QString &text : std::as_const(deleted))
        merged.removeOne(text);
    // Entries already stood for, so that two like entries stand for two in the file.
    QList<bool> taken(merged.size(), false);
    QStringList added;
    for (const FormMailerEntry &entry : entries) {
        qsizetype at = -1;
        if (entry.read) {
            for (qsizetype i = 0; i < merged.size() && at < 0; ++i) {
                if (!taken[i] && merged[i] == *entry.read)
                    at = i;
            }
        }
        if (at >= 0) {
            taken[at] = true;
            merged[at] = entry.text;
        } else if (!entry.read || entry.text != *entry.read) {
            added.append(entry.text);
        }
    }
    return merged + added;
}

void writeFormMailers(const QString &path, const QStringList &addresses)
{
    XmlElement root(QStringLiteral("xml"));
    XmlElement &list = root.addChild(kList);
    for (const QString &address : addresses)
        list.addChild(QStringLiteral("formmail"), address);
    writeXmlFile(path, root);
}

FormMailerSaving saveFormMailers(const QString &path, const QStringList &read, const QList<FormMailerEntry> &entries)
{
    FormMailerSaving saving;
    for (const FormMailerEntry &entry : entries)
        saving.saved.append(entry.text);
    const SharedFileLock lock(path);
    try {
        const QStringList now = readFormMailers(path);
        saving.changed = now != read;
        if (saving.changed)
            saving.saved = mergeFormMailers(read, entries, now);
    } catch (const std::exception &error) {
        // What cannot be read may hold addresses the user wants kept.
        if (!isGone(path))
            throw WriteError(ownMessage(QStringLiteral("txtFormMailersNotSaved"),
                                        "Your changes to the list of form-mailer addresses were not saved: the list file "
                                        "can no longer be read, and it is left as it is.")
                             + u'\n' + QString::fromUtf8(error.what()));
    }
    writeFormMailers(path, saving.saved);
    return saving;
}

void LoadFormmailers(TMainSettings &settings, const QString &path)
{
    const QString text = settings.cboFormMailer;
    settings.cboFormMailerItems.clear();
    const QString defaultAddress = languageText(QStringLiteral("constFormMailPath"));
    std::optional<XmlElement> root;
    try {
        root = readListFile(path);
    } catch (const std::exception &error) {
        // New projects still post to the program's own address, and the file stays as it is.
        if (tellUnreadable(path, error))
            settings.cboFormMailerItems.append(defaultAddress);
    }
    if (root) {
        const XmlElement &list = *root->child(kList);
        for (int i = 0; i < list.childCount(); ++i)
            settings.cboFormMailerItems.append(list.childAt(i).text());
        if (!hasAddress(*root, defaultAddress)) {
            try {
                // Another instance may have changed the list meanwhile, or added the address.
                const SharedFileLock lock(path);
                XmlElement now = readListFile(path);
                if (!hasAddress(now, defaultAddress)) {
                    now.child(kList)->addChild(QStringLiteral("formmail"), defaultAddress);
                    writeXmlFile(path, now);
                }
            } catch (const std::exception &) {
                // The list is a convenience: the address is added at the next chance.
            }
        }
    }
    settings.cboFormMailer = text;
}

} // namespace velmora
