#pragma once

#include "fields/FormField.h"
#include "platform/XmlElement.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <vector>

// The field templates in "vorlagen.xml": one child of the document element per template, in
// the order they were saved, each holding a field's node. Template i is child i. Every call
// reads the file afresh; errors are thrown (velmora::IoError, velmora::XmlError,
// velmora::ContentError, and those of the field factory and of the writer).
namespace velmora {

// data folder + "vorlagen.xml".
QString templateFilePath();

// The templates' names: the text of each template's "beschriftung", unchanged; an empty text
// for a template without one, so that position i still stands for template i.
QStringList readTemplateNames(const QString &path);

// A new field made from template index, through the field factory.
std::unique_ptr<TFormField> readTemplate(const QString &path, int index);

// Appends field as a new template "feld" at the end of the file, under the file's lock.
void appendTemplate(const QString &path, const TFormField &field);

// The templates as one window lists them. Another instance of the program may change the file
// while the list is shown: a template is therefore acted on by what it is (its name and
// content as listed), never by its position in the file as it is by then, and the list then
// takes the file as it is.
class TFieldTemplates
{
public:
    explicit TFieldTemplates(QString path);

    // Lists the file as it is now. Throws; the list is then empty.
    void reload();
    QStringList names() const;

    // What the last make() or remove() found: the file was no longer as listed (the list now
    // shows it as it is), and whether it still held the template picked.
    bool fileChanged() const { return m_fileChanged; }

    // A new field made from listed template index; null when the file holds it no more.
    std::unique_ptr<TFormField> make(int index);
    // Deletes listed template index from the file, read afresh under the file's lock; false when
    // the file holds it no more, and the file is then not written.
    bool remove(int index);

private:
    // Where listed template index stands in root: its own place when the file holds it there,
    // else the first template like it; -1 when there is none.
    int find(const XmlElement &root, int index);
    void take(const XmlElement &root);

    QString m_path;
    std::vector<QByteArray> m_listed; // each template's node, written out
    QStringList m_names;
    bool m_fileChanged = false;
};

// What the user is told when the file was no longer as listed: the list shows it as it is now,
// and the template named picked was acted on, or, when the file no longer held it, nothing was.
QString templatesChangedText(const QString &picked, bool stillThere);

// The message for templates that cannot be read: they are not available, and the file is left
// as it is. Shown in a box the first time only, until the file can be read again; returns
// whether it was shown.
bool tellTemplatesUnavailable(const QString &path, const std::exception &error);
// The same message, for the status bar.
QString templatesUnavailableText(const QString &path, const std::exception &error);

} // namespace velmora
