#pragma once

#include "platform/XmlElement.h"

#include <QString>

namespace velmora {

// A file that could not be written; the file that was there is unchanged. The message says why.
class WriteError : public Error
{
public:
    using Error::Error;
};

// A well-formed file whose content the program cannot take: a wrong program name, a missing
// part, a value that does not convert, a field of an unknown kind.
class ContentError : public Error
{
public:
    using Error::Error;
};

// The reasons a reader gives for a file it cannot take, in the user's language: a required
// element that is missing, and one whose text does not convert.
QString missingElementText(const QString &name);
QString invalidValueText(const QString &name, const QString &text);

// The largest XML file the program reads: a page holds at most 64 Mi characters, and a text
// that goes into it takes at most six bytes a character in a project ("&quot;"), so no larger
// project could be made into a page; the lists hold what goes into projects.
inline constexpr qint64 kMaxXmlFileSize = 6 * 64 * 1024 * 1024;

// Reads and parses a whole XML file; only a regular file of at most kMaxXmlFileSize bytes is
// read. Throws IoError when it cannot be read and XmlError when it is not well-formed; both
// messages name the file.
XmlElement readXmlFile(const QString &path);

// Writes the document with root as its root element in one step: either all of it replaces
// the file, or the file stays as it was and WriteError says why. A text that XML cannot carry
// fails the write with the path of its element.
void writeXmlFile(const QString &path, const XmlElement &root);
// Writes a whole document written by XmlWriter, in the same one step.
void writeDocument(const QString &path, const QByteArray &document);

} // namespace velmora
