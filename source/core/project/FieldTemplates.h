#pragma once

#include "fields/FormField.h"

#include <QString>
#include <QStringList>

#include <memory>

// The field templates in "vorlagen.xml": one child of the document element per template, in
// the order they were saved, each holding a field's node. Template i is child i. Every call
// reads the file afresh; errors are thrown (velmora::IoError, velmora::XmlError, and those of
// the field factory and of the writer).
namespace velmora {

// data folder + "vorlagen.xml".
QString templateFilePath();

// The templates' names: the text of each template's "beschriftung", unchanged; an empty text
// for a template without one, so that position i still stands for template i.
QStringList readTemplateNames(const QString &path);

// A new field made from template index, through the field factory.
std::unique_ptr<TFormField> readTemplate(const QString &path, int index);

// Appends field as a new template "feld" at the end of the file.
void appendTemplate(const QString &path, const TFormField &field);

} // namespace velmora
