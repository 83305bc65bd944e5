#pragma once

#include "fields/SingleLineField.h"

// A date input: the single-line row with a calendar pop-up whose choice fills the input. The
// pop-up script comes from the page's calendar script; the size and maximum length of the
// input stay empty.
class TCalField : public TEinzField
{
public:
    int StartYear = 0;
    int EndYear = 0;

    QString GenCode(bool bCSS, const velmora::PageControls &page) const override;
    // Always the not-empty check, whatever PflichtFeldTyp holds.
    QString GenScript(const velmora::PageControls &page) const override;
    // The single-line server-script row, with the field's size, before the pop-up script.
    QString GenCodePHP(bool bCSS) const override;
    // Always the not-empty check, as on the page.
    QString GenFormCheckPHP() const override;
    void SetXMLNode(velmora::XmlElement &itemNode) const override;
    // Every element is required.
    void GetXMLNode(const velmora::XmlElement &itemNode) override;
    QString typ() const override;
    std::unique_ptr<TFormField> clone() const override;
    // The pop-up's button is an element of the form too, found by its id.
    void addToPage(velmora::PageParts &parts) const override;

private:
    // Appends the pop-up object, its callback and the row end.
    void GenCalJS(QString &code, const velmora::PageControls &page) const;
};
