#pragma once

#include "fields/FormField.h"

// One check box in a row of its own; Vorgabewert is the value sent when it is ticked.
class TCheckBoxField : public TFormField
{
public:
    TCheckBoxField();

    QString Vorgabewert;

    QString GenCode(bool bCSS, const velmora::PageControls &page) const override;
    QString GenScript(const velmora::PageControls &page) const override;
    QString GenSetCookieValues(const velmora::PageControls &page) const override;
    QString GenSetCookie(const velmora::PageControls &page) const override;
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override;
    QString GenFormCheckPHP() const override;
    // Items of a check-box list are written as "TCheckBoxField" too.
    void SetXMLNode(velmora::XmlElement &itemNode) const override;
    void GetXMLNode(const velmora::XmlElement &itemNode) override;
    QString typ() const override { return QStringLiteral("TCheckBoxField"); }
    std::unique_ptr<TFormField> clone() const override { return std::make_unique<TCheckBoxField>(*this); }

protected:
    // The opening tag of the box, up to and including "> "; php lets the script tick it.
    QString boxTag(bool bCSS, bool php, const velmora::PageControls &page) const;
};
