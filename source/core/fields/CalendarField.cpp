/*
 * Generates a date field's page row, server-script row, checks and project node. GenCode builds
 * the single-line input row and then calls GenCalJS, which appends a script that creates the
 * pop-up object, its callback that fills the input, and the row end. GenCodePHP starts from the
 * base server-script row, cuts off that row's end and lets GenCalJS append the script and a fresh
 * end, so both versions end the same way. SetXMLNode and GetXMLNode handle the single-line
 * elements plus the two year bounds, under the same element names.
 */
#include "fields/CalendarField.h"

#include "fields/FieldNames.h"
#include "fields/PageControls.h"
#include "fields/PageEscapes.h"

using velmora::CRLF;
using velmora::XmlElement;

QString TCalField::GenCode(bool bCSS, const velmora::PageControls &page) const
{
    // GenCalJS appends rowEnd(), so the row built here is closed only after the pop-up script.
    QString code = velmora::lineInputRow(*this, QStringLiteral("text"), velmora::attributeValue(Vorgabewert), QString(),
                                         QString(), bCSS, VorgabeLoeschen, page);
    GenCalJS(code, page);
    return code;
}

void TCalField::GenCalJS(QString &code, const velmora::PageControls &page) const
{
    // The pop-up and the function it calls with the picked day are no page variables: names
    // made from the names of two fields could meet (a calendar "a" and a text area "b" give
    // "a_b"), and one would take the other's place.
    const QString id = scriptId(page);
    // With script id "birth" and years 1990 and 2030 this emits new DynCal('birth_Cal', function
    // …, 1990,2030); the callback writes formatDate(date, month, year) into the control found
    // through the QXFORM form, then calls toggleCal on the pop-up.
    code += QStringLiteral("\t<script>") + CRLF
            + QStringLiteral("    <!--") + CRLF
            + QStringLiteral("\t    new DynCal('") + id + QStringLiteral("_Cal', function (date, month, year) {") + CRLF
            + QStringLiteral("\t        ") + controlRef(page, QStringLiteral("document.forms['QXFORM']"))
            + QStringLiteral(".value = formatDate(date, month, year);") + CRLF
            + QStringLiteral("\t        this.toggleCal();") + CRLF
            + QStringLiteral("\t    },") + QString::number(StartYear) + u',' + QString::number(EndYear)
            + QStringLiteral(");") + CRLF
            + QStringLiteral("   //-->") + CRLF
            + QStringLiteral("   </script>") + CRLF
            + rowEnd();
}

QString TCalField::GenCodePHP(bool bCSS) const
{
    QString code = TEinzField::GenCodePHP(bCSS);
    // This assumes the base row ends with rowEnd(). Chopping that many characters puts the script
    // inside the row, and GenCalJS adds the end back.
    code.chop(rowEnd().size());
    // A default-constructed PageControls is used because the server-script row has no page
    // context.
    GenCalJS(code, velmora::PageControls());
    return code;
}

QString TCalField::GenFormCheckPHP() const
{
    return velmora::textNotEmptyCheckPHP(*this);
}

void TCalField::addToPage(velmora::PageParts &parts) const
{
    TEinzField::addToPage(parts);
    // The trigger is registered with no field behind it (nullptr) under scriptName(Name) +
    // "_Cal_trigger", so its id counts among the page's controls.
    parts.addControl(nullptr, velmora::scriptName(Name) + QStringLiteral("_Cal_trigger"));
}

QString TCalField::GenScript(const velmora::PageControls &page) const
{
    return notEmptyCheck(page);
}

void TCalField::SetXMLNode(XmlElement &itemNode) const
{
    writeNodeHead(itemNode);
    writeString(itemNode, QStringLiteral("vorgabewert"), Vorgabewert);
    writeString(itemNode, QStringLiteral("groesse"), Groesse);
    writeBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    writeString(itemNode, QStringLiteral("meldung"), Meldung);
    writeBool(itemNode, QStringLiteral("vorgabeloeschen"), VorgabeLoeschen);
    writeBool(itemNode, QStringLiteral("Cookie"), Cookie);
    // The year bounds are stored as ints under "StartYear" and "EndYear"; GetXMLNode reads the
    // same case-sensitive names.
    writeInt(itemNode, QStringLiteral("StartYear"), StartYear);
    writeInt(itemNode, QStringLiteral("EndYear"), EndYear);
}

void TCalField::GetXMLNode(const XmlElement &itemNode)
{
    // Each element is read with the required readers, including "Cookie" with a capital C,
    // matching what SetXMLNode writes.
    Name = readString(itemNode, QStringLiteral("name"));
    Beschriftung = readString(itemNode, QStringLiteral("beschriftung"));
    BeschriftungNach = readString(itemNode, QStringLiteral("beschriftungnach"));
    Vorgabewert = readString(itemNode, QStringLiteral("vorgabewert"));
    Groesse = readString(itemNode, QStringLiteral("groesse"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readString(itemNode, QStringLiteral("meldung"));
    VorgabeLoeschen = readBool(itemNode, QStringLiteral("vorgabeloeschen"));
    Cookie = readBool(itemNode, QStringLiteral("Cookie"));
    StartYear = readInt(itemNode, QStringLiteral("StartYear"));
    EndYear = readInt(itemNode, QStringLiteral("EndYear"));
}

QString TCalField::typ() const
{
    return QStringLiteral("TCalField");
}

std::unique_ptr<TFormField> TCalField::clone() const
{
    return std::make_unique<TCalField>(*this);
}
