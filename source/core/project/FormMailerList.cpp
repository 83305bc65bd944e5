#include "FormMailerList.h"

#include "ProgramSettings.h"
#include "QXPlatform.h"
#include "XmlFile.h"

namespace velmora {

namespace {
const QString kList = QStringLiteral("formmailers");

XmlElement &addressList(XmlElement &root)
{
    XmlElement *list = root.child(kList);
    if (!list)
        throw ContentError(QStringLiteral("The form-mailer list has no \"formmailers\"."));
    return *list;
}
} // namespace

QString formMailerFilePath()
{
    return TQXPlatform::GetApplicationDataFolder(QStringLiteral("formmailers.xml"));
}

QStringList readFormMailers(const QString &path)
{
    XmlElement root = readXmlFile(path);
    const XmlElement &list = addressList(root);
    QStringList addresses;
    for (int i = 0; i < list.childCount(); ++i)
        addresses.append(list.childAt(i).text());
    return addresses;
}

void writeFormMailers(const QString &path, const QStringList &addresses)
{
    XmlElement root(QStringLiteral("xml"));
    XmlElement &list = root.addChild(kList);
    for (const QString &address : addresses)
        list.addChild(QStringLiteral("formmail"), address);
    writeXmlFile(path, root);
}

void LoadFormmailers(TMainSettings &settings, const QString &path)
{
    const QString text = settings.cboFormMailer;
    settings.cboFormMailerItems.clear();
    const QString defaultAddress = languageText(QStringLiteral("constFormMailPath"));
    try {
        XmlElement root = readXmlFile(path);
        XmlElement &list = addressList(root);
        bool hasDefault = false;
        for (int i = 0; i < list.childCount(); ++i) {
            settings.cboFormMailerItems.append(list.childAt(i).text());
            hasDefault = hasDefault || list.childAt(i).text() == defaultAddress;
        }
        if (!hasDefault) {
            list.addChild(QStringLiteral("formmail"), defaultAddress);
            writeXmlFile(path, root);
        }
    } catch (const std::exception &) {
        // The list is a convenience: without it the user types the address.
    }
    settings.cboFormMailer = text;
}

} // namespace velmora
