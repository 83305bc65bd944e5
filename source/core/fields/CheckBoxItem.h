#pragma once

#include "fields/CheckBoxField.h"

// An item of a check-box list: the box with its caption on a line of its own, no row.
// Check, cookie code and node are those of the check box.
class TCheckBoxFieldSimple : public TCheckBoxField
{
public:
    QString GenCode(bool bCSS, const velmora::PageControls &page) const override;
    QString GenCodePHP(bool bCSS) const override;
    std::unique_ptr<TFormField> clone() const override { return std::make_unique<TCheckBoxFieldSimple>(*this); }
};
