#pragma once

#include "fields/FormField.h"

// A row of text between the inputs (a heading, a hint): Beschriftung spanning both columns.
class TZwField : public TFormField
{
public:
    QString GenCode(bool bCSS, const velmora::PageControls &page) const override;
    QString GenScript(const velmora::PageControls &page) const override;
    // The row as on the page; nothing to take over or check.
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override { return {}; }
    QString GenFormCheckPHP() const override { return {}; }
    void SetXMLNode(velmora::XmlElement &itemNode) const override;
    void GetXMLNode(const velmora::XmlElement &itemNode) override;
    QString typ() const override;
    std::unique_ptr<TFormField> clone() const override;
    // No control, no caption cell, no value: the row is text only.
    void addToPage(velmora::PageParts &) const override {}
    bool postsName() const override { return false; }
};
