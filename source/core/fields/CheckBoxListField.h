#pragma once

#include "fields/CheckBoxItem.h"

#include <vector>

// Check boxes under one caption in one row; each item is a box of its own. When the list is
// mandatory, at least one box must be ticked. The list owns its items; a copy copies them.
class TCheckBoxList : public TFormField
{
public:
    TCheckBoxList() = default;
    TCheckBoxList(const TCheckBoxList &other);
    TCheckBoxList &operator=(const TCheckBoxList &other);

    std::vector<std::unique_ptr<TCheckBoxFieldSimple>> ListCheckboxes;

    QString GenCode(bool bCSS, const velmora::PageControls &page) const override;
    QString GenScript(const velmora::PageControls &page) const override;
    QString GenSetCookieValues(const velmora::PageControls &page) const override;
    QString GenSetCookie(const velmora::PageControls &page) const override;
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override;
    QString GenFormCheckPHP() const override;
    // The error texts of the items start empty; the list's own is not among them.
    QString GenErrorVarPHP(bool bCSS) const;
    void SetXMLNode(velmora::XmlElement &itemNode) const override;
    // Appends the stored items; items of another typ are skipped.
    void GetXMLNode(const velmora::XmlElement &itemNode) override;
    QString typ() const override { return QStringLiteral("TCheckBoxList"); }
    std::unique_ptr<TFormField> clone() const override { return std::make_unique<TCheckBoxList>(*this); }

    // The boxes are the list's controls and keep their own cookies; the list posts nothing under
    // its own name. Its part of chkFormular() always stands, for the boxes' checks.
    void addToPage(velmora::PageParts &parts) const override;
    bool keepsCookie() const override { return true; }
    bool isChecked() const override { return true; }
    bool postsName() const override { return false; }
    std::vector<const TFormField *> items() const override;
    std::vector<TFormField *> itemsToRename() override;
};
