#pragma once

#include "platform/XmlElement.h"
#include "platform/XmlFile.h"
#include "project/Project.h"

#include <QString>

#include <memory>

namespace velmora {

// The program's name in every project file.
inline const QString ProgName = QStringLiteral("Velmora");

// The project file's tree: FileInfo, then FileContent with an element a setting (the settings
// table's rows, in their order) and the ItemList of field nodes.
XmlElement projectDocument(const TProject &project);

// The setting elements in file order, and reading them back by their rules into settings and
// extended settings that hold the values to keep where a rule keeps one.
void writeSettings(XmlElement &fileContent, const TMainSettings &settings, const TExtSettings &ext);
void readSettings(const XmlElement &fileContent, TMainSettings &settings, TExtSettings &ext);
// The setting element names in file order.
QStringList settingElementNames();

// Reads a project tree into project's settings and extended settings and a new field list;
// project is changed only when all of it was read. Throws ContentError, FieldReadError.
void readProject(const XmlElement &root, TProject &project);
// The same from a file; also throws IoError and XmlError.
void readProjectFile(const QString &path, TProject &project);

} // namespace velmora

// Writes the project to path. The file is replaced only by a complete document: on failure it
// stays as it was and velmora::WriteError says why, naming the setting or field whose text
// cannot be saved.
void SaveFile(const TProject &project, const QString &path);

// Reads path into the project's settings, extended settings and fields. On failure shows the
// language text "txtMainFrmNoQXFile", changes nothing and returns false. A project read whose
// fields bear names the page posts itself is kept as it is, with one message naming them. Binding
// and paths of the project are the caller's.
bool LoadXML(TProject &project, const QString &path);

// The element readers: the first child of parent with that name. GetXML gives its text with
// the literal line-feed pairs of older files as CR LF, or the default (empty) when it is
// missing; GetXMLBool its text unchanged, or "0" when it is missing.
QString GetXML(const QString &name, const velmora::XmlElement &parent);
QString GetXML(const QString &name, const velmora::XmlElement &parent, const QString &defaultText);
QString GetXMLBool(const QString &name, const velmora::XmlElement &parent);

// The field factory: creates the field named by the node's "typ" and lets it read itself.
// Throws velmora::FieldReadError for a node without "typ" and velmora::ContentError for a
// "typ" that names no field class.
std::unique_ptr<TFormField> GetXMLNode(const velmora::XmlElement &node);

// Starts a new project from the default project of the current language ("default_" + language
// + ".qxf" in the resource folder, else "default_Deutsch.qxf") and unbinds it from any file.
// Returns whether the default project was read.
bool FileNew(TProject &project);
