/*
 * Keeps field templates in one XML file whose document element holds one field node per template.
 * The free functions read the file afresh on each call; appendTemplate and TFieldTemplates::remove
 * read, change and write it under a SharedFileLock. TFieldTemplates keeps each listed template as
 * its written-out bytes and its name; make() and remove() look the picked one up by those bytes in
 * the file as read now, then take that file as the new list. unavailableTold() is cleared by
 * readTemplateFile() and set by tellTemplatesUnavailable().
 */
#include "project/FieldTemplates.h"

#include "platform/CurrentLanguage.h"
#include "platform/QXPlatform.h"
#include "platform/Seams.h"
#include "platform/SharedFileLock.h"
#include "platform/XmlFile.h"
#include "project/ProjectFile.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

namespace {
const QString kType = QStringLiteral("typ");

// The template file the user has been told cannot be read; the next good reading forgets it.
QString &unavailableTold()
{
    static QString path;
    return path;
}

// The file's tree. A document element whose children are no fields at all (a project or a
// form-mailer list put in its place) is not a template file: reading it as one would list
// nonsense, and saving a template would write into the other file.
XmlElement readTemplateFile(const QString &path)
{
    XmlElement root = readXmlFile(path);
    // An empty document element passes as a file with no templates; otherwise one child that has a
    // "typ" child is enough, and the loop stops there. A root whose children have no "typ" is
    // refused.
    bool anyField = root.childCount() == 0;
    for (int i = 0; i < root.childCount() && !anyField; ++i)
        anyField = root.childAt(i).child(kType) != nullptr;
    if (!anyField)
        throw ContentError(QDir::toNativeSeparators(path) + QStringLiteral(": ")
                           + ownMessage(QStringLiteral("txtNoTemplateFile"), "This file holds no field templates."));
    // Only a good read of the very path told about clears it, so the box can show again after a
    // later failure.
    if (unavailableTold() == path)
        unavailableTold().clear();
    return root;
}

QString nameOf(const XmlElement &node)
{
    const XmlElement *caption = node.child(QStringLiteral("beschriftung"));
    return caption ? caption->text() : QString();
}

// Two templates count as the same only when their whole subtrees write out to the same bytes,
// names and attributes included.
QByteArray contentOf(const XmlElement &node)
{
    return node.toDocument();
}
} // namespace

QString templateFilePath()
{
    return TQXPlatform::GetApplicationDataFolder(QStringLiteral("vorlagen.xml"));
}

QStringList readTemplateNames(const QString &path)
{
    const XmlElement root = readTemplateFile(path);
    QStringList names;
    for (int i = 0; i < root.childCount(); ++i)
        names.append(nameOf(root.childAt(i)));
    return names;
}

std::unique_ptr<TFormField> readTemplate(const QString &path, int index)
{
    const XmlElement root = readTemplateFile(path);
    // The message counts from one: index 0 is shown as template 1.
    if (index < 0 || index >= root.childCount())
        throw ContentError(ownMessage(QStringLiteral("txtTemplateMissing"), "The template file holds no template %1.",
                                      {QString::number(index + 1)}));
    return GetXMLNode(root.childAt(index));
}

void appendTemplate(const QString &path, const TFormField &field)
{
    // The lock lives until the function returns, so it spans both the read and the write.
    const SharedFileLock lock(path);
    XmlElement root = readTemplateFile(path);
    field.SetXMLNode(root.addChild(QStringLiteral("feld")));
    writeXmlFile(path, root);
}

TFieldTemplates::TFieldTemplates(QString path)
    : m_path(std::move(path))
{
}

void TFieldTemplates::take(const XmlElement &root)
{
    m_listed.clear();
    m_names.clear();
    for (int i = 0; i < root.childCount(); ++i) {
        m_listed.push_back(contentOf(root.childAt(i)));
        m_names.append(nameOf(root.childAt(i)));
    }
}

void TFieldTemplates::reload()
{
    // Cleared before the read, so a read that throws leaves the list empty.
    m_listed.clear();
    m_names.clear();
    take(readTemplateFile(m_path));
}

QStringList TFieldTemplates::names() const
{
    return m_names;
}

int TFieldTemplates::find(const XmlElement &root, int index)
{
    // Set before the index is checked, so fileChanged() holds even for an out-of-range index; a
    // differing count (3 listed, 4 in the file) settles it without comparing content.
    m_fileChanged = root.childCount() != int(m_listed.size());
    for (int i = 0; i < root.childCount() && !m_fileChanged; ++i)
        m_fileChanged = contentOf(root.childAt(i)) != m_listed[size_t(i)];
    if (index < 0 || index >= int(m_listed.size()))
        return -1;
    const QByteArray &picked = m_listed[size_t(index)];
    // Its own place wins over an earlier copy with the same bytes; otherwise the first match
    // counts, e.g. listed template 2 is found at 1 after template 0 left the file.
    if (index < root.childCount() && contentOf(root.childAt(index)) == picked)
        return index;
    for (int i = 0; i < root.childCount(); ++i) {
        if (contentOf(root.childAt(i)) == picked)
            return i;
    }
    return -1;
}

std::unique_ptr<TFormField> TFieldTemplates::make(int index)
{
    const XmlElement root = readTemplateFile(m_path);
    const int at = find(root, index);
    // Must follow find(), which compares against the old list; the list then shows the file as
    // read.
    take(root);
    return at < 0 ? nullptr : GetXMLNode(root.childAt(at));
}

bool TFieldTemplates::remove(int index)
{
    const SharedFileLock lock(m_path);
    XmlElement root = readTemplateFile(m_path);
    const int at = find(root, index);
    // Not found: the list is refreshed and the file is not written.
    if (at < 0) {
        take(root);
        return false;
    }
    root.removeChildAt(at);
    writeXmlFile(m_path, root);
    // Reached only when the write succeeds; when writeXmlFile throws, the list stays as it was.
    take(root);
    return true;
}

QString templatesChangedText(const QString &picked, bool stillThere)
{
    if (stillThere)
        return ownMessage(QStringLiteral("txtTemplatesChanged"),
                          "The template file was changed meanwhile; the list now shows the templates as they are.");
    return ownMessage(QStringLiteral("txtTemplateGone"),
                      "The template \"%1\" is no longer in the template file, which was changed meanwhile, so "
                      "nothing was done with it. The list now shows the templates as they are.",
                      {picked});
}

QString templatesUnavailableText(const QString &path, const std::exception &error)
{
    return ownMessage(QStringLiteral("txtTemplatesUnavailable"),
                      "The field templates are not available: \"%1\" cannot be read, and it is left as it is.",
                      {QDir::toNativeSeparators(path)})
           + u'\n' + QString::fromUtf8(error.what());
}

bool tellTemplatesUnavailable(const QString &path, const std::exception &error)
{
    // A file that is not there is no damage: without a data folder the start has told why.
    if (unavailableTold() == path || (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()))
        return false;
    // Remembered before the box is shown, so later failures on this path stay silent until
    // readTemplateFile() reads it again.
    unavailableTold() = path;
    showMessage(templatesUnavailableText(path, error));
    return true;
}

} // namespace velmora
