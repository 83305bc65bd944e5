#pragma once

#include "fields/FormField.h"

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

    QString GenCode(bool bCSS, const velmora::PageControls &page) const override;
    // Any kind outside -1 to 3 (only an edited file can hold one) gets the not-empty check.
    QString GenScript(const velmora::PageControls &page) const override;
    QString GenSetCookieValues(const velmora::PageControls &page) const override;
    QString GenSetCookie(const velmora::PageControls &page) const override;
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override;
    // The check of the kind PflichtFeldTyp; a kind outside -1 to 3 has no test and always fails.
    QString GenFormCheckPHP() const override;
    void SetXMLNode(velmora::XmlElement &itemNode) const override;
    void GetXMLNode(const velmora::XmlElement &itemNode) override;
    QString typ() const override;
    std::unique_ptr<TFormField> clone() const override;

private:
    // The attributes a phone's keyboard goes by, for a mandatory field of the e-mail or number
    // check; an empty text otherwise.
    QString inputHints() const;
};

namespace velmora {

// The row of a one-line input of the given type up to and including the field's
// BeschriftungNach; the caller adds what ends the row. valueMarkup stands in the value attribute
// as it is: the caller escapes a field's value, the server-script row puts its echo there. hints
// are further attributes, each with its leading blank.
QString lineInputRow(const TFormField &field, const QString &type, const QString &valueMarkup, const QString &size,
                     const QString &maxLength, bool bCSS, bool clearOnFocus, const PageControls &page,
                     const QString &hints = QString());

// lineInputRow() for the server-script form: the printed value, then the error echo when the
// field is mandatory; the caller adds what ends the row.
QString lineInputRowPHP(const TFormField &field, const QString &type, const QString &size, const QString &maxLength,
                        bool bCSS, bool clearOnFocus, const QString &hints = QString());
// The statement that takes the posted value into $var, or the default value.
QString textVarPHP(const TFormField &field, const QString &defaultValue);
// The check block of the text fields with testLine, the text fields' message and an empty
// line after it.
QString textCheckPHP(const TFormField &field, const QString &testLine);
// The posted value without the blanks around it that the page's trim() drops; an empty text when
// nothing was posted.
QString trimmedPHP(const TFormField &field);
// textCheckPHP() with the test that the posted value is empty or only blanks.
QString textNotEmptyCheckPHP(const TFormField &field);

// The node values of a one-line input, shared by the single-line and the password field. The
// writer puts maxLaenge before pflicht, the reader takes pflicht first; vorgabeloeschen is
// optional.
template <class Field>
void writeLineInputNode(XmlElement &node, const Field &field)
{
    TFormField::writeString(node, QStringLiteral("vorgabewert"), field.Vorgabewert);
    TFormField::writeString(node, QStringLiteral("groesse"), field.Groesse);
    TFormField::writeString(node, QStringLiteral("maxLaenge"), field.maxLaenge);
    TFormField::writeBool(node, QStringLiteral("pflicht"), field.Pflicht);
    TFormField::writeString(node, QStringLiteral("meldung"), field.Meldung);
    TFormField::writeBool(node, QStringLiteral("vorgabeloeschen"), field.VorgabeLoeschen);
}

template <class Field>
void readLineInputNode(const XmlElement &node, Field &field)
{
    field.Vorgabewert = TFormField::readString(node, QStringLiteral("vorgabewert"));
    field.Groesse = TFormField::readString(node, QStringLiteral("groesse"));
    field.Pflicht = TFormField::readBool(node, QStringLiteral("pflicht"));
    field.maxLaenge = TFormField::readString(node, QStringLiteral("maxLaenge"));
    field.Meldung = TFormField::readString(node, QStringLiteral("meldung"));
    field.VorgabeLoeschen = TFormField::readOptionalBool(node, QStringLiteral("vorgabeloeschen"));
}

} // namespace velmora
