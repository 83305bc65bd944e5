#pragma once

#include "platform/Errors.h"
#include "platform/XmlElement.h"

#include <QString>

#include <memory>
#include <vector>

namespace velmora {

class PageControls;
class PageParts;

// A required element of a field node that is missing or does not convert.
class FieldReadError : public Error
{
public:
    using Error::Error;
};

// The error colour the server-script checks use, read at each use from the text the owner of the
// open project registers (see setFieldProjectSettings). Without any the colour is empty.
void setFieldErrorColourSource(const QString *colour);
QString fieldErrorColour();

} // namespace velmora

// The base of every element of a form: its row in the page, its check inside chkFormular(),
// its cookie code and its node in a project or template file. What a field writes into a page
// depends on the page: the PageControls the generator made for it, handed to the field's code
// (an empty PageControls stands for no page).
class TFormField
{
public:
    TFormField() = default;
    virtual ~TFormField() = default;
    TFormField(const TFormField &) = default;
    TFormField &operator=(const TFormField &) = default;

    QString Name;
    QString Beschriftung;
    QString BeschriftungNach;
    bool Pflicht = false;
    QString Meldung;
    bool Cookie = false;

    // The table row; bCSS puts class="field" on the control.
    virtual QString GenCode(bool bCSS, const velmora::PageControls &page) const = 0;
    // Statements for the body of chkFormular().
    virtual QString GenScript(const velmora::PageControls &page) const = 0;
    // Code that restores the remembered value, and code that stores it.
    virtual QString GenSetCookieValues(const velmora::PageControls &) const { return {}; }
    virtual QString GenSetCookie(const velmora::PageControls &) const { return {}; }
    // A script the page runs once it is loaded, for the field's control (a text area's limit);
    // none for most kinds.
    virtual QString GenScriptLength(const velmora::PageControls &) const { return {}; }
    // The form served by a PHP script: the row that prints the visitor's values and the
    // field's error text, the statements that take the posted values into the variables the
    // row prints, and the statements that check them and set the error text. That form is no
    // page of the generator: its controls are reached by name.
    virtual QString GenCodePHP(bool bCSS) const = 0;
    virtual QString GenFormVarPHP() const = 0;
    virtual QString GenFormCheckPHP() const = 0;

    // Appends the field's children to itemNode, "typ" first.
    virtual void SetXMLNode(velmora::XmlElement &itemNode) const = 0;
    // Reads the field's values from the direct children of itemNode. Throws
    // velmora::FieldReadError for a missing or unconvertible required element; the values read
    // before it keep their new values.
    virtual void GetXMLNode(const velmora::XmlElement &itemNode) = 0;

    // The class name, written as "typ".
    virtual QString typ() const = 0;
    virtual std::unique_ptr<TFormField> clone() const = 0;

    // What each kind states of its part in a page; the base gives the common answer, a kind
    // overrides where it differs.
    // What the field puts into a page: its control, reached by its Name, its caption cell and,
    // with Cookie, the value it keeps under its Name.
    virtual void addToPage(velmora::PageParts &parts) const;
    // Whether the page's cookie code holds the field's: with Cookie.
    virtual bool keepsCookie() const { return Cookie; }
    // Whether chkFormular() holds the field's check: a mandatory field's.
    virtual bool isChecked() const { return Pflicht; }
    // Whether the form posts a value under the field's own Name.
    virtual bool postsName() const { return true; }
    // The name the page posts the field's counter box under, when it shows one; otherwise empty.
    virtual QString postedCounterName() const { return {}; }
    // The fields the field holds, each posted under a name of its own; none.
    virtual std::vector<const TFormField *> items() const { return {}; }
    // The same, to be renamed.
    virtual std::vector<TFormField *> itemsToRename() { return {}; }

    // Starts the error text of a mandatory field empty; no line end. bCSS plays no part.
    QString GenErrorVarPHP(bool bCSS) const;

    // The start of every row: the caption cell and the opening of the control cell.
    QString rowHead(const velmora::PageControls &page) const;
    // The id the page gave the caption cell, or an empty text.
    QString captionId(const velmora::PageControls &page) const;
    // ` aria-labelledby` naming the control by the caption cell (in a page), and
    // ` aria-required="true"` for a mandatory field: the page's own check still speaks, where
    // `required` would let the browser's own check and message stand in for it.
    QString accessibleAttributes(const velmora::PageControls &page) const;
    // A group of controls named by the caption, with role as its role: the opening tag, or
    // nothing outside a page; groupEnd() closes it.
    QString groupStart(const QString &role, bool required, const velmora::PageControls &page) const;
    QString groupEnd(const velmora::PageControls &page) const;
    // The end of every row: "</td></tr>" and CR LF.
    static QString rowEnd();
    // ` class="field"` when bCSS is set, else nothing.
    static QString cssClass(bool bCSS);
    // The handler that empties a control on focus while it still holds its default value, so
    // that what the visitor typed survives a second visit of the control.
    static QString clearOnFocus();

    // How scripts reach the control: scriptControl() in the form the expression form stands for,
    // or, in a page that gave the control an id, that element.
    QString controlRef(const velmora::PageControls &page, const QString &form = QStringLiteral("document.QXFORM")) const;
    // The id the page gave the control, or an empty text.
    QString controlId(const velmora::PageControls &page) const;
    // ` id="..."` with that id for the control's tag, or nothing.
    QString idAttribute(const velmora::PageControls &page) const;
    // The part of script identifiers and element ids named after the field: the scriptName() of
    // the Name, or the control's id when it has one, so that two fields of one name keep theirs
    // apart.
    QString scriptId(const velmora::PageControls &page) const;
    // ` name="..."` with the Name, or nothing for an empty Name: a name attribute holds one.
    QString nameAttribute() const;
    // The alert text of the check: Meldung, or the language text keyBefore, a blank, the
    // caption, a blank and the language text keyAfter (nothing for an empty key); escaped for a
    // double-quoted script string.
    QString alertText(const QString &keyBefore, const QString &keyAfter) const;
    // The unescaped text behind alertText().
    QString message(const QString &keyBefore, const QString &keyAfter) const;
    // The statement alert("...") with alertText(keyBefore, keyAfter), and CR LF.
    QString alertLine(const QString &keyBefore, const QString &keyAfter) const;
    // The check of the text fields: testLine (an "if" that opens a brace), the alert with the
    // "txtCalender3"/"txtCalender4" text, the focus, "return false;" and the closing brace.
    QString valueCheck(const QString &testLine, const velmora::PageControls &page) const;
    // valueCheck() with the test that the value is empty or only blanks and line breaks.
    QString notEmptyCheck(const velmora::PageControls &page) const;

    // Server-script pieces. The error line sets $err and the Name to the error colour's span
    // around escapedMessage (already escaped for a double-quoted PHP string); ending closes the
    // span and the statement.
    QString errorLinePHP(const QString &indent, const QString &escapedMessage,
                         const QString &ending = QStringLiteral("</span>\";")) const;
    // The language text of key followed by one blank, for a caption to follow: the texts that end
    // in a blank of their own ("txtDropDown0", "txtCheckbox0") would otherwise give two.
    static QString textBeforeCaption(const QString &key);
    // The message of the check boxes and the radio buttons, escaped: Meldung, or the language
    // text "txtCheckbox0", a blank, the caption and "!".
    QString tickMessagePHP() const;
    // What the row prints where the check failed: "<?php echo $err" and the Name.
    QString errorEchoPHP() const;
    // The visitor's value printed into a text control, as HTML text.
    QString valueEchoPHP() const;
    // The posted value of the control: $_POST["Name"].
    QString postedPHP() const;
    // testLine (none when empty), open, the error line, failIndent with $bFormOK = false and
    // close; every line but an empty testLine ends with CR LF.
    static QString failBlockPHP(const QString &testLine, const QString &open, const QString &errorLine,
                                const QString &failIndent, const QString &close);

    // Cookie code. Every block ends with an empty line.
    // The script variable that carries the cookie text: "cookie_" and the cookieName().
    QString cookieVariable(const velmora::PageControls &page) const;
    // The cookie's name: the scriptName() of the Name, or the name the page gave a further field
    // of that name.
    QString cookieName(const velmora::PageControls &page) const;
    // GetCookie("cookieName()"): the stored text, empty when there is no cookie.
    QString cookieGet(const velmora::PageControls &page) const;
    // Sets target from the cookie, only when a value is stored: without the guard a first
    // visit would overwrite the default values with empty texts. An empty stored value
    // therefore leaves the default standing.
    QString cookieRestore(const QString &target, const velmora::PageControls &page) const;
    // Builds cookieName() and "=" followed by expression in the cookie variable and stores it.
    QString cookieStore(const QString &expression, const velmora::PageControls &page) const;
    // The statement that stores the cookie variable through the page's qxCookie(), which keeps
    // the cookie to this page.
    QString cookieAssignment(const velmora::PageControls &page) const;
    // cookieRestore() and cookieStore() for a control whose text is its value, kept in the
    // script's escape encoding.
    QString valueCookieRestore(const velmora::PageControls &page) const;
    QString valueCookieStore(const velmora::PageControls &page) const;

    // typ, name, beschriftung and beschriftungnach: the start of most nodes.
    void writeNodeHead(velmora::XmlElement &node) const;
    // name and beschriftung (required), then beschriftungnach (optional).
    void readNodeHead(const velmora::XmlElement &node);

    // Node helpers: booleans are written "-1"/"0", integers in decimal, and read back through
    // velmora::textToBool() and velmora::textToInt().
    static void writeString(velmora::XmlElement &node, const QString &name, const QString &value);
    static void writeBool(velmora::XmlElement &node, const QString &name, bool value);
    static void writeInt(velmora::XmlElement &node, const QString &name, int value);
    // Required elements throw FieldReadError when missing or unconvertible.
    static QString readString(const velmora::XmlElement &node, const QString &name);
    static bool readBool(const velmora::XmlElement &node, const QString &name);
    static int readInt(const velmora::XmlElement &node, const QString &name);
    // Optional elements give the default (empty, false, 0) when missing or unconvertible.
    static QString readOptionalString(const velmora::XmlElement &node, const QString &name);
    static bool readOptionalBool(const velmora::XmlElement &node, const QString &name);
    static int readOptionalInt(const velmora::XmlElement &node, const QString &name);
};
