#pragma once

#include "qxform2.h"

// The single-line text input, with four kinds of mandatory check: not empty (0 and -1), an
// e-mail address (1), a number (2) and a minimum length (3).
class TEinzField : public TFormField
{
public:
    QString Vorgabewert;
    QString Groesse;
    QString maxLaenge;
    bool VorgabeLoeschen = false;
    int PflichtFeldTyp = 0;
    int MinPflichtLaenge = 0;

    QString GenCode(bool bCSS) const override;
    // Any kind outside -1 to 3 (only an edited file can hold one) gets the not-empty check.
    QString GenScript() const override;
    QString GenSetCookieValues() const override;
    QString GenSetCookie() const override;
    void SetXMLNode(velmora::XmlElement &itemNode) const override;
    void GetXMLNode(const velmora::XmlElement &itemNode) override;
    QString typ() const override;
    std::unique_ptr<TFormField> clone() const override;
};

namespace velmora {

// The row of a one-line input of the given type up to and including the field's
// BeschriftungNach; the caller adds what ends the row.
QString lineInputRow(const TFormField &field, const QString &type, const QString &value, const QString &size,
                     const QString &maxLength, bool bCSS, bool clearOnFocus);

} // namespace velmora
