#pragma once

#include "qxform2.h"

// The file-upload input. It has no cookie code: a browser cannot preset a file.
class TFileField : public TFormField
{
public:
    QString Vorgabewert;
    QString Groesse;

    QString GenCode(bool bCSS) const override;
    QString GenScript() const override;
    void SetXMLNode(velmora::XmlElement &itemNode) const override;
    void GetXMLNode(const velmora::XmlElement &itemNode) override;
    QString typ() const override;
    std::unique_ptr<TFormField> clone() const override;
};
