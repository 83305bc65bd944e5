#include "page/PageGenerator.h"

#include "fields/CheckBoxListField.h"
#include "fields/FieldList.h"
#include "fields/PageControls.h"
#include "fields/PageEscapes.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "project/MainSettings.h"

using velmora::CRLF;

namespace {
// The names and ids the page itself gives to controls and elements of the form: its hidden
// values, the captcha's image and answer, the reset and print buttons.
const QStringList &pageNames()
{
    static const QStringList names{
        QStringLiteral("settings_formid"), QStringLiteral("settings_captcha"), QStringLiteral("settings_cryptmail"),
        QStringLiteral("settings_recipient"), QStringLiteral("settings_recipient1"), QStringLiteral("settings_recipient2"),
        QStringLiteral("settings_subject"), QStringLiteral("settings_thankyou"), QStringLiteral("settings_mailtext"),
        QStringLiteral("settings_mailformat"), QStringLiteral("settings_copyfields"), QStringLiteral("settings_ip"),
        QStringLiteral("settings_hideemptyfields"), QStringLiteral("settings_encoding"), QStringLiteral("ReturnToSender"),
        QStringLiteral("settings_error_iplock"), QStringLiteral("settings_error_fileerror"),
        QStringLiteral("settings_error_captcha"), QStringLiteral("captcha_answer"), QStringLiteral("captcha_image"),
        QStringLiteral("next"), QStringLiteral("print")};
    return names;
}
} // namespace

QString TGenHTML::GenCode()
{
    const velmora::ScopedLanguageSnapshot snapshot;
    const velmora::PageControls controls(m_fields, pageNames());
    return GenCodeFromTemplate(QStringLiteral("template.htm"));
}

QString TGenHTML::GenerateFieldRows() const
{
    const bool bCSS = !m_settings.cboStandardFeld;
    // Joined once: a large form's rows are megabytes, and every regrowth would copy them.
    QStringList rows;
    rows.reserve(m_fields.count());
    for (const auto &field : m_fields)
        rows.append(field->GenCode(bCSS) + CRLF);
    return rows.join(QString());
}

QString TGenHTML::GenerateValidationScript() const
{
    QStringList parts{QStringLiteral("<script type=\"text/javascript\">") + CRLF + QStringLiteral("<!--") + CRLF
                      + QStringLiteral("function chkFormular()") + CRLF + QStringLiteral("{") + CRLF};
    for (const auto &field : m_fields)
        if (field->Pflicht || dynamic_cast<const TCheckBoxList *>(field.get()))
            parts.append(field->GenScript() + CRLF);
    parts.append(QStringLiteral(" return(true); }") + CRLF + QStringLiteral("//-->") + CRLF + QStringLiteral("</script>") + CRLF);
    return parts.join(QString());
}

QString TGenHTML::GenerateErrorPages() const
{
    const TErrorPages &pages = m_extSettings.ErrorPages;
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
    QString block = TQXPlatform::OpenTextFileFromAppPath(QStringLiteral("captcha/captcha_html.html"));
    block.replace(QStringLiteral("{#CAPTCHA_TEXT#}"), m_settings.edtCaptchaText1);
    // The image address stands in the src attribute.
    block.replace(QStringLiteral("{#CAPTCHALINK#}"), velmora::attributeValue(GetCaptchaPictureLink()));
    block.replace(QStringLiteral("{#FORMMAILERPATH}"), velmora::attributeValue(GetFormmailerBaseUrl(m_settings.cboFormMailer)));
    return block;
}

QString TGenHTML::GenCodeFromTemplate(const QString &templateName)
{
    velmora::PageText page = fillCommonPlaceholders(templateName);
    replacePlaceholder(page, QStringLiteral("<!-- FIELDS -->"), GenerateFieldRows());
    replacePlaceholder(page, QStringLiteral("<!-- JSCRIPT -->"), GenerateValidationScript());
    if (m_settings.chkCaptcha)
        replacePlaceholder(page, QStringLiteral("<!-- CAPTCHA -->"), GenerateCaptchaCode());
    replacePlaceholder(page, QStringLiteral("<!-- FORMMAIL -->"), velmora::attributeValue(m_settings.cboFormMailer));
    replacePlaceholder(page, QStringLiteral("<!-- ERRORPAGES -->"), GenerateErrorPages());
    return page.toString();
}
