#pragma once

#include "platform/XmlElement.h"

#include <QString>

// The recently used project files in "history.xml" in the data folder, oldest first, at most as
// many as the program settings allow. Recording needs the file to exist: the class never
// creates it.
class TFileHistory
{
public:
    TFileHistory();

    // Records a file that exists: moves it to the end when it is listed, appends it when there
    // is room, otherwise drops the oldest. Throws velmora::IoError or velmora::XmlError when
    // the history file cannot be read, velmora::WriteError when it cannot be written.
    void WriteFileToHistory(const QString &AFilePath);

    const QString &historyFileName() const { return HistoryFileName; }

private:
    // Removes the oldest entries until at most count remain.
    static void DelNotNeededItems(velmora::XmlElement &root, int count);
    // Whether the path is listed (the last entry that bears it counts); moves it to the end.
    static bool HistoryItemAlreadyExist(velmora::XmlElement &root, const QString &path);
    // Moves the texts from start on one place towards the front and puts path last; every
    // entry keeps its "ID" where it is.
    static void SortHistoryItems(velmora::XmlElement &root, const QString &path, int start);

    QString HistoryFileName;
};
