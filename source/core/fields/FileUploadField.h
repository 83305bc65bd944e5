#pragma once

#include "fields/FormField.h"

// The file-upload input. It has no cookie code: a browser cannot preset a file.
class TFileField : public TFormField
{
public:
    QString Vorgabewert;
    QString Groesse;

    QString GenCode(bool bCSS, const velmora::PageControls &page) const override;
    QString GenScript(const velmora::PageControls &page) const override;
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override;
    // Fails without an accepted upload, and for a file over the script's $max_attach_size.
    QString GenFormCheckPHP() const override;
    void SetXMLNode(velmora::XmlElement &itemNode) const override;
    void GetXMLNode(const velmora::XmlElement &itemNode) override;
    QString typ() const override;
    std::unique_ptr<TFormField> clone() const override;
    // No cookie, whatever Cookie holds.
    void addToPage(velmora::PageParts &parts) const override;

private:
    // The row up to and including BeschriftungNach.
    QString control(bool bCSS, const velmora::PageControls &page) const;
};
