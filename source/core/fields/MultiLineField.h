#pragma once

#include "fields/FormField.h"

// The multi-line text input, a text area. With a maximum length the text area carries it, and a
// small script per field holds the text to it whatever puts the text in and can count down the
// characters left.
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

    QString GenCode(bool bCSS, const velmora::PageControls &page) const override;
    QString GenScript(const velmora::PageControls &page) const override;
    // The limiter script, which hands the text area, its counter box and the limit to the page's
    // qxLimit() once the page is loaded; empty unless maxLaenge is a whole number.
    QString GenScriptLength(const velmora::PageControls &page) const override;
    // The name of the counter box: "anzeige_" and the Name.
    QString counterName() const;
    // With the counter shown, its box is a control of its own, and the text after it a caption.
    void addToPage(velmora::PageParts &parts) const override;
    QString postedCounterName() const override;
    QString GenSetCookieValues(const velmora::PageControls &page) const override;
    QString GenSetCookie(const velmora::PageControls &page) const override;
    QString GenCodePHP(bool bCSS) const override;
    QString GenFormVarPHP() const override;
    QString GenFormCheckPHP() const override;
    void SetXMLNode(velmora::XmlElement &itemNode) const override;
    void GetXMLNode(const velmora::XmlElement &itemNode) override;
    QString typ() const override;
    std::unique_ptr<TFormField> clone() const override;

private:
    // The row with content between the text area's tags and afterCounter after the counter box.
    QString row(bool bCSS, const QString &content, const QString &afterCounter, const velmora::PageControls &page) const;
    // The limit in decimal, or an empty text when maxLaenge is no whole number (blanks around it
    // allowed).
    QString limit() const;
};
