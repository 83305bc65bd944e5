/*
 * Holds every project setting as one compile-time table of rows, made by mainRow for members of
 * TMainSettings and by extRow for fields of TExtSettings and its records. Static assertions check,
 * while compiling, that each row is consistent with its value, that no element or value repeats,
 * and that the row counts match the members of both settings types. SettingRow::value turns a row
 * into a pointer into the given settings objects, which the lookups and defaultsForMissing use.
 * mainWindowSettings keeps a list of the main-window rows that is built on its first call, and
 * findMainWindowSetting searches that list.
 */
#include "project/SettingsTable.h"

namespace velmora {

namespace {

using K = TMainSettings::Kind;
using R = Rule;
using T = TMainSettings;
using E = TExtSettings;
using table::extRow;

// The stringified member name becomes the element name, so the element and the member cannot drift
// apart; VELMORA_MAIN(edtSizeHeader, K::Number) expands to
// mainRow<&TMainSettings::edtSizeHeader>("edtSizeHeader", K::Number).
#define VELMORA_MAIN(member, ...) table::mainRow<&TMainSettings::member>(#member, __VA_ARGS__)

// Every project setting, in the order of the written file (the reader finds elements by name, so
// the order shapes only what is written; it never changes for a setting that shipped). A
// main-window setting's element, member and control share its name.
constexpr SettingRow kRows[] = {
    VELMORA_MAIN(edtFormTitel, K::Text),
    VELMORA_MAIN(cboFontHeader, K::Suggestions, R::Text, nullptr, &T::fontSuggestions),
    VELMORA_MAIN(edtSizeHeader, K::Number),
    VELMORA_MAIN(cboFontForm, K::Suggestions, R::Text, nullptr, &T::fontSuggestions),
    VELMORA_MAIN(edtSizeForm, K::Number),
    VELMORA_MAIN(memoEinleitung, K::MultiLine),
    VELMORA_MAIN(memoTextEnde, K::MultiLine),
    VELMORA_MAIN(edtBGPicture, K::Text),
    VELMORA_MAIN(edtHGColor, K::Colour),
    VELMORA_MAIN(edtHeaderColor, K::Colour),
    VELMORA_MAIN(edtTextColor, K::Colour),
    VELMORA_MAIN(edtTabColor, K::Colour),
    VELMORA_MAIN(edtErrorColor, K::Colour, R::Text, "FF0000"),
    VELMORA_MAIN(edtEMail, K::Text),
    VELMORA_MAIN(edtEMail1, K::Text),
    VELMORA_MAIN(edtEMail2, K::Text),
    VELMORA_MAIN(cbCryptAddr, K::Flag, R::Flag),
    VELMORA_MAIN(cboMailFormat, K::Choice, R::MailFormat, nullptr, &T::mailFormatItems),
    VELMORA_MAIN(edtBetreff, K::Text),
    VELMORA_MAIN(edtTitel, K::Text),
    VELMORA_MAIN(edtDanke, K::Text),
    VELMORA_MAIN(edtTabWidth, K::Text),
    VELMORA_MAIN(cboTabAusrichtung, K::Choice, R::Alignment, nullptr, &T::tabAlignmentItems),
    VELMORA_MAIN(chkAbsender, K::Flag, R::Flag),
    VELMORA_MAIN(cboTarget, K::Suggestions, R::Text, "_self", &T::targetSuggestions),
    extRow<&E::ip_informationen>("ip_informationen", K::Flag, R::Flag),
    extRow<&E::kopie_absender>("kopie_absender", K::Flag, R::Flag),
    extRow<&E::HTMLExportFileName>("HTMLExportFileName", K::Text),
    extRow<&E::hide_empty_fields>("hide_empty_fields", K::Flag, R::Flag),
    extRow<&E::ErrorPages, &TErrorPages::IPErrorPage>("IPErrorPage", K::Text),
    extRow<&E::ErrorPages, &TErrorPages::FileErrorPage>("FileErrorPage", K::Text),
    extRow<&E::ErrorPages, &TErrorPages::CaptchaErrorPage>("CaptchaErrorPage", K::Text),
    extRow<&E::encoding>("encoding", K::Text, R::Text, "iso-8859-1"),
    extRow<&E::ErrorMessages, &TErrorMessages::CaptchaError>("CaptchaErrorMessage", K::Text, R::Text, nullptr, "txtMainFrmSpamProt"),
    extRow<&E::ProjectSettings, &TProjectSettings::author>("ProjectSettings_author", K::Text),
    extRow<&E::ProjectSettings, &TProjectSettings::comment>("ProjectSettings_comment", K::MultiLine),
    extRow<&E::ProjectSettings, &TProjectSettings::title>("ProjectSettings_title", K::Text),
    extRow<&E::ProjectSettings, &TProjectSettings::company>("ProjectSettings_company", K::Text),
    extRow<&E::ProjectSettings, &TProjectSettings::url>("ProjectSettings_url", K::Text, R::Text, "http://"),
    extRow<&E::CalendarDesign, &TCalendarDesign::cboFont>("CalendarDesign_cboFont", K::Text, R::Text, "Arial,Helvetica,Geneva"),
    extRow<&E::CalendarDesign, &TCalendarDesign::edtFontSize>("CalendarDesign_edtFontSize", K::Text, R::Text, "10"),
    extRow<&E::CalendarDesign, &TCalendarDesign::edtTextColor>("CalendarDesign_edtTextColor", K::Text, R::Text, "000000"),
    extRow<&E::CalendarDesign, &TCalendarDesign::edtBGColorDay>("CalendarDesign_edtBGColorDay", K::Text, R::Text, "B6CDE9"),
    extRow<&E::CalendarDesign, &TCalendarDesign::edtBGColorHeader>("CalendarDesign_edtBGColorHeader", K::Text, R::Text, "CCCCCC"),
    extRow<&E::CalendarDesign, &TCalendarDesign::edtTextColorHeader>("CalendarDesign_edtTextColorHeader", K::Text, R::Text, "000000"),
    extRow<&E::CalendarDesign, &TCalendarDesign::edtBGColorCal>("CalendarDesign_edtBGColorCal", K::Text, R::Text, "EEEEEE"),
    extRow<&E::CalendarDesign, &TCalendarDesign::edtBorderSize>("CalendarDesign_edtBorderSize", K::Text, R::Text, "1"),
    extRow<&E::CalendarDesign, &TCalendarDesign::edtBorderType>("CalendarDesign_edtBorderType", K::Text, R::Text, "solid"),
    extRow<&E::CalendarDesign, &TCalendarDesign::edtBorderColor>("CalendarDesign_edtBorderColor", K::Text, R::Text, "000000"),
    extRow<&E::CalendarDesign, &TCalendarDesign::cboDateFormat>("CalendarDesign_cboDateFormat", K::Choice, R::Integer),
    VELMORA_MAIN(edtFtpServer, K::Text),
    VELMORA_MAIN(edtPort, K::Text),
    VELMORA_MAIN(edtUsername, K::Text),
    VELMORA_MAIN(edtPasswort, K::Text),
    VELMORA_MAIN(edtFolder, K::Text),
    VELMORA_MAIN(edtDateiname, K::Text),
    VELMORA_MAIN(chkPassiv, K::Flag, R::Flag),
    VELMORA_MAIN(cboUploadFormat, K::Choice, R::Integer, nullptr, &T::uploadFormatItems),
    VELMORA_MAIN(chkCaptcha, K::Flag, R::FlagKeptOnError),
    VELMORA_MAIN(edtCaptchaText1, K::Text),
    VELMORA_MAIN(memoMailtext, K::MultiLine),
    VELMORA_MAIN(cboFormMailer, K::Suggestions, R::MailerAddress), // its suggestions: the form-mailer list
    VELMORA_MAIN(cboStandardButton, K::Flag, R::FlagKeptWhenMissing),
    VELMORA_MAIN(edtHintergrundButton, K::Colour),
    VELMORA_MAIN(edtFarbeButton, K::Colour),
    VELMORA_MAIN(cboRahmenButton, K::Suggestions, R::Text, nullptr, &T::borderStyleSuggestions),
    VELMORA_MAIN(edtStaerkeButton, K::Number),
    VELMORA_MAIN(cboStaerkeRahmen, K::Suggestions, R::Text, nullptr, &T::unitSuggestions),
    VELMORA_MAIN(edtSendenButton, K::Text),
    VELMORA_MAIN(edtCancelButton, K::Text),
    VELMORA_MAIN(edtPrint, K::Text),
    VELMORA_MAIN(chkPrintButton, K::Flag, R::FlagKeptWhenMissing),
    VELMORA_MAIN(chkResetButton, K::Flag, R::FlagKeptWhenMissing),
    VELMORA_MAIN(cboStandardFeld, K::Flag, R::FlagKeptWhenMissing),
    VELMORA_MAIN(edtHGFormField, K::Colour),
    VELMORA_MAIN(edtColorFormField, K::Colour),
    VELMORA_MAIN(edtRahmenFormField, K::Suggestions, R::Text, nullptr, &T::borderStyleSuggestions),
    VELMORA_MAIN(edtStaerkeFormField, K::Number),
    VELMORA_MAIN(cboRahmenFormField, K::Suggestions, R::Text, nullptr, &T::unitSuggestions),
    VELMORA_MAIN(cboFontFormField, K::Suggestions, R::Text, nullptr, &T::fontSuggestions),
    VELMORA_MAIN(edtSizeFormField, K::Number),
    VELMORA_MAIN(cboSchriftFormEinheit, K::Suggestions, R::Text, nullptr, &T::unitSuggestions),
    VELMORA_MAIN(edtFontColorFormField, K::Colour, R::Text, "000000"),
};

#undef VELMORA_MAIN

// A row whose kind, rule, default or items do not fit its value, or that repeats an element or a
// value: the comparison names its index in kRows.
static_assert(table::firstFaultyRow(kRows) == -1, "every row of the settings table is consistent and its own");

// Every member has its row: the rows name distinct members, as many as there are. The one member
// that is no setting is the form-mailer suggestions.
static_assert(table::mainWindowRows(kRows) == table::memberCount<TMainSettings>() - 1,
              "every member of TMainSettings but cboFormMailerItems has one row in the settings table");
// The extended settings' fields, their records counted by their own fields.
constexpr std::size_t kExtFields = table::settingCount<TExtSettings>();
// The extended rows must number exactly the settings counted in TExtSettings, where a record such
// as CalendarDesign counts as its own fields. Together with the no-repeat check, a field added to
// TExtSettings without a row here stops the build.
static_assert(std::size(kRows) - table::mainWindowRows(kRows) == kExtFields,
              "every field of TExtSettings and of its records has one row in the settings table");

} // namespace

// An extended row calls its accessor, which walks the row's member path into extSettings; a main
// row visits its member pointer in settings. Because the lambda returns a ValueRef, the
// alternative it holds follows the member's type: QString *, bool * or int *. The pointer is valid
// only as long as the object passed in.
ValueRef SettingRow::value(TMainSettings &settings, TExtSettings &extSettings) const
{
    // ext is tested first, because the main member of an extended row is only value-initialised
    // and names no setting.
    if (ext)
        return ext(extSettings);
    return std::visit([&](auto member) -> ValueRef { return &(settings.*member); }, main);
}

std::span<const SettingRow> settingsTable()
{
    // The span views the static array, so it stays valid for the whole run.
    return kRows;
}

const std::vector<TMainSettings::Setting> &mainWindowSettings()
{
    // Built once, on the first call, by the thread-safe initialisation of a function-local static;
    // the references and pointers handed out stay valid.
    static const std::vector<TMainSettings::Setting> settings = [] {
        std::vector<TMainSettings::Setting> list;
        for (const SettingRow &row : kRows) {
            // Extended rows are left out because their controls live in dialogs; the file order of
            // the remaining rows is kept.
            if (row.isMainWindowSetting())
                list.push_back({QString(row.element), row.kind, row.main, row.items});
        }
        return list;
    }();
    return settings;
}

// A linear, case-sensitive search. It returns nullptr for an unknown name and also for the element
// name of an extended setting, since those are not in the list.
const TMainSettings::Setting *findMainWindowSetting(const QString &name)
{
    for (const TMainSettings::Setting &setting : mainWindowSettings())
        if (setting.name == name)
            return &setting;
    return nullptr;
}

} // namespace velmora

// Starts from a default-constructed TExtSettings and overwrites only the rows that carry a default
// for a missing element. missingText wins over the language key, and a row with only a key takes
// captchaError. In this table only CaptchaErrorMessage has a key, so captchaError lands there
// alone, while "encoding", for example, becomes "iso-8859-1".
TExtSettings TExtSettings::defaultsForMissing(const QString &captchaError)
{
    TExtSettings s;
    // value() needs a TMainSettings, but extended rows never touch it.
    TMainSettings unused;
    for (const velmora::SettingRow &row : velmora::settingsTable()) {
        // std::get<QString *> cannot throw here: consistent() allows a default only under rule
        // Text, and rule Text is allowed only for text values.
        if (row.isMainWindowSetting() || !(row.missingText || row.missingLanguageKey))
            continue;
        *std::get<QString *>(row.value(unused, s)) = row.missingText ? QString::fromLatin1(row.missingText) : captchaError;
    }
    return s;
}
