/*
 * Builds the record that stands for the elements a project file lacks; each field not set here
 * keeps its empty, false or 0 value, and the captcha text comes from the caller.
 */
#include "project/ExtSettings.h"

TExtSettings TExtSettings::defaultsForMissing(const QString &captchaError)
{
    TExtSettings s;
    s.encoding = QStringLiteral("iso-8859-1");
    s.ProjectSettings.url = QStringLiteral("http://");
    s.ErrorMessages.CaptchaError = captchaError;
    TCalendarDesign &c = s.CalendarDesign;
    c.cboFont = QStringLiteral("Arial,Helvetica,Geneva");
    c.edtFontSize = QStringLiteral("10");
    c.edtTextColor = QStringLiteral("000000");
    c.edtBGColorDay = QStringLiteral("B6CDE9");
    c.edtBGColorHeader = QStringLiteral("CCCCCC");
    c.edtTextColorHeader = QStringLiteral("000000");
    c.edtBGColorCal = QStringLiteral("EEEEEE");
    c.edtBorderSize = QStringLiteral("1");
    c.edtBorderType = QStringLiteral("solid");
    c.edtBorderColor = QStringLiteral("000000");
    c.cboDateFormat = 0;
    return s;
}
