#pragma once

#include <QString>

// Where the program's own data files are ("lang.ini", the templates, the calendar's files).
namespace velmora {

// The folder that holds them, with a trailing separator.
QString programFolder();

// That folder for a program in executableFolder: the folder itself, the Resources folder of a
// bundle, or share/velmora beside the bin folder of an installed program.
QString resourceFolderFor(const QString &executableFolder);

// Tests point the folder elsewhere; an empty text restores the real one.
void setProgramFolderOverride(const QString &folder);

} // namespace velmora
