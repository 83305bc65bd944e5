/*
 * Fills a page template from a project's settings and fields to make the form's HTML page.
 * TGenHTML::GenCode() rejects fields whose names clash with the page's own names, gathers each
 * field's parts into PageControls and passes them to GenCodeFromTemplate(). That method first lets
 * fillCommonPlaceholders() fill the placeholders that do not depend on the output, then adds the
 * field rows, the validation script, the captcha row, the form-mailer address and the error pages.
 * The page stays a velmora::PageText until the very end, and every replacement goes through
 * replacePlaceholder()'s length bound. strFormID is shared state: it is set during
 * fillCommonPlaceholders(), and GetCaptchaPictureLink() reads it, so every captcha step must come
 * after that point.
 */
#include "page/PageGenerator.h"

#include "fields/FieldList.h"
#include "fields/PageControls.h"
#include "fields/PageEscapes.h"
#include "fields/PostedNames.h"
#include "platform/CurrentLanguage.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "platform/TextPasses.h"
#include "project/MainSettings.h"

#include <QByteArray>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

using velmora::CRLF;

namespace {

// The form the page writes its yes/no settings in: "-1" for true, "0" for false.
QString flagText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QByteArray latin1Bytes(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        bytes[i] = unit > 0xFF ? '?' : char(unit);
    }
    return bytes;
}

} // namespace

TCodeExport::TCodeExport(const TMainSettings &settings, const TExtSettings &extSettings, const TFieldList &fields)
    : m_settings(settings)
    , m_extSettings(extSettings)
    , m_fields(fields)
{
}

// bounded() excludes its bound, so the id has at most seven digits and no leading zeros.
QString TCodeExport::GenerateFormID()
{
    // The global generator is seeded once per run of the program, so two pages generated in
    // the same instant still get ids of their own.
    return QString::number(QRandomGenerator::global()->bounded(10000000));
}

// Every result unit stays at or below 0xFF, so the base64() step in obscured() drops nothing; for
// example "A" (0x41) becomes 0x88.
QString TCodeExport::CryptXOR(const QString &text)
{
    QString result(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        result[i] = QChar(char16_t((unit > 0xFF ? u'?' : unit) ^ 0xC9));
    }
    return result;
}

QString TCodeExport::base64(const QString &text)
{
    // toBase64() with no options writes one line, and its output is plain ASCII, so fromLatin1
    // loses nothing.
    return QString::fromLatin1(latin1Bytes(text).toBase64());
}

QString TCodeExport::obscured(const QString &text)
{
    return base64(CryptXOR(text));
}

QString TCodeExport::RemovePart(const QString &sectionName, const QString &text)
{
    velmora::PageText page(text);
    removePart(sectionName, page);
    return page.toString();
}

// Only the first begin marker and the first end marker count, and the removal runs through the end
// marker: with the begin at 10 and the 22-unit "<!-- FORMTITLE_END -->" at 50, 62 units go.
void TCodeExport::removePart(const QString &sectionName, velmora::PageText &page)
{
    const QString begin = QStringLiteral("<!-- ") + sectionName + QStringLiteral("_BEGIN -->");
    const QString end = QStringLiteral("<!-- ") + sectionName + QStringLiteral("_END -->");
    const qsizetype from = page.indexOf(begin);
    const qsizetype to = page.indexOf(end);
    // A missing marker, or an end that comes before the begin, leaves the page unchanged.
    if (from < 0 || to < 0 || from > to)
        return;
    page.remove(from, to + end.size() - from);
}

// The cases yield script code for cal.js, not text, so they go in unescaped; 0 and every unknown
// index share the dotted day.month.year form.
QString TCodeExport::dateFormatExpression(int dateFormat)
{
    switch (dateFormat) {
    case 1: return QStringLiteral("day + \"-\" + month + \"-\" + year");
    case 2: return QStringLiteral("month + \"/\" + day + \"/\" + year");
    case 3: return QStringLiteral("day + \"/\" + month + \"/\" + year");
    case 4: return QStringLiteral("year + \"-\" + month + \"-\" + day");
    default: return QStringLiteral("day + \".\" + month + \".\" + year");
    }
}

void TCodeExport::replacePlaceholder(velmora::PageText &page, const QString &placeholder, const QString &value)
{
    const std::vector<qsizetype> positions = page.occurrences(placeholder);
    if (positions.empty())
        return;
    // Computed in 64 bits so that many copies of a long value cannot overflow; a value shorter
    // than the placeholder only shrinks the page.
    const qint64 length = qint64(page.size()) + qint64(positions.size()) * (qint64(value.size()) - qint64(placeholder.size()));
    // One copy already passing the bound: the texts are that long, whatever holds a placeholder.
    if (length > kMaxPageLength && qint64(page.size()) + qint64(value.size()) - qint64(placeholder.size()) > kMaxPageLength)
        throw velmora::PageTooLargeError(velmora::ownMessage(
            QStringLiteral("txtPageTextsTooLong"),
            "The page was not generated: the project's texts and fields would make it %1 characters long, and a page may have at most %2.",
            {QString::number(length), QString::number(kMaxPageLength)}));
    // Example: a 1000-unit page, a 15-unit placeholder found twice and a 40,000,000-unit value.
    // One copy gives 40,000,985, under the bound of 67,108,864, but two give 80,000,970, so this
    // message names the placeholder. Both throws come before replaceAt(), so the page keeps its
    // pieces.
    if (length > kMaxPageLength)
        throw velmora::PageTooLargeError(velmora::ownMessage(
            QStringLiteral("txtPageTooLarge"),
            "The page would hold more than %1 characters and was not generated: a text of the project holds \"%2\" too often.",
            {QLocale(velmora::languageCode(velmora::currentLanguage())).toString(kMaxPageLength), placeholder}));
    page.replaceAt(positions, placeholder.size(), value);
}

QString TCodeExport::GenerateCalendarCSS(const TCalendarDesign &calDesign)
{
    using velmora::cssValue;
    // Every occurrence of each {#name#} in the loaded template takes that design value through
    // cssValue().
    QString css = TQXPlatform::OpenTextFileFromAppPath(QStringLiteral("cal/cal.css"));
    css.replace(QStringLiteral("{#cboFont#}"), cssValue(calDesign.cboFont));
    css.replace(QStringLiteral("{#edtFontSize#}"), cssValue(calDesign.edtFontSize));
    css.replace(QStringLiteral("{#edtTextColorHeader#}"), cssValue(calDesign.edtTextColorHeader));
    css.replace(QStringLiteral("{#edtBGColorHeader#}"), cssValue(calDesign.edtBGColorHeader));
    css.replace(QStringLiteral("{#edtTextColor#}"), cssValue(calDesign.edtTextColor));
    css.replace(QStringLiteral("{#edtBGColorDay#}"), cssValue(calDesign.edtBGColorDay));
    css.replace(QStringLiteral("{#edtBGColorCal#}"), cssValue(calDesign.edtBGColorCal));
    css.replace(QStringLiteral("{#edtBorderSize#}"), cssValue(calDesign.edtBorderSize));
    css.replace(QStringLiteral("{#edtBorderType#}"), cssValue(calDesign.edtBorderType));
    css.replace(QStringLiteral("{#edtBorderColor#}"), cssValue(calDesign.edtBorderColor));
    return css;
}

QString TCodeExport::tableWidth(const QString &width)
{
    // The width stands in a style, where a number without a unit is ignored.
    static const QRegularExpression number(QRegularExpression::anchoredPattern(QStringLiteral("(?:[0-9]*\\.)?[0-9]+")));
    // Only a plain decimal number matches: " 80 " gives "80px" and ".5" gives ".5px", while "80%"
    // or "5." come back exactly as given, blanks included.
    const QString trimmed = width.trimmed();
    return number.match(trimmed).hasMatch() ? trimmed + QStringLiteral("px") : width;
}

// Has no style element of its own; GenerateStyleSheet() places it inside its style element when
// the standard button is off. The border-width joins two settings into one value before
// cssValue().
QString TCodeExport::buttonRules() const
{
    using velmora::cssValue;
    const TMainSettings &s = m_settings;
    return QStringLiteral("input.button {background-color: #") + cssValue(s.edtHintergrundButton) + QStringLiteral(";")
           + QStringLiteral("border-color: #") + cssValue(s.edtFarbeButton) + QStringLiteral(";") + CRLF
           + QStringLiteral("border-style:") + cssValue(s.cboRahmenButton) + QStringLiteral(";") + CRLF
           + QStringLiteral("border-width:") + cssValue(s.edtStaerkeButton + s.cboStaerkeRahmen) + QStringLiteral(";") + CRLF
           + QStringLiteral("color: #") + cssValue(s.edtFarbeButton) + QStringLiteral(";}") + CRLF;
}

// The rules for class "field", added only when the standard field look is off; the border-width
// and the font size each join two settings into one value before cssValue().
QString TCodeExport::fieldRules() const
{
    using velmora::cssValue;
    const TMainSettings &s = m_settings;
    return QStringLiteral(".field {background-color: #") + cssValue(s.edtHGFormField) + QStringLiteral(";") + CRLF
           + QStringLiteral("border-color: #") + cssValue(s.edtColorFormField) + QStringLiteral(";") + CRLF
           + QStringLiteral("border-style:") + cssValue(s.edtRahmenFormField) + QStringLiteral(";") + CRLF
           + QStringLiteral("border-width:") + cssValue(s.edtStaerkeFormField + s.cboRahmenFormField) + QStringLiteral(";") + CRLF
           + QStringLiteral("font-Family:") + cssValue(s.cboFontFormField) + QStringLiteral(";") + CRLF
           + QStringLiteral("font-Size:") + cssValue(s.edtSizeFormField + s.cboSchriftFormEinheit) + QStringLiteral(";") + CRLF
           + QStringLiteral("color: #") + cssValue(s.edtFontColorFormField) + QStringLiteral(";") + CRLF
           + QStringLiteral("}") + CRLF;
}

QString TCodeExport::GenerateStyleSheet() const
{
    using velmora::cssValue;
    const TMainSettings &s = m_settings;
    // No value may close the style element: every one passes cssValue(), the picture's address
    // stands in a quoted string, where a blank or a parenthesis is part of the address.
    QString css = QStringLiteral("<style>") + CRLF + QStringLiteral("<!--") + CRLF;
    css += QStringLiteral("body { background-color:#") + cssValue(s.edtHGColor) + QStringLiteral("; ");
    if (!s.edtBGPicture.isEmpty())
        css += QStringLiteral("background-image:url(\"") + velmora::cssStringBody(s.edtBGPicture) + QStringLiteral("\"); }");
    else
        css += QStringLiteral(" }");
    css += CRLF;
    css += QStringLiteral("h1 { color:#") + cssValue(s.edtHeaderColor) + QStringLiteral("; font-family:")
           + cssValue(s.cboFontHeader) + QStringLiteral("; font-size:") + cssValue(s.edtSizeHeader) + QStringLiteral("pt; }")
           + CRLF;
    const QString textRule = QStringLiteral(" { color:#") + cssValue(s.edtTextColor) + QStringLiteral("; font-family:")
                             + cssValue(s.cboFontForm) + QStringLiteral("; font-size:") + cssValue(s.edtSizeForm)
                             + QStringLiteral("pt; }") + CRLF;
    // p, li, TD and div.qxtextende all share the one rule text built above.
    css += QStringLiteral("p,li") + textRule;
    css += QStringLiteral("TD  ") + textRule;
    // The closing text stands below the table, in the form's font all the same.
    css += QStringLiteral("div.qxtextende") + textRule;
    css += QStringLiteral("td.my { background-color:#") + cssValue(s.edtTabColor) + QStringLiteral("}") + CRLF;
    // Button and field rules follow only for a non-standard look, and calendar rules only when a
    // field is a calendar; all of them stay inside the style element's one HTML comment.
    if (!s.cboStandardButton)
        css += buttonRules();
    if (!s.cboStandardFeld)
        css += fieldRules();
    if (m_fields.ContainsCalendarField())
        css += GenerateCalendarCSS(m_extSettings.CalendarDesign);
    css += QStringLiteral("-->") + CRLF + QStringLiteral("</style>") + CRLF;
    return css;
}

QString TCodeExport::GenerateJavaScriptForTextFields(const velmora::PageControls &page) const
{
    QString scripts;
    // The scripts are joined in the field list's order, with no separator between them.
    for (const auto &field : m_fields)
        scripts += field->GenScriptLength(page);
    return scripts;
}

QString TCodeExport::GenerateSetCookieValues(const velmora::PageControls &page) const
{
    QString code;
    // Only fields that keep a cookie contribute, in list order; GenerateSetCookies() applies the
    // same filter, so both lists cover the same fields.
    for (const auto &field : m_fields)
        if (field->keepsCookie())
            code += field->GenSetCookieValues(page);
    return code;
}

QString TCodeExport::GenerateSetCookies(const velmora::PageControls &page) const
{
    QString code;
    for (const auto &field : m_fields)
        if (field->keepsCookie())
            code += field->GenSetCookie(page);
    return code;
}

QString TCodeExport::GetCaptchaPictureLink() const
{
    // An address that holds a query already gets the request's parameters added to it.
    const QString &address = m_settings.cboFormMailer;
    // strFormID is empty until fillCommonPlaceholders() has run. "&amp;" suits an HTML attribute:
    // "formmail.php" gives "formmail.php?action=captcha&amp;id=42", and "formmail.php?x=1" gives
    // "formmail.php?x=1&amp;action=captcha&amp;id=42".
    return address + (address.contains(u'?') ? QStringLiteral("&amp;") : QStringLiteral("?"))
           + QStringLiteral("action=captcha&amp;id=") + strFormID;
}

QString TCodeExport::InsertJSCalendar(const QString &page) const
{
    // Wraps the text in a PageText, inserts the calendar script and joins the text again, so it
    // throws whatever insertJSCalendar() throws.
    velmora::PageText pieces(page);
    insertJSCalendar(pieces);
    return pieces.toString();
}

void TCodeExport::insertJSCalendar(velmora::PageText &page) const
{
    QString script = TQXPlatform::OpenTextFileFromAppPath(QStringLiteral("cal/cal.js"));
    // The names and the address stand inside script strings.
    for (const QString &name : velmora::calendarTextKeys()) {
        script.replace(QStringLiteral("{#") + name + QStringLiteral("#}"), velmora::jsStringBody(velmora::languageText(name)));
    }
    script.replace(QStringLiteral("{#FORMMAILURL#}"), velmora::jsStringBody(GetFormmailerBaseUrl(m_settings.cboFormMailer)));
    // Inserted unescaped, because dateFormatExpression() returns script code and not the contents
    // of a string.
    script.replace(QStringLiteral("{#calDateFormat#}"), dateFormatExpression(m_extSettings.CalendarDesign.cboDateFormat));
    replacePlaceholder(page, QStringLiteral("<!-- JSCAL -->"), script);
}

QString TCodeExport::InsertJSCaptchaRefresh(const QString &page) const
{
    velmora::PageText pieces(page);
    insertJSCaptchaRefresh(pieces);
    return pieces.toString();
}

void TCodeExport::insertJSCaptchaRefresh(velmora::PageText &page) const
{
    QString script = TQXPlatform::OpenTextFileFromAppPath(QStringLiteral("captcha/captcha_refresh.js"));
    QString link = GetCaptchaPictureLink();
    // Inside a script the link is not HTML, so the "&amp;" that GetCaptchaPictureLink() writes
    // turns back into "&"; the link uses strFormID, which must already be set.
    link.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // The address stands inside a script string.
    script.replace(QStringLiteral("{#CAPTCHALINK#}"), velmora::jsStringBody(link));
    replacePlaceholder(page, QStringLiteral("<!-- JSCAPTCHAREFRESH -->"), script);
}

velmora::PageText TCodeExport::fillCommonPlaceholders(const QString &templateName, const velmora::PageControls &controls)
{
    using velmora::attributeValue;
    const TMainSettings &s = m_settings;
    const TExtSettings &ext = m_extSettings;
    // The page is kept in pieces until the last step: each step then moves no more than the
    // pieces around its placeholders.
    velmora::PageText page(TQXPlatform::OpenTextFileFromAppPath(templateName));
    // Every placeholder below goes through replacePlaceholder(), so any one of these steps may
    // throw PageTooLargeError and end the run.
    const auto put = [&page](const char *placeholder, const QString &value) {
        replacePlaceholder(page, QString::fromLatin1(placeholder), value);
    };
    // What the template places inside an attribute value gets its double quotes as &quot;, so
    // that the form-mailer receives the whole value, and its "<" as &lt;, so that it carries no
    // placeholder for a later step; page text (titles, introduction, closing text) stays as typed.
    const auto putAttribute = [&put](const char *placeholder, const QString &value) {
        put(placeholder, attributeValue(value));
    };
    // CRYPTMAIL below carries the same choice as "1" or "0".
    const auto recipient = [&s](const QString &address) { return s.cbCryptAddr ? obscured(address) : address; };

    // The page's own texts (its messages, the calendar's names) are in the program's language.
    put("<!-- LANG -->", velmora::languageCode(velmora::currentLanguage()));
    put("<!-- CSS -->", GenerateStyleSheet());
    put("<!-- JSCRIPT2 -->", GenerateJavaScriptForTextFields(controls));
    put("<!-- SETCOOKIEVALUES -->", GenerateSetCookieValues(controls));
    put("<!-- SETCOOKIES -->", GenerateSetCookies(controls));
    // Set before FORMID and before the captcha script, since both use it; each run makes a new id.
    strFormID = GenerateFormID();
    put("<!-- FORMID -->", strFormID);
    put("<!-- SETTINGS -->", obscured(s.chkCaptcha ? QStringLiteral("true") : QStringLiteral("false")));
    put("<!-- TITLE -->", s.edtTitel);
    // An empty title removes the section from FORMTITLE_BEGIN to FORMTITLE_END, provided the
    // template has both markers in that order.
    if (s.edtTitel.isEmpty())
        removePart(QStringLiteral("FORMTITLE"), page);
    // An empty target is no window name; "_self" is where the form goes without one.
    putAttribute("<!--TARGET-->", s.cboTarget.isEmpty() ? QStringLiteral("_self") : s.cboTarget);
    putAttribute("<!-- DANKE -->", s.edtDanke);
    putAttribute("<!-- SUBJECT -->", s.edtBetreff);
    put("<!-- COPYFIELDS -->", flagText(ext.kopie_absender));
    put("<!-- IP -->", flagText(ext.ip_informationen));
    put("<!-- HIDEEMPTYFIELDS -->", flagText(ext.hide_empty_fields));
    putAttribute("<!-- ENCODING -->", ext.encoding);
    put("<!-- CRYPTMAIL -->", s.cbCryptAddr ? QStringLiteral("1") : QStringLiteral("0"));
    putAttribute("<!-- ADMIN -->", recipient(s.edtEMail));
    putAttribute("<!-- ADMIN1 -->", recipient(s.edtEMail1));
    putAttribute("<!-- ADMIN2 -->", recipient(s.edtEMail2));
    // Each CR LF pair in the mail text becomes "#br#" before obscuring, so its line breaks travel
    // as that marker.
    put("<!-- EINLEITTEXT -->", obscured(velmora::replacedAll(s.memoMailtext, CRLF, u"#br#")));
    putAttribute("<!-- TYPEMAIL -->", s.cboMailFormatText());
    put("<!-- RETURNTOSENDER -->", QStringLiteral("<input type=\"hidden\" name=\"ReturnToSender\" value=\"")
                                       + flagText(s.chkAbsender) + QStringLiteral("\">") + CRLF);
    putAttribute("<!-- BEITE -->", tableWidth(s.edtTabWidth));
    // An index beyond the items (from an edited file, kept as it was read) takes the first one.
    const QStringList &alignments = TMainSettings::tabAlignmentItems();
    const bool alignmentNamed = s.cboTabAusrichtung >= 0 && s.cboTabAusrichtung < alignments.size();
    put("<!-- AUSRICHTUNG -->", alignments.at(alignmentNamed ? s.cboTabAusrichtung : 0));
    put("<!-- FORMTITLE -->", s.edtFormTitel);
    put("<!-- EINLEITUNGTEXT -->", s.memoEinleitung);
    if (s.memoEinleitung.isEmpty())
        removePart(QStringLiteral("EINLEITUNGTEXT"), page);
    put("<!-- TEXTENDE -->", s.memoTextEnde);
    putAttribute("<!-- SENDBUTTON -->", s.edtSendenButton);
    // When this option is off, the placeholder stays in the page as it was, an HTML comment.
    if (s.chkResetButton)
        put("<!-- RESETBUTTON -->", QStringLiteral("<input type=\"reset\" name=\"next\" value=\"")
                                        + attributeValue(s.edtCancelButton) + QStringLiteral("\" <!-- CLASS -->>") + CRLF);
    // The print button always carries class "button", whatever the standard-button setting says.
    if (s.chkPrintButton)
        put("<!-- PRINTBUTTON -->", QStringLiteral("<input type=\"button\" name=\"print\" value=\"") + attributeValue(s.edtPrint)
                                        + QStringLiteral("\" id=\"qxprint\" class=\"button\">") + CRLF);
    // A standard button gets no class attribute; this step fills every "<!-- CLASS -->" in the
    // template and in the reset button.
    put("<!-- CLASS -->", s.cboStandardButton ? QString() : QStringLiteral("class=\"button\""));
    if (m_fields.ContainsCalendarField())
        insertJSCalendar(page);
    if (s.chkCaptcha)
        insertJSCaptchaRefresh(page);
    return page;
}

const QStringList &velmora::calendarTextKeys()
{
    // Built on the first call and shared after that: 25 keys, made up of 12 months, 7 weekdays and
    // 6 control names.
    static const QStringList keys{
        QStringLiteral("calJan"),  QStringLiteral("calFeb"),   QStringLiteral("calMar"),   QStringLiteral("calApr"),
        QStringLiteral("calMay"),  QStringLiteral("calJun"),   QStringLiteral("calJul"),   QStringLiteral("calAug"),
        QStringLiteral("calSep"),  QStringLiteral("calOkt"),   QStringLiteral("calNov"),   QStringLiteral("calDez"),
        QStringLiteral("calMo"),   QStringLiteral("calTu"),    QStringLiteral("calWe"),    QStringLiteral("calTh"),
        QStringLiteral("calFr"),   QStringLiteral("calSa"),    QStringLiteral("calSu"),    QStringLiteral("calOpen"),
        QStringLiteral("calPrev"), QStringLiteral("calNext"),  QStringLiteral("calMonth"), QStringLiteral("calYear"),
        QStringLiteral("calTitle")};
    return keys;
}

QString GetFormmailerBaseUrl(const QString &url)
{
    QString result = url;
    // Removes every case-sensitive occurrence, wherever it stands: "forms/formmail.php" gives
    // "forms/", while "FormMail.php" is kept whole.
    result.remove(QStringLiteral("formmail.php"), Qt::CaseSensitive);
    return result;
}

QString TGenHTML::GenCode()
{
    const velmora::ScopedLanguageSnapshot snapshot;
    // The form-mailer would get two values of one name, and a visitor's might stand for the
    // project's (a recipient, a subject): no such page is made.
    const auto clashes = velmora::pageNameClashes(m_fields);
    if (!clashes.empty())
        throw velmora::PageNameError(velmora::ownMessage(
            QStringLiteral("txtPageNamesTaken"),
            "The page was not generated: the page sends a value of its own under the name of these fields, and the "
            "form-mailer would get a second one from the visitor: %1. Please give the fields other names.",
            {velmora::pageNameClashList(clashes)}));
    velmora::PageParts parts;
    // Every field adds its parts first; the controls built from those parts and the page's own
    // names then drive every later step of the run.
    for (const auto &field : m_fields)
        field->addToPage(parts);
    return GenCodeFromTemplate(QStringLiteral("template.htm"), velmora::PageControls(parts, velmora::pageNames()));
}

QString TGenHTML::GenerateFieldRows(const velmora::PageControls &page) const
{
    // True when the field look is not the standard one, the same case in which fieldRules() is
    // added.
    const bool bCSS = !m_settings.cboStandardFeld;
    // Joined once: a large form's rows are megabytes, and every regrowth would copy them.
    QStringList rows;
    rows.reserve(m_fields.count());
    for (const auto &field : m_fields)
        rows.append(field->GenCode(bCSS, page) + CRLF);
    return rows.join(QString());
}

QString TGenHTML::GenerateValidationScript(const velmora::PageControls &page) const
{
    QStringList parts{QStringLiteral("<script>") + CRLF + QStringLiteral("<!--") + CRLF
                      + QStringLiteral("function chkFormular()") + CRLF + QStringLiteral("{") + CRLF};
    // Only checked fields add a check, and the function always ends in return(true), so with no
    // checked field chkFormular() is just return(true).
    for (const auto &field : m_fields)
        if (field->isChecked())
            parts.append(field->GenScript(page) + CRLF);
    parts.append(QStringLiteral(" return(true); }") + CRLF + QStringLiteral("//-->") + CRLF + QStringLiteral("</script>") + CRLF);
    return parts.join(QString());
}

QString TGenHTML::GenerateErrorPages() const
{
    const TErrorPages &pages = m_extSettings.ErrorPages;
    // Each entry binds the settings' string by reference; only non-empty addresses get a hidden
    // input, Base64-encoded without the XOR step.
    const struct
    {
        const char *name;
        const QString &address;
    } inputs[] = {{"settings_error_iplock", pages.IPErrorPage},
                  {"settings_error_fileerror", pages.FileErrorPage},
                  {"settings_error_captcha", pages.CaptchaErrorPage}};
    QString lines;
    for (const auto &input : inputs)
        if (!input.address.isEmpty())
            lines += QStringLiteral("  <input type=\"hidden\" name=\"") + QLatin1String(input.name) + QStringLiteral("\" value=\"")
                     + base64(input.address) + QStringLiteral("\">") + CRLF;
    return lines;
}

QString TGenHTML::GenerateCaptchaCode()
{
    // Every placeholder of the captcha template takes a value escaped for an attribute, except the
    // caption, which goes in as typed.
    QString block = TQXPlatform::OpenTextFileFromAppPath(QStringLiteral("captcha/captcha_html.html"));
    // The reload button shows only a sign; its name is in the page's language. Filled before the
    // caption, which may hold any text.
    block.replace(QStringLiteral("{#CAPTCHA_RELOAD#}"), velmora::attributeValue(velmora::languageText(QStringLiteral("captchaReload"))));
    block.replace(QStringLiteral("{#CAPTCHA_TEXT#}"), m_settings.edtCaptchaText1);
    // The image address stands in the src attribute.
    block.replace(QStringLiteral("{#CAPTCHALINK#}"), velmora::attributeValue(GetCaptchaPictureLink()));
    block.replace(QStringLiteral("{#FORMMAILERPATH}"), velmora::attributeValue(GetFormmailerBaseUrl(m_settings.cboFormMailer)));
    return block;
}

QString TGenHTML::GenCodeFromTemplate(const QString &templateName, const velmora::PageControls &controls)
{
    velmora::PageText page = fillCommonPlaceholders(templateName, controls);
    replacePlaceholder(page, QStringLiteral("<!-- FIELDS -->"), GenerateFieldRows(controls));
    replacePlaceholder(page, QStringLiteral("<!-- JSCRIPT -->"), GenerateValidationScript(controls));
    // With the captcha off, the "<!-- CAPTCHA -->" placeholder is left in the page as an HTML
    // comment.
    if (m_settings.chkCaptcha)
        replacePlaceholder(page, QStringLiteral("<!-- CAPTCHA -->"), GenerateCaptchaCode());
    replacePlaceholder(page, QStringLiteral("<!-- FORMMAIL -->"), velmora::attributeValue(m_settings.cboFormMailer));
    replacePlaceholder(page, QStringLiteral("<!-- ERRORPAGES -->"), GenerateErrorPages());
    // Only here are the pieces joined into one string, reserved at the size PageText kept.
    return page.toString();
}
