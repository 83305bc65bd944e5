/*
 * Generates a file-upload field's page row, its browser check, its server-script checks and its
 * project-file node. GenCode and GenCodePHP share control(); for a mandatory field, the
 * server-script row also echoes the field's error variable below the input. GenFormVarPHP gives
 * nothing, because the upload is read from $_FILES rather than from $_POST.
 */
#include "fields/FileUploadField.h"

#include "fields/PageControls.h"
#include "fields/PageEscapes.h"

using velmora::XmlElement;

QString TFileField::GenCode(bool bCSS, const velmora::PageControls &page) const
{
    return control(bCSS, page) + rowEnd();
}

QString TFileField::GenCodePHP(bool bCSS) const
{
    // The server-script row is built with a default-constructed PageControls, not a page's.
    return control(bCSS, velmora::PageControls()) + (Pflicht ? QStringLiteral("<br>") + errorEchoPHP() : QString()) + rowEnd();
}

QString TFileField::GenFormVarPHP() const
{
    return {};
}

QString TFileField::GenFormCheckPHP() const
{
    using velmora::CRLF;
    const QString file = QStringLiteral("$_FILES['") + Name + QStringLiteral("']");
    const QString missing =
        velmora::phpStringBody(message(QStringLiteral("txtCalender3"), QStringLiteral("txtCalender4")));
    // This text is German in every language.
    const QString tooLarge = QStringLiteral("Maximale Dateigr\u00f6\u00dfe \u00fcberschritten!");
    // Two blocks. The first fails when no upload is set, when PHP reports an upload error, or when
    // the file is named ".htaccess". The second fails when the size is above $max_attach_size, a
    // variable of the surrounding script.
    return failBlockPHP(QStringLiteral("if (!isset(") + file + QStringLiteral(") or ") + file
                            + QStringLiteral("['error'] or (") + file + QStringLiteral("['name'] == '.htaccess'))"),
                        QStringLiteral("    {"), errorLinePHP(QStringLiteral("    \t"), missing),
                        QStringLiteral("    \t"), QStringLiteral("\t}"))
           + CRLF
           + failBlockPHP(QStringLiteral("    if (") + file + QStringLiteral("['size'] > $max_attach_size)"),
                          QStringLiteral("    {"), errorLinePHP(QStringLiteral("\t    "), tooLarge),
                          QStringLiteral("\t  \t"), QStringLiteral("\t}"));
}

QString TFileField::control(bool bCSS, const velmora::PageControls &page) const
{
    return rowHead(page) + QStringLiteral("<input type=\"file\"") + nameAttribute() + idAttribute(page)
           + accessibleAttributes(page)
           // A file input takes no value: the browser never shows one.
           + velmora::optionalAttribute("size", Groesse)
           + cssClass(bCSS) + QStringLiteral("> ") + BeschriftungNach;
}

QString TFileField::GenScript(const velmora::PageControls &page) const
{
    // A chosen file's value is its name, never blanks alone.
    return valueCheck(QStringLiteral("if(") + controlRef(page) + QStringLiteral(".value == \"\")  {"), page);
}

void TFileField::addToPage(velmora::PageParts &parts) const
{
    // Registers the control and the caption but, unlike the base, never a cookie.
    parts.addControl(this, Name);
    parts.addCaption(this);
}

void TFileField::SetXMLNode(XmlElement &itemNode) const
{
    writeNodeHead(itemNode);
    // Vorgabewert is neither written nor read: only the head, the size, Pflicht and Meldung go
    // into the node.
    writeString(itemNode, QStringLiteral("groesse"), Groesse);
    writeBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    writeString(itemNode, QStringLiteral("meldung"), Meldung);
}

void TFileField::GetXMLNode(const XmlElement &itemNode)
{
    // readString and readBool throw FieldReadError for a missing or unconvertible element, so an
    // incomplete node stops the read with the earlier members already set.
    readNodeHead(itemNode);
    Groesse = readString(itemNode, QStringLiteral("groesse"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readString(itemNode, QStringLiteral("meldung"));
}

QString TFileField::typ() const
{
    return QStringLiteral("TFileField");
}

std::unique_ptr<TFormField> TFileField::clone() const
{
    // Copies every member, Vorgabewert included.
    return std::make_unique<TFileField>(*this);
}
