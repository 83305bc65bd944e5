#pragma once

#include <QString>

// The project settings that live outside the main window's controls: mail options for the
// form-mailer, the mail's charset, project properties, error pages and the calendar design.
// A new record is all empty, false and 0; defaultsForMissing() gives what a project file
// without the elements stands for. Each field has one row in the settings table
// (project/SettingsTable.cpp), which gives its element, read rule and that default.

struct TProjectSettings
{
    QString author;
    QString comment;
    QString title;
    QString company;
    QString url;
    bool operator==(const TProjectSettings &) const = default;
};

struct TErrorPages
{
    QString IPErrorPage;
    QString FileErrorPage;
    QString CaptchaErrorPage;
    bool operator==(const TErrorPages &) const = default;
};

struct TErrorMessages
{
    QString CaptchaError;
    bool operator==(const TErrorMessages &) const = default;
};

struct TCalendarDesign
{
    QString cboFont;
    QString edtFontSize;
    QString edtTextColor;
    QString edtBGColorDay;
    QString edtBGColorHeader;
    QString edtTextColorHeader;
    QString edtBGColorCal;
    QString edtBorderSize;
    QString edtBorderType;
    QString edtBorderColor;
    int cboDateFormat = 0;
    bool operator==(const TCalendarDesign &) const = default;
};

struct TExtSettings
{
    bool kopie_absender = false;
    bool ip_informationen = false;
    QString HTMLExportFileName;
    bool hide_empty_fields = false;
    QString encoding;
    TProjectSettings ProjectSettings;
    TErrorPages ErrorPages;
    TErrorMessages ErrorMessages;
    TCalendarDesign CalendarDesign;
    bool operator==(const TExtSettings &) const = default;

    // The value of every field whose element a project file lacks, from the settings table
    // (defined in SettingsTable.cpp); the captcha text, the one default that is a language text
    // ("txtMainFrmSpamProt" of the current language), is handed in by the caller.
    static TExtSettings defaultsForMissing(const QString &captchaError);
};
