#pragma once

#include "fields/FieldList.h"
#include "project/ExtSettings.h"
#include "project/MainSettings.h"

#include <QString>

// One open project: its settings, its extended settings, its fields and the file it is bound
// to. The main window holds one; a copy is deep (every field is cloned), so a load can read
// into a copy and take it over only when all of it was read.
struct TProject
{
    TMainSettings MainSettings;
    TExtSettings ExtSettings;
    TFieldList ListField;
    QString strSavePath;   // the file the project is bound to; empty for a new project
    bool bSaved = false;   // the project is bound to a file, strSavePath: saved there or opened from
                           // there. Not "no unsaved changes": Save writes there without asking.
    QString LastSavePath;  // the file last chosen in the save dialog
    QString LastExportPath; // starting file of the export dialog

    TProject() = default;
    TProject(const TProject &other);
    TProject &operator=(const TProject &other);
    TProject(TProject &&) noexcept = default;
    TProject &operator=(TProject &&) noexcept = default;
};

// A deep copy of a field list.
TFieldList cloneFields(const TFieldList &fields);
