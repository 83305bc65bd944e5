/*
 * Holds check boxes under one caption and builds their shared row, checks, cookie code and project
 * node. The row opens a group, lets each item write its labelled box, and closes the group; most
 * other generators concatenate the items' output in order. A mandatory list adds an "at least one
 * ticked" block on the page and in the server script. Each mandatory item still adds its own check
 * after that block. Copying deep-copies the items, so a clone owns boxes of its own.
 */
#include "fields/CheckBoxListField.h"

#include "fields/PageControls.h"
#include "fields/PageEscapes.h"
#include "platform/CurrentLanguage.h"
#include "platform/XmlFile.h"

using velmora::CRLF;
using velmora::XmlElement;

// TFormField(other) copies the base part. Each item is copied into a new TCheckBoxFieldSimple, so
// the copies share no boxes.
TCheckBoxList::TCheckBoxList(const TCheckBoxList &other)
    : TFormField(other)
{
    ListCheckboxes.reserve(other.ListCheckboxes.size());
    for (const auto &item : other.ListCheckboxes)
        ListCheckboxes.push_back(std::make_unique<TCheckBoxFieldSimple>(*item));
}

TCheckBoxList &TCheckBoxList::operator=(const TCheckBoxList &other)
{
    // The full copy is built first, so a throw while copying the items leaves this object
    // unchanged; only then are the base part assigned and the items moved in.
    if (this != &other) {
        TCheckBoxList copy(other);
        TFormField::operator=(copy);
        ListCheckboxes = std::move(copy.ListCheckboxes);
    }
    return *this;
}

QString TCheckBoxList::GenCode(bool bCSS, const velmora::PageControls &page) const
{
    // The boxes are one group named by the caption, each box by its own caption.
    QString code = rowHead(page) + groupStart(QStringLiteral("group"), false, page);
    for (const auto &item : ListCheckboxes)
        code += item->GenCode(bCSS, page);
    // Every item's output lies between groupStart and groupEnd, and the row closes after the
    // group.
    return code + groupEnd(page) + QStringLiteral("</td></tr>") + CRLF;
}

namespace {
// The list's message escaped by escape. The caption stands in escaped quotes, so the page shows
// it quoted.
QString listMessage(const TCheckBoxList &list, QString (*escape)(const QString &))
{
    // A set Meldung is used as it is. Otherwise, with language texts A and B and caption Colours,
    // the result is A \"Colours\" B; the backslashes keep the quotes inside the double-quoted
    // alert or PHP string.
    if (!list.Meldung.isEmpty())
        return escape(list.Meldung);
    return escape(velmora::languageText(QStringLiteral("txtCheckboxList0"))) + QStringLiteral(" \\\"")
           + escape(list.Beschriftung) + QStringLiteral("\\\" ")
           + escape(velmora::languageText(QStringLiteral("txtCheckboxList1")));
}
} // namespace

QString TCheckBoxList::GenScript(const velmora::PageControls &page) const
{
    // The message is escaped for a JavaScript string; GenFormCheckPHP escapes the same text for
    // PHP.
    const QString alert = listMessage(*this, velmora::jsStringBody);
    QString script;
    if (Pflicht) {
        // With boxes a and b this emits $check = false; then one line per box that sets $check =
        // true when that box is checked; the alert fires only if none was.
        script += u'{' + CRLF + QStringLiteral("\t  $check = false;") + CRLF;
        for (const auto &item : ListCheckboxes)
            script += QStringLiteral("\tif (") + item->controlRef(page) + QStringLiteral(".checked) $check = true;") + CRLF;
        script += QStringLiteral("\tif ($check==false)") + CRLF + QStringLiteral("\t{") + CRLF
                  + QStringLiteral("\t\talert(\"") + alert + QStringLiteral("\");") + CRLF
                  // The focus goes to the group's first box.
                  + (ListCheckboxes.empty() ? QString()
                                            : QStringLiteral("\t\t") + ListCheckboxes.front()->controlRef(page)
                                                  + QStringLiteral(".focus();") + CRLF)
                  + QStringLiteral("\t\treturn false;") + CRLF + QStringLiteral("\t}") + CRLF + u'}' + CRLF + CRLF;
    }
    // Mandatory items add their own checks after the list's block, so a box that must be ticked
    // raises its own alert.
    for (const auto &item : ListCheckboxes) {
        if (item->Pflicht)
            script += item->GenScript(page);
    }
    return script;
}

QString TCheckBoxList::GenCodePHP(bool bCSS) const
{
    const velmora::PageControls page;
    QString code = rowHead(page) + groupStart(QStringLiteral("group"), false, page);
    for (const auto &item : ListCheckboxes)
        code += item->GenCodePHP(bCSS);
    code += groupEnd(page);
    // The list's error echo follows the group, after any echoes the items wrote.
    if (Pflicht)
        code += errorEchoPHP();
    return code + QStringLiteral("</td></tr>") + CRLF;
}

QString TCheckBoxList::GenFormVarPHP() const
{
    QString code;
    // Each item writes its own $var line; the list itself posts nothing.
    for (const auto &item : ListCheckboxes)
        code += item->GenFormVarPHP();
    return code;
}

QString TCheckBoxList::GenFormCheckPHP() const
{
    QString code;
    if (Pflicht) {
        code += u'{' + CRLF + QStringLiteral("\t  $check = false;") + CRLF;
        // Only boxes that are ticked are posted, so isset on any item's posted name counts as
        // ticked.
        for (const auto &item : ListCheckboxes)
            code += QStringLiteral("  if (isset(") + item->postedPHP() + QStringLiteral(")) $check = true;") + CRLF;
        code += failBlockPHP(QStringLiteral("    if ($check == false)"), QStringLiteral("    {"),
                             errorLinePHP(QStringLiteral("\t    "), listMessage(*this, velmora::phpStringBody)),
                             QStringLiteral("\t\t  "), QStringLiteral("\t  }"))
                + u'}' + CRLF;
    }
    for (const auto &item : ListCheckboxes) {
        if (item->Pflicht)
            code += item->GenFormCheckPHP();
    }
    return code;
}

QString TCheckBoxList::GenErrorVarPHP(bool bCSS) const
{
    QString code;
    // Each item's error variable is written; the list adds none of its own.
    for (const auto &item : ListCheckboxes)
        code += item->GenErrorVarPHP(bCSS);
    return code;
}

namespace {
// The cookie code of the items that remember their state; the list's own Cookie plays no part.
QString itemsCookieCode(const TCheckBoxList &list, QString (TCheckBoxField::*code)(const velmora::PageControls &) const,
                        const velmora::PageControls &page)
{
    // code is a member function pointer, called only on items whose Cookie is set.
    QString result;
    for (const auto &item : list.ListCheckboxes) {
        if (item->Cookie)
            result += (*item.*code)(page);
    }
    return result;
}
} // namespace

QString TCheckBoxList::GenSetCookieValues(const velmora::PageControls &page) const
{
    return itemsCookieCode(*this, &TCheckBoxField::GenSetCookieValues, page);
}

QString TCheckBoxList::GenSetCookie(const velmora::PageControls &page) const
{
    return itemsCookieCode(*this, &TCheckBoxField::GenSetCookie, page);
}

void TCheckBoxList::addToPage(velmora::PageParts &parts) const
{
    // The list's own name stands nowhere in the page; each box is a control of its own.
    parts.addCaption(this);
    // The caption is registered for the list, each box as a control under its own name, and only
    // boxes with Cookie as cookies.
    for (const auto &item : ListCheckboxes)
        parts.addControl(item.get(), item->Name);
    for (const auto &item : ListCheckboxes)
        if (item->Cookie)
            parts.addCookie(item.get(), item->Name);
}

std::vector<const TFormField *> TCheckBoxList::items() const
{
    std::vector<const TFormField *> boxes;
    for (const auto &item : ListCheckboxes)
        boxes.push_back(item.get());
    return boxes;
}

// Same pointers as items(), but mutable, for renaming.
std::vector<TFormField *> TCheckBoxList::itemsToRename()
{
    std::vector<TFormField *> boxes;
    for (const auto &item : ListCheckboxes)
        boxes.push_back(item.get());
    return boxes;
}

void TCheckBoxList::SetXMLNode(XmlElement &itemNode) const
{
    writeString(itemNode, QStringLiteral("typ"), typ());
    writeString(itemNode, QStringLiteral("beschriftung"), Beschriftung);
    writeBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    writeString(itemNode, QStringLiteral("meldung"), Meldung);
    writeString(itemNode, QStringLiteral("name"), Name);
    // Items go under ItemList, one "forms" child each; each writes typ "TCheckBoxField", which
    // GetXMLNode filters on.
    XmlElement &items = itemNode.addChild(QStringLiteral("ItemList"));
    for (const auto &item : ListCheckboxes)
        item->SetXMLNode(items.addChild(QStringLiteral("forms")));
}

void TCheckBoxList::GetXMLNode(const XmlElement &itemNode)
{
    Beschriftung = readString(itemNode, QStringLiteral("beschriftung"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readString(itemNode, QStringLiteral("meldung"));
    // Name is optional here, unlike the other list elements.
    Name = readOptionalString(itemNode, QStringLiteral("name"));
    const XmlElement *items = itemNode.child(QStringLiteral("ItemList"));
    if (!items)
        throw velmora::FieldReadError(velmora::missingElementText(QStringLiteral("ItemList")));
    // Items are appended to what ListCheckboxes already holds. The child element's tag name is not
    // checked; only its typ decides.
    for (int i = 0; i < items->childCount(); ++i) {
        const XmlElement &node = items->childAt(i);
        if (readString(node, QStringLiteral("typ")) != u"TCheckBoxField")
            continue;
        auto item = std::make_unique<TCheckBoxFieldSimple>();
        item->GetXMLNode(node);
        ListCheckboxes.push_back(std::move(item));
    }
}
