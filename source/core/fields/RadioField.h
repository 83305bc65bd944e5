#pragma once

#include "fields/FormField.h"

// A group of radio buttons sharing the field's Name; one button per choice of Felder.
class TRadioField : public TFormField
{
public:
    QString Vorgabewert; // kept in the node only; no button is preselected
    QString Felder;
    bool singleline = false;

    QString GenCode(bool bCSS, const velmora::PageControls &page) const override;
    QString GenScript(const velmora::PageControls &page) const override;
    QString GenSetCookieValues(const velmora::PageControls &page) const override;
    QString GenSetCookie(const velmora::PageControls &page) const override;
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override;
    QString GenFormCheckPHP() const override;
    void SetXMLNode(velmora::XmlElement &itemNode) const override;
    void GetXMLNode(const velmora::XmlElement &itemNode) override;
    QString typ() const override { return QStringLiteral("TRadioField"); }
    std::unique_ptr<TFormField> clone() const override { return std::make_unique<TRadioField>(*this); }
    // The group is a control only with buttons.
    void addToPage(velmora::PageParts &parts) const override;

private:
    // The row; php lets the script mark the posted choice and print the error text.
    QString row(bool bCSS, bool php, const velmora::PageControls &page) const;
    // How the scripts reach the buttons: controlRef() while the name is the group's own, else
    // every radio button of the form with that name, the browser's group, as a list.
    QString groupRef(const velmora::PageControls &page) const;
    // Whether groupRef() is a list: more than one button, or buttons found by their name.
    bool groupIsList(qsizetype buttons, const velmora::PageControls &page) const;
};
