#pragma once

#include "qxform2.h"

// A row of text between the inputs (a heading, a hint): Beschriftung spanning both columns.
class TZwField : public TFormField
{
public:
    QString GenCode(bool bCSS) const override;
    QString GenScript() const override;
    void SetXMLNode(velmora::XmlElement &itemNode) const override;
    void GetXMLNode(const velmora::XmlElement &itemNode) override;
    QString typ() const override;
    std::unique_ptr<TFormField> clone() const override;
};
