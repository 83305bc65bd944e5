/*
 * A form field that holds a list of owned check-box items and delegates most of its work to them.
 * The page row wraps the items' code, and the check first makes sure that at least one item is
 * checked when the list is required, then adds each required item's own check. Cookie code comes
 * only from items that remember their state. The file node stores the list's own values followed
 * by an ItemList holding one "forms" node per item.
 */
#include "uCheckBoxListClass.h"

#include "ProgramSettings.h"

using velmora::CRLF;
using velmora::XmlElement;

// Each item is copied into a new TCheckBoxFieldSimple, so the copy owns its items and shares none
// with other.
TCheckBoxList::TCheckBoxList(const TCheckBoxList &other)
    : TFormField(other)
{
    ListCheckboxes.reserve(other.ListCheckboxes.size());
    for (const auto &item : other.ListCheckboxes)
        ListCheckboxes.push_back(std::make_unique<TCheckBoxFieldSimple>(*item));
}

TCheckBoxList &TCheckBoxList::operator=(const TCheckBoxList &other)
{
    if (this != &other) {
        // The full copy is made before anything changes, so if an item copy throws, *this keeps
        // its old base values and items.
        TCheckBoxList copy(other);
        TFormField::operator=(copy);
        ListCheckboxes = std::move(copy.ListCheckboxes);
    }
    return *this;
}

// Items appear in list order between the caption cell and the row's close; an empty list gives a
// row with only the caption cell.
QString TCheckBoxList::GenCode(bool bCSS) const
{
    QString code = rowHead();
    for (const auto &item : ListCheckboxes)
        code += item->GenCode(bCSS);
    return code + QStringLiteral("</td></tr>") + CRLF;
}

QString TCheckBoxList::GenScript() const
{
    // The caption stands in escaped quotes, so the page shows it quoted.
    const QString before = velmora::languageText(QStringLiteral("txtCheckboxList0"));
    const QString after = velmora::languageText(QStringLiteral("txtCheckboxList1"));
    // A non-empty Meldung replaces the whole text. Otherwise, with the caption Colors, the text is
    // the escaped before-text, then \"Colors\", then the after-text, so the alert shows the
    // caption in quotes.
    const QString alert = Meldung.isEmpty()
                              ? velmora::jsStringBody(before) + QStringLiteral(" \\\"") + velmora::jsStringBody(Beschriftung)
                                    + QStringLiteral("\\\" ") + velmora::jsStringBody(after)
                              : velmora::jsStringBody(Meldung);
    QString script;
    // $check turns true as soon as any item is checked; if none is, the alert shows and
    // chkFormular returns false. With no items and Pflicht set, the check always fails.
    if (Pflicht) {
        script += u'{' + CRLF + QStringLiteral("\t  $check = false;") + CRLF;
        for (const auto &item : ListCheckboxes)
            script += QStringLiteral("\tif (document.QXFORM.") + item->Name + QStringLiteral(".checked) $check = true;") + CRLF;
        script += QStringLiteral("\tif ($check==false)") + CRLF + QStringLiteral("\t{") + CRLF
                  + QStringLiteral("\t\talert(\"") + alert + QStringLiteral("\");") + CRLF
                  + QStringLiteral("\t\treturn false;") + CRLF + QStringLiteral("\t}") + CRLF + u'}' + CRLF + CRLF;
    }
    // Each required item's own check is added even when the list itself is not required, and it
    // runs after the group check.
    for (const auto &item : ListCheckboxes) {
        if (item->Pflicht)
            script += item->GenScript();
    }
    return script;
}

namespace {
// The cookie code of the items that remember their state; the list's own Cookie plays no part.
QString itemsCookieCode(const TCheckBoxList &list, QString (TCheckBoxField::*code)() const)
{
    QString result;
    for (const auto &item : list.ListCheckboxes) {
        // Calls the given member function on the item, so both cookie methods share this loop.
        if (item->Cookie)
            result += (*item.*code)();
    }
    return result;
}
} // namespace

QString TCheckBoxList::GenSetCookieValues() const
{
    return itemsCookieCode(*this, &TCheckBoxField::GenSetCookieValues);
}

QString TCheckBoxList::GenSetCookie() const
{
    return itemsCookieCode(*this, &TCheckBoxField::GenSetCookie);
}

void TCheckBoxList::SetXMLNode(XmlElement &itemNode) const
{
    // typ is written first, as the field factory reads it to choose the class; the items follow,
    // nested under ItemList.
    writeString(itemNode, QStringLiteral("typ"), typ());
    writeString(itemNode, QStringLiteral("beschriftung"), Beschriftung);
    writeBool(itemNode, QStringLiteral("pflicht"), Pflicht);
    writeString(itemNode, QStringLiteral("meldung"), Meldung);
    writeString(itemNode, QStringLiteral("name"), Name);
    XmlElement &items = itemNode.addChild(QStringLiteral("ItemList"));
    for (const auto &item : ListCheckboxes)
        item->SetXMLNode(items.addChild(QStringLiteral("forms")));
}

void TCheckBoxList::GetXMLNode(const XmlElement &itemNode)
{
    Beschriftung = readString(itemNode, QStringLiteral("beschriftung"));
    Pflicht = readBool(itemNode, QStringLiteral("pflicht"));
    Meldung = readString(itemNode, QStringLiteral("meldung"));
    // name is optional and reads as empty when it is missing, while the three elements before it
    // are required and throw.
    Name = readOptionalString(itemNode, QStringLiteral("name"));
    const XmlElement *items = itemNode.child(QStringLiteral("ItemList"));
    // Throwing here leaves the caption, Pflicht, Meldung and Name already changed.
    if (!items)
        throw velmora::FieldReadError(QStringLiteral("The element \"ItemList\" is missing."));
    // Items are appended, not replaced, so reading into a list that already has items adds to
    // them.
    for (int i = 0; i < items->childCount(); ++i) {
        const XmlElement &node = items->childAt(i);
        // Nodes of any other typ are skipped, but a node that has no typ at all throws from
        // readString.
        if (readString(node, QStringLiteral("typ")) != u"TCheckBoxField")
            continue;
        auto item = std::make_unique<TCheckBoxFieldSimple>();
        // If the item throws, it is discarded, while the items read before it stay in the list.
        item->GetXMLNode(node);
        ListCheckboxes.push_back(std::move(item));
    }
}
