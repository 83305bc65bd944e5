/*
 * Reads and writes the project file, with the settings table driving every setting: writeSettings
 * turns each row's member into text through valueText, and readSettings parses each row by its
 * Rule in readSetting. emitProject walks the document once and feeds either TreeSink, which builds
 * a tree for projectDocument, or FileSink, which writes text for SaveFile and refuses unsaveable
 * characters. readProject checks FileInfo and Prog, reads into copies and commits only when all of
 * it was read. LoadXML adds the user's messages, and FileNew loads a language's default project
 * and then unbinds it from its file.
 */
#include "project/ProjectFile.h"

#include "fields/FieldKinds.h"
#include "fields/FormField.h"
#include "fields/PostedNames.h"
#include "platform/CurrentLanguage.h"
#include "platform/FileValues.h"
#include "platform/QXPlatform.h"
#include "platform/Seams.h"
#include "platform/TextPasses.h"
#include "project/SettingsTable.h"

#include <QFileInfo>

#include <variant>

using velmora::ContentError;
using velmora::XmlElement;

namespace {

using velmora::Rule;
using velmora::SettingRow;
using velmora::ValueRef;

QString valueText(const SettingRow &row, const TMainSettings &settings, const TExtSettings &ext)
{
    // The table hands out writable references; the values are only read here.
    const ValueRef ref = row.value(const_cast<TMainSettings &>(settings), const_cast<TExtSettings &>(ext));
    // Texts go out as they are and flags as "-1" or "0". The MailFormat check has to come before
    // the last line, because that rule also holds an int: cboMailFormat 2 is written as "xml", not
    // "2".
    if (const auto *text = std::get_if<QString *>(&ref))
        return **text;
    if (const auto *flag = std::get_if<bool *>(&ref))
        return **flag ? QStringLiteral("-1") : QStringLiteral("0");
    if (row.rule == Rule::MailFormat)
        return settings.cboMailFormatText();
    return QString::number(*std::get<int *>(ref));
}

[[noreturn]] void notConvertible(const QString &element, const QString &text)
{
    throw ContentError(velmora::invalidValueText(element, text));
}

void readSetting(const SettingRow &setting, const XmlElement &content, TMainSettings &settings, TExtSettings &ext)
{
    const QString name = setting.element;
    const ValueRef ref = setting.value(settings, ext);
    bool ok = false;
    switch (setting.rule) {
    case Rule::Text: {
        QString defaultText;
        // A missing element takes the row's fixed text first, then its language text; with neither
        // it reads as empty.
        if (setting.missingText)
            defaultText = QString::fromLatin1(setting.missingText);
        else if (setting.missingLanguageKey)
            defaultText = velmora::languageText(QString::fromLatin1(setting.missingLanguageKey));
        *std::get<QString *>(ref) = GetXML(name, content, defaultText);
        break;
    }
    case Rule::Flag:
    case Rule::FlagKeptOnError: {
        // GetXMLBool reads a missing element as "0". Text that does not convert throws for Flag,
        // while FlagKeptOnError keeps the value already held.
        const QString text = GetXMLBool(name, content);
        const bool value = velmora::textToBool(text, &ok);
        if (ok)
            *std::get<bool *>(ref) = value;
        else if (setting.rule == Rule::Flag)
            notConvertible(name, text);
        break;
    }
    case Rule::FlagKeptWhenMissing: {
        // GetXML gives an empty text for a missing element; whatever textToBool does not accept
        // leaves the open project's value in place.
        const bool value = velmora::textToBool(GetXML(name, content), &ok);
        if (ok)
            *std::get<bool *>(ref) = value;
        break;
    }
    case Rule::MailFormat: {
        // The stored text is looked up among the items: "plain" gives 1, and an unknown or missing
        // text (-1) keeps the value already held.
        const qsizetype index = TMainSettings::mailFormatItems().indexOf(GetXML(name, content));
        if (index >= 0)
            *std::get<int *>(ref) = int(index);
        break;
    }
    case Rule::Alignment: {
        // A missing element reads as "0" and text that does not convert as 0, so "7" is kept as 7
        // but "x" becomes 0.
        const int index = velmora::textToInt(GetXML(name, content, QStringLiteral("0")), &ok);
        // An index that names no item is kept as it is, so that saving writes back what was read:
        // its combo box shows no choice, and the page takes the first alignment.
        *std::get<int *>(ref) = ok ? index : 0;
        break;
    }
    case Rule::Integer: {
        // A missing element reads as "0"; text such as "abc" throws, naming the element and its
        // text.
        const QString text = GetXML(name, content, QStringLiteral("0"));
        const int number = velmora::textToInt(text, &ok);
        if (!ok)
            notConvertible(name, text);
        *std::get<int *>(ref) = number;
        break;
    }
    case Rule::MailerAddress: {
        QString address = GetXML(name, content);
        // The suggestions are those of the settings being read into, which start as the open
        // project's: by default an empty address becomes the example form-mailer. With no
        // suggestions it stays empty.
        if (address.isEmpty() && !settings.cboFormMailerItems.isEmpty())
            address = settings.cboFormMailerItems.first();
        *std::get<QString *>(ref) = address;
        break;
    }
    }
}

// The project file's document, element by element, into a sink that builds a tree or writes
// text: FileInfo, then FileContent with the setting elements and ItemList with a node per field.
template<typename Sink>
void emitProject(const TProject &project, Sink &sink)
{
    sink.startElement(QStringLiteral("xml"));
    XmlElement info(QStringLiteral("FileInfo"));
    info.addChild(QStringLiteral("Prog"), velmora::ProgName);
    info.addChild(QStringLiteral("Version"), QStringLiteral("1"));
    sink.element(info);
    sink.startElement(QStringLiteral("FileContent"));
    // The settings are built as one temporary tree, then passed on child by child, so that
    // FileSink sees each setting as its own element directly under FileContent.
    XmlElement settings(QStringLiteral("FileContent"));
    velmora::writeSettings(settings, project.MainSettings, project.ExtSettings);
    for (int i = 0; i < settings.childCount(); ++i)
        sink.element(settings.childAt(i));
    sink.startElement(QStringLiteral("ItemList"));
    for (const auto &field : project.ListField) {
        // One field's node at a time: a project of thousands of fields never stands in memory
        // as one tree.
        XmlElement node(QStringLiteral("forms"));
        field->SetXMLNode(node);
        sink.element(node);
    }
    // The three ends close, in order, ItemList, FileContent and the document element, matching the
    // three starts.
    sink.endElement();
    sink.endElement();
    sink.endElement();
}

// Builds the document as a tree.
class TreeSink
{
public:
    void startElement(const QString &name)
    {
        // The first start makes the root; every later one adds a child to the innermost open
        // element and keeps its address as the new innermost.
        m_open.push_back(m_open.empty() ? &(m_root = XmlElement(name)) : &m_open.back()->addChild(name));
    }
    // A child of the same name is added and then overwritten by a copy of the whole element,
    // children included.
    void element(const XmlElement &element) { m_open.back()->addChild(element.name()) = element; }
    void endElement() { m_open.pop_back(); }
    // Moves the root out, so it is meant for one call after emitProject.
    XmlElement take() { return std::move(m_root); }

private:
    XmlElement m_root;
    std::vector<XmlElement *> m_open;
};

// Writes the document as text, refusing a setting or field whose text cannot be saved by name.
class FileSink : public velmora::XmlWriter
{
public:
    void element(const XmlElement &element)
    {
        // An element whose innermost open parent is ItemList is a field. The count starts at 1, so
        // the message numbers fields as readProject's "Field %1" does.
        const bool fieldNode = openElements().back() == u"ItemList";
        if (fieldNode)
            ++m_fields;
        QString character;
        // An empty result means every text can be written; otherwise it names where, and character
        // receives the offending one.
        const QString where = element.findUnwritableText(&character);
        if (where.isEmpty()) {
            XmlWriter::element(element);
        } else if (fieldNode) {
            // The field's "name" child, when it has one, lets the user find the field; without it
            // the quoted name is empty.
            const XmlElement *name = element.child(QStringLiteral("name"));
            throw velmora::WriteError(velmora::ownMessage(
                QStringLiteral("txtFieldControlCharacter"),
                "Field %1 (\"%2\") holds the character %3, which cannot be saved, in \"%4\".",
                {QString::number(m_fields), name ? name->text() : QString(), character, where}));
        } else {
            throw velmora::WriteError(velmora::ownMessage(QStringLiteral("txtSettingControlCharacter"),
                                                          "The setting \"%1\" holds the character %2, which cannot be saved.",
                                                          {element.name(), character}));
        }
    }

private:
    int m_fields = 0;
};

} // namespace

QString GetXML(const QString &name, const XmlElement &parent)
{
    return GetXML(name, parent, QString());
}

QString GetXML(const QString &name, const XmlElement &parent, const QString &defaultText)
{
    const XmlElement *element = parent.child(name);
    // A missing element gives the caller's default; a present one's text passes through
    // textWithLineFeedPairsAsCrLf, even when it is empty.
    return element ? element->textWithLineFeedPairsAsCrLf() : defaultText;
}

QString GetXMLBool(const QString &name, const XmlElement &parent)
{
    const XmlElement *element = parent.child(name);
    // The raw text is returned, so the caller decides what converts; a missing element reads as
    // "0".
    return element ? element->text() : QStringLiteral("0");
}

std::unique_ptr<TFormField> GetXMLNode(const XmlElement &node)
{
    const QString typ = TFormField::readString(node, QStringLiteral("typ"));
    // The "typ" text picks the kind's row, which makes an empty field that then reads its own
    // node; an unknown typ throws, naming it.
    if (const velmora::FieldKindRow *kind = velmora::fieldKindOfTyp(typ)) {
        std::unique_ptr<TFormField> field = kind->make();
        field->GetXMLNode(node);
        return field;
    }
    throw ContentError(velmora::ownMessage(QStringLiteral("txtFieldKindUnknown"), "The field kind \"%1\" is unknown.", {typ}));
}

namespace velmora {

QStringList settingElementNames()
{
    QStringList names;
    for (const SettingRow &setting : settingsTable())
        names.append(setting.element);
    return names;
}

void writeSettings(XmlElement &fileContent, const TMainSettings &settings, const TExtSettings &ext)
{
    // One child per row, in table order, so the file's setting elements follow the table.
    for (const SettingRow &setting : settingsTable())
        fileContent.addChild(setting.element, valueText(setting, settings, ext));
}

void readSettings(const XmlElement &fileContent, TMainSettings &settings, TExtSettings &ext)
{
    // The first pass reads every row; the second, run only after all rows were read, rewrites each
    // MultiLine member's line ends.
    for (const SettingRow &setting : settingsTable())
        readSetting(setting, fileContent, settings, ext);
    // Multi-line texts hold CR LF whatever line ends a file written elsewhere left after the
    // line-feed-pair rule: the page turns CR LF into the mail's line breaks.
    for (const SettingRow &setting : settingsTable()) {
        if (setting.kind == TMainSettings::Kind::MultiLine) {
            QString &text = *std::get<QString *>(setting.value(settings, ext));
            text = withCrLfLineEnds(text);
        }
    }
}

XmlElement projectDocument(const TProject &project)
{
    TreeSink sink;
    emitProject(project, sink);
    return sink.take();
}

void readProject(const XmlElement &root, TProject &project)
{
    // A missing required element throws ContentError with the name of the element that is missing.
    const auto required = [](const XmlElement &parent, const QString &name) -> const XmlElement & {
        const XmlElement *element = parent.child(name);
        if (!element)
            throw ContentError(missingElementText(name));
        return *element;
    };
    const XmlElement &info = required(root, QStringLiteral("FileInfo"));
    const XmlElement &content = required(root, QStringLiteral("FileContent"));
    const XmlElement &prog = required(info, QStringLiteral("Prog"));
    // Prog must match ProgName exactly; the Version written as "1" is not checked here.
    if (prog.text() != ProgName)
        throw ContentError(ownMessage(QStringLiteral("txtNotThisProgram"), "The element \"Prog\" holds \"%1\" instead of \"%2\".",
                                      {prog.text(), ProgName}));
    // ItemList is required even for a project with no fields.
    const XmlElement &items = required(content, QStringLiteral("ItemList"));

    // A rule that keeps a value keeps the open project's; nothing reaches the project before
    // every setting and every field was read.
    TMainSettings settings = project.MainSettings;
    // Any exception from here on leaves project untouched, because only these copies and fields
    // are written to.
    TExtSettings ext = project.ExtSettings;
    readSettings(content, settings, ext);
    TFieldList fields;
    for (int i = 0; i < items.childCount(); ++i) {
        try {
            fields.append(GetXMLNode(items.childAt(i)));
        } catch (const std::exception &error) {
            // Fields are numbered from 1, so the second node's error reads "Field 2: …".
            throw ContentError(ownMessage(QStringLiteral("txtInField"), "Field %1: %2",
                                          {QString::number(i + 1), QString::fromUtf8(error.what())}));
        }
    }

    // The commit comes last, by move, once every setting and field was read.
    project.MainSettings = std::move(settings);
    project.ExtSettings = std::move(ext);
    project.ListField = std::move(fields);
}

void readProjectFile(const QString &path, TProject &project)
{
    readProject(readXmlFile(path), project);
}

} // namespace velmora

void SaveFile(const TProject &project, const QString &path)
{
    FileSink document;
    emitProject(project, document);
    // writeDocument is reached only after the whole document was emitted, so a refused character
    // throws before it is called.
    velmora::writeDocument(path, document.finish());
}

bool LoadXML(TProject &project, const QString &path)
{
    const QString notAProject = velmora::languageText(QStringLiteral("txtMainFrmNoQXFile"));
    try {
        // Any exception, whether from reading the XML or from a setting or field, is caught here
        // and told, and false is returned.
        velmora::readProjectFile(path, project);
    } catch (const std::exception &error) {
        // The reason the reader found follows the message: where the XML is broken, or which
        // element is missing or does not convert.
        velmora::showMessage(notAProject + u'\n' + QString::fromUtf8(error.what()));
        return false;
    }
    // Opened as it is, told once: the page cannot be made until the fields are renamed.
    const auto clashes = velmora::pageNameClashes(project.ListField);
    // A clash does not fail the load: the project stays loaded and true is returned.
    if (!clashes.empty())
        velmora::showMessage(velmora::ownMessage(
            QStringLiteral("txtMainFrmPageNames"),
            "The page sends a value of its own to the form-mailer under the name of these fields, and a visitor's "
            "value would come as a second one: %1. The project is opened as it is; its page can be made once the "
            "fields have other names.",
            {velmora::pageNameClashList(clashes)}));
    return true;
}

bool FileNew(TProject &project)
{
    // A default project for the current language comes first, and "default_Deutsch.qxf" serves
    // when there is none.
    QString path = TQXPlatform::GetApplicationFolder(QStringLiteral("default_") + velmora::currentLanguage() + QStringLiteral(".qxf"));
    if (!QFileInfo::exists(path))
        path = TQXPlatform::GetApplicationFolder(QStringLiteral("default_Deutsch.qxf"));
    const bool read = LoadXML(project, path);
    // The project is unbound even when the load failed; a failed read has committed nothing, so
    // its settings and fields stay as they were.
    project.LastExportPath.clear();
    project.LastSavePath.clear();
    project.bSaved = false;
    project.strSavePath.clear();
    return read;
}
