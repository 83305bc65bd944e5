/*
 * Reads and writes whole XML files: reading takes a regular file of bounded size and parses it,
 * and writing checks the tree for characters XML cannot carry before it hands the bytes to
 * AtomicWriter.
 */
#include "platform/XmlFile.h"

#include "platform/AtomicWriter.h"
#include "platform/CurrentLanguage.h"
#include "platform/FileSystem.h"
#include "platform/QXPlatform.h"

#include <QDir>

namespace velmora {

QString missingElementText(const QString &name)
{
    return ownMessage(QStringLiteral("txtElementMissing"), "The element \"%1\" is missing.", {name});
}

QString invalidValueText(const QString &name, const QString &text)
{
    return ownMessage(QStringLiteral("txtElementInvalid"), "The element \"%1\" holds \"%2\", which is not a valid value.",
                      {name, text});
}

XmlElement readXmlFile(const QString &path)
{
    const QByteArray bytes = readRegularFile(path, kMaxXmlFileSize);
    try {
        return XmlElement::parse(bytes);
    } catch (const XmlError &error) {
        // Only XmlError is caught here and given the file's native path; errors from reading the
        // file pass through unchanged.
        throw XmlError(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), error.message()));
    }
}

void writeXmlFile(const QString &path, const XmlElement &root)
{
    QString character;
    // The check comes before anything is written, so a text holding U+0007 fails without the
    // writer being called.
    const QString unwritable = root.findUnwritableText(&character);
    if (!unwritable.isEmpty())
        throw WriteError(ownMessage(QStringLiteral("txtXmlControlCharacter"),
                                    "%1: the element \"%2\" holds the character %3, which cannot be saved.",
                                    {QDir::toNativeSeparators(path), unwritable, character}));
    writeDocument(path, root.toDocument());
}

void writeDocument(const QString &path, const QByteArray &document)
{
    QString error;
    // The writer reports failure through its result and fills in error, which becomes the
    // WriteError's message.
    if (!AtomicWriter::write(path, document, &error))
        throw WriteError(error);
}

} // namespace velmora
