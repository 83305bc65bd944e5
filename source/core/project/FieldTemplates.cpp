#include "project/FieldTemplates.h"

#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "platform/XmlFile.h"
#include "project/ProjectFile.h"

namespace velmora {

QString templateFilePath()
{
    return TQXPlatform::GetApplicationDataFolder(QStringLiteral("vorlagen.xml"));
}

QStringList readTemplateNames(const QString &path)
{
    const XmlElement root = readXmlFile(path);
    QStringList names;
    for (int i = 0; i < root.childCount(); ++i) {
        const XmlElement *caption = root.childAt(i).child(QStringLiteral("beschriftung"));
        names.append(caption ? caption->text() : QString());
    }
    return names;
}

std::unique_ptr<TFormField> readTemplate(const QString &path, int index)
{
    const XmlElement root = readXmlFile(path);
    if (index < 0 || index >= root.childCount())
        throw ContentError(ownMessage(QStringLiteral("txtTemplateMissing"), "The template file holds no template %1.",
                                      {QString::number(index + 1)}));
    return GetXMLNode(root.childAt(index));
}

void appendTemplate(const QString &path, const TFormField &field)
{
    XmlElement root = readXmlFile(path);
    field.SetXMLNode(root.addChild(QStringLiteral("feld")));
    writeXmlFile(path, root);
}

} // namespace velmora
