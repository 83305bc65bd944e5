#include "page/PageGenerator.h"

#include "fields/CheckBoxListField.h"
#include "fields/FieldList.h"
#include "fields/PageControls.h"
#include "fields/PageEscapes.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "project/MainSettings.h"

using velmora::CRLF;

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
    const velmora::PageControls controls(m_fields, velmora::pageNames());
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
