#pragma once

#include "page/PageText.h"
#include "platform/Errors.h"
#include "project/ExtSettings.h"

#include <QString>
#include <QStringList>

class TFieldList;
class TFormField;
class TMainSettings;

namespace velmora {
class PageControls;
// A page that would grow beyond TCodeExport::kMaxPageLength; the message says so and names the
// placeholder that the project's texts repeat, or the length that its texts would give.
class PageTooLargeError : public Error
{
public:
    using Error::Error;
};
// A page whose form would send a visitor's value under a name the page sends its own value
// under; the message names the fields.
class PageNameError : public Error
{
public:
    using Error::Error;
};
} // namespace velmora

// The base of the page generator: fills every placeholder of a page template that does not
// depend on the kind of output (style sheet, scripts, cookie code, form id, mail settings,
// buttons, calendar). One object serves one run over one project.
class TCodeExport
{
public:
    TCodeExport(const TMainSettings &settings, const TExtSettings &extSettings, const TFieldList &fields);
    TCodeExport(const TCodeExport &) = delete;
    TCodeExport &operator=(const TCodeExport &) = delete;

    // The calendar rules from "cal/cal.css"; also used by the calendar dialog's preview.
    static QString GenerateCalendarCSS(const TCalendarDesign &calDesign);

    // The pieces of a run, open for tests. page: what the page being made gave its controls (an
    // empty one for none).
    QString GenerateStyleSheet() const;
    QString GenerateJavaScriptForTextFields(const velmora::PageControls &page) const;
    QString GenerateSetCookieValues(const velmora::PageControls &page) const;
    QString GenerateSetCookies(const velmora::PageControls &page) const;
    QString InsertJSCalendar(const QString &page) const;
    QString InsertJSCaptchaRefresh(const QString &page) const;
    QString GetCaptchaPictureLink() const;
    const QString &formID() const { return strFormID; }

    // A new form id: a whole number from 0 to 9999999 in decimal.
    static QString GenerateFormID();
    // Every UTF-16 unit XORed with the key 0xC9; a unit above U+00FF is first replaced by "?"
    // so that the form-mailer, which reverses it byte by byte, decodes "?" rather than another
    // character.
    static QString CryptXOR(const QString &text);
    // One byte per UTF-16 unit ("?" for a unit above U+00FF), Base64 in one line.
    static QString base64(const QString &text);
    // CryptXOR, then Base64: how recipients, mail text and the captcha flag travel.
    static QString obscured(const QString &text);
    // The text without the section from "<!-- N_BEGIN -->" through "<!-- N_END -->", when
    // both markers are there and in that order.
    static QString RemovePart(const QString &sectionName, const QString &text);
    // The script expression of formatDate() for a date-format index; unknown indexes give 0.
    static QString dateFormatExpression(int dateFormat);
    // The table width for the table's style: a bare number gets "px".
    static QString tableWidth(const QString &width);

    // The longest page a run makes, in characters: far more than any form needs, and far less
    // than what a few copies of a placeholder in a project's text can make of a page.
    static constexpr qsizetype kMaxPageLength = 64 * 1024 * 1024;
    // Replaces every occurrence of placeholder in page by value. Throws
    // velmora::PageTooLargeError, and replaces nothing, when the page would grow beyond
    // kMaxPageLength.
    static void replacePlaceholder(velmora::PageText &page, const QString &placeholder, const QString &value);

protected:
    ~TCodeExport() = default;
    // The named template with the common placeholders filled, as pieces for the steps that follow.
    velmora::PageText fillCommonPlaceholders(const QString &templateName, const velmora::PageControls &controls);
    void insertJSCalendar(velmora::PageText &page) const;
    void insertJSCaptchaRefresh(velmora::PageText &page) const;
    static void removePart(const QString &sectionName, velmora::PageText &page);

    QString buttonRules() const;
    QString fieldRules() const;

    const TMainSettings &m_settings;
    const TExtSettings &m_extSettings;
    const TFieldList &m_fields;
    QString strFormID;
};

// The form-mailer address without the script's file name "formmail.php".
QString GetFormmailerBaseUrl(const QString &url);

namespace velmora {
// The language keys of the calendar script's texts, each standing in "cal/cal.js" as {#key#}:
// the months, the weekdays and the names of the pop-up's controls.
const QStringList &calendarTextKeys();
} // namespace velmora

// The HTML page generator: the common placeholders of TCodeExport, then the field rows, the
// validation function chkFormular(), the captcha row, the form-mailer address and the error
// pages.
class TGenHTML : public TCodeExport
{
public:
    using TCodeExport::TCodeExport;

    // The page from "template.htm". All language texts of one page come from one snapshot.
    // Throws velmora::PageNameError when a field bears a name the page posts itself.
    QString GenCode();

    // The pieces of a run, open for tests.
    QString GenerateFieldRows(const velmora::PageControls &page) const;
    QString GenerateValidationScript(const velmora::PageControls &page) const;
    QString GenerateErrorPages() const;

protected:
    // The captcha row of the form.
    QString GenerateCaptchaCode();
    // The named template with every placeholder filled, for the page whose controls are controls.
    // Throws velmora::IoError when a template cannot be read.
    QString GenCodeFromTemplate(const QString &templateName, const velmora::PageControls &controls);
};
