/*
 * Maintains the recent-file list in the history file: each record reads the file, trims it to the
 * allowed count, moves or appends the path and writes the whole tree back. Entries move by
 * shifting their texts, so each "ID" attribute stays at its position.
 */
#include "project/FileHistory.h"

#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "platform/XmlFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

using velmora::XmlElement;

TFileHistory::TFileHistory()
    : HistoryFileName(TQXPlatform::GetApplicationDataFolder(QStringLiteral("history.xml")))
{
}

void TFileHistory::WriteFileToHistory(const QString &AFilePath)
{
    if (!QFileInfo::exists(AFilePath))
        return;
    XmlElement root = velmora::readXmlFile(HistoryFileName);
    // Without program settings the list holds five.
    const int count = Settings ? Settings->NumLastUsed() : 5;
    DelNotNeededItems(root, count);
    if (!HistoryItemAlreadyExist(root, AFilePath)) {
        if (root.childCount() < count) {
            XmlElement &entry = root.addChild(QStringLiteral("HistoryFile"), AFilePath);
            entry.setAttribute(QStringLiteral("ID"), QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
        } else {
            // List full: shifting from 0 drops the oldest text, e.g. [a,b,c] with d added gives
            // [b,c,d].
            SortHistoryItems(root, AFilePath, 0);
        }
    }
    velmora::writeXmlFile(HistoryFileName, root);
}

void TFileHistory::DelNotNeededItems(XmlElement &root, int count)
{
    // A negative count empties the list and stops there.
    while (root.childCount() > std::max(count, 0))
        root.removeChildAt(0);
}

bool TFileHistory::HistoryItemAlreadyExist(XmlElement &root, const QString &path)
{
    int found = -1;
    for (int i = 0; i < root.childCount(); ++i)
        if (root.childAt(i).text() == path)
            found = i;
    if (found < 0)
        return false;
    SortHistoryItems(root, path, found);
    return true;
}

void TFileHistory::SortHistoryItems(XmlElement &root, const QString &path, int start)
{
    const int last = root.childCount() - 1;
    // E.g. [a,p,b] with p found at 1 becomes [a,b,p].
    for (int i = start; i <= last; ++i)
        root.childAt(i).setText(i == last ? path : root.childAt(i + 1).text());
}
