#pragma once

#include "fields/FormField.h"

// The multi-line text input, a text area. With a maximum length a small script per field
// limits the text while the visitor types and can count down the characters left.
class TMehrzField : public TFormField
{
public:
    QString Vorgabewert;
    QString Hoehe;
    QString Breite;
    QString maxLaenge;
    bool VorgabeLoeschen = false;
    bool zeichenAnzeige = false;
    QString zeichenAnzeigeText;

    QString GenCode(bool bCSS) const override;
    QString GenScript() const override;
    // The limiter script zaehle_<scriptId>; empty unless maxLaenge is a whole number.
    QString GenScriptLength() const;
    // The name of the counter box: "anzeige_" and the Name.
    QString counterName() const;
    QString GenSetCookieValues() const override;
    QString GenSetCookie() const override;
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override;
    QString GenFormCheckPHP() const override;
    void SetXMLNode(velmora::XmlElement &itemNode) const override;
    void GetXMLNode(const velmora::XmlElement &itemNode) override;
    QString typ() const override;
    std::unique_ptr<TFormField> clone() const override;

private:
    // The row with content between the text area's tags and afterCounter after the counter box.
    QString row(bool bCSS, const QString &content, const QString &afterCounter) const;
    // The limit in decimal, or an empty text when maxLaenge is no whole number (blanks around it
    // allowed).
    QString limit() const;
    // The id PageControls gave the counter box, or an empty text.
    QString counterControlId() const;
};
