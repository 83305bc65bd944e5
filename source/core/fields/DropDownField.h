#pragma once

#include "fields/FormField.h"

#include <QStringList>

namespace velmora {

// The choices of a "#"-separated choice text, as the drop-down and the radio-button field
// read it: "#", CR and LF end a choice unless they stand inside single or double quotes,
// blanks and line breaks before a choice are skipped, empty choices are dropped.
QStringList splitChoices(const QString &felder);

// The server-script statements that set the variable prefix, the field's Name, "_" and the
// choice's position to state for the posted choice and to an empty text for the others;
// indent stands before each comparison.
QString choiceVarsPHP(const TFormField &field, const QStringList &choices, const QString &prefix,
                      const QString &state, const QString &indent);

} // namespace velmora

// A choice among fixed texts: a drop-down when Groesse is "0" or "1", a list box otherwise.
class TDropDownField : public TFormField
{
public:
    QString Vorgabewert; // kept in the node only; no option is preselected
    QString Felder;
    QString Groesse;

    QString GenCode(bool bCSS, const velmora::PageControls &page) const override;
    QString GenScript(const velmora::PageControls &page) const override;
    QString GenSetCookieValues(const velmora::PageControls &page) const override;
    QString GenSetCookie(const velmora::PageControls &page) const override;
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override;
    QString GenFormCheckPHP() const override;
    void SetXMLNode(velmora::XmlElement &itemNode) const override;
    void GetXMLNode(const velmora::XmlElement &itemNode) override;
    QString typ() const override { return QStringLiteral("TDropDownField"); }
    std::unique_ptr<TFormField> clone() const override { return std::make_unique<TDropDownField>(*this); }

private:
    // The row; php lets the script mark the posted choice and print the error text.
    QString row(bool bCSS, bool php, const velmora::PageControls &page) const;
    // The check's text without Meldung: the language text "txtDropDown0", a blank, the caption.
    QString defaultMessage() const;
};
