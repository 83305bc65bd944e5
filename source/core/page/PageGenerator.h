#pragma once

#include "page/CodeExport.h"

// The HTML page generator: the common placeholders of TCodeExport, then the field rows, the
// validation function chkFormular(), the captcha row, the form-mailer address and the error
// pages.
class TGenHTML : public TCodeExport
{
public:
    using TCodeExport::TCodeExport;

    // The page from "template.htm". All language texts of one page come from one snapshot.
    QString GenCode() override;

    // The pieces of a run, open for tests.
    QString GenerateFieldRows() const;
    QString GenerateValidationScript() const;
    QString GenerateErrorPages() const;

protected:
    QString GenerateCaptchaCode() override;
    QString GenCodeFromTemplate(const QString &templateName) override;
};
