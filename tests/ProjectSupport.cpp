#include "ProjectSupport.h"

#include "fields/CalendarField.h"
#include "fields/CheckBoxField.h"
#include "fields/CheckBoxListField.h"
#include "fields/DropDownField.h"
#include "fields/FieldKinds.h"
#include "fields/FileUploadField.h"
#include "fields/MultiLineField.h"
#include "fields/PasswordField.h"
#include "fields/RadioField.h"
#include "fields/SingleLineField.h"
#include "fields/TextRowField.h"
#include "project/ProjectFile.h"
#include "project/SettingsTable.h"

namespace velmora::test {

ProjectEnv::ProjectEnv(const QString &language)
{
    sandbox.useRealLanguageFile();
    settings.emplace();
    settings->SetLanguage(language);
    // Settings points into the optional member, so the destructor clears it before that object
    // goes.
    Settings = &*settings;
}

ProjectEnv::~ProjectEnv()
{
    Settings = nullptr;
}

namespace {
// flag sets Pflicht and the opposite Cookie, so samples made with either value of flag cover both
// states of each.
void setBase(TFormField &field, const QString &name, bool flag)
{
    field.Name = name;
    // For the name x the caption is <b>x</b> followed by the XML specials, a quoted pair of
    // non-ASCII letters and the euro sign.
    field.Beschriftung = QStringLiteral("<b>%1</b> <&>\"ä€\"").arg(name);
    // The two CR LF pairs give an empty line inside the text.
    field.BeschriftungNach = QStringLiteral("after %1\r\n\r\nlast line").arg(name);
    field.Pflicht = flag;
    field.Meldung = QStringLiteral("Bitte %1 füllen: 5 €").arg(name);
    field.Cookie = !flag;
}

std::unique_ptr<TFormField> singleLineSample()
{
    auto single = std::make_unique<TEinzField>();
    setBase(*single, QStringLiteral("name"), true);
    // A default made only of blanks, to check that blank-only text survives a write and a read.
    single->Vorgabewert = QStringLiteral("   ");
    single->Groesse = QStringLiteral("30");
    single->maxLaenge = QStringLiteral("80");
    single->VorgabeLoeschen = true;
    single->PflichtFeldTyp = 3;
    single->MinPflichtLaenge = 5;
    return single;
}

std::unique_ptr<TFormField> passwordSample()
{
    auto password = std::make_unique<TPassField>();
    setBase(*password, QStringLiteral("kennwort"), false);
    password->Vorgabewert = QStringLiteral("geheim & <sicher>");
    password->Groesse = QStringLiteral("12");
    password->maxLaenge = QStringLiteral("16");
    password->VorgabeLoeschen = true;
    return password;
}

std::unique_ptr<TFormField> multiLineSample()
{
    auto memo = std::make_unique<TMehrzField>();
    setBase(*memo, QStringLiteral("nachricht"), true);
    // Mixes runs of CR LF, a CR LF followed by two bare LFs, and a trailing bare LF, so both
    // line-end kinds meet in one text.
    memo->Vorgabewert = QStringLiteral("Zeile 1\r\n\r\n\r\nZeile 4 mit ä und €\r\n\n\nbare feeds\n");
    memo->Hoehe = QStringLiteral("5");
    memo->Breite = QStringLiteral("40");
    memo->maxLaenge = QStringLiteral("500");
    memo->VorgabeLoeschen = true;
    memo->zeichenAnzeige = true;
    memo->zeichenAnzeigeText = QStringLiteral(" Zeichen übrig");
    return memo;
}

std::unique_ptr<TFormField> textRowSample()
{
    auto row = std::make_unique<TZwField>();
    // A text row carries only a caption, which ends in blank lines; no other member is set.
    row->Beschriftung = QStringLiteral("<h2>Über uns</h2>\r\n\r\n");
    return row;
}

std::unique_ptr<TFormField> checkBoxSample()
{
    auto box = std::make_unique<TCheckBoxField>();
    setBase(*box, QStringLiteral("agb"), true);
    box->Vorgabewert = QStringLiteral("ja & <gern>");
    return box;
}

std::unique_ptr<TFormField> dropDownSample()
{
    auto dropDown = std::make_unique<TDropDownField>();
    setBase(*dropDown, QStringLiteral("anrede"), false);
    dropDown->Vorgabewert = QStringLiteral("Frau");
    // The text holds # several times, once inside a quoted part, and ends in a euro sign.
    dropDown->Felder = QStringLiteral("Herr#Frau#\"A#B\"#€");
    dropDown->Groesse = QStringLiteral("1");
    return dropDown;
}

std::unique_ptr<TFormField> radioButtonsSample()
{
    auto radio = std::make_unique<TRadioField>();
    setBase(*radio, QStringLiteral("farbe"), true);
    radio->Vorgabewert = QStringLiteral("grün");
    radio->Felder = QStringLiteral("rot#grün#blau");
    radio->singleline = true;
    return radio;
}

std::unique_ptr<TFormField> fileUploadSample()
{
    auto file = std::make_unique<TFileField>();
    setBase(*file, QStringLiteral("anhang"), false);
    file->Vorgabewert = QStringLiteral("c:\\datei.txt");
    file->Groesse = QStringLiteral("20");
    return file;
}

std::unique_ptr<TFormField> checkBoxListSample()
{
    auto list = std::make_unique<TCheckBoxList>();
    setBase(*list, QStringLiteral("interessen"), true);
    // Two items, of which only the first is mandatory; each has its own base members and a default
    // holding XML specials.
    for (const QString &name : {QStringLiteral("sport"), QStringLiteral("kultur")}) {
        auto item = std::make_unique<TCheckBoxFieldSimple>();
        setBase(*item, name, name == u"sport");
        item->Vorgabewert = name + QStringLiteral(" <&>");
        list->ListCheckboxes.push_back(std::move(item));
    }
    return list;
}

std::unique_ptr<TFormField> calendarSample()
{
    auto calendar = std::make_unique<TCalField>();
    setBase(*calendar, QStringLiteral("termin"), true);
    calendar->Vorgabewert = QStringLiteral("01.01.2025");
    calendar->Groesse = QStringLiteral("10");
    calendar->VorgabeLoeschen = true;
    calendar->StartYear = 1990;
    calendar->EndYear = 2030;
    return calendar;
}

// Pairs a field kind with the function that makes its sample field.
struct SampleRow
{
    FieldKind kind;
    std::unique_ptr<TFormField> (*make)();
};

// One field of each kind, in the order the sample project holds them (its golden file keeps it).
constexpr SampleRow kSamples[] = {
    {FieldKind::SingleLine, &singleLineSample},
    {FieldKind::Password, &passwordSample},
    {FieldKind::MultiLine, &multiLineSample},
    {FieldKind::TextRow, &textRowSample},
    {FieldKind::CheckBox, &checkBoxSample},
    {FieldKind::DropDown, &dropDownSample},
    {FieldKind::RadioButtons, &radioButtonsSample},
    {FieldKind::FileUpload, &fileUploadSample},
    {FieldKind::CheckBoxList, &checkBoxListSample},
    {FieldKind::Calendar, &calendarSample},
};

// The build fails unless oneRowPerKind holds for the table, which ties the samples to the field
// kinds.
static_assert(oneRowPerKind(kSamples), "a sample field of every field kind");

} // namespace

TFieldList sampleFields()
{
    TFieldList fields;
    // Fields come in table order; each call makes new objects, so two lists share nothing.
    for (const SampleRow &row : kSamples)
        fields.append(row.make());
    return fields;
}

std::unique_ptr<TFormField> singleLineField(const QString &name, const QString &caption, bool mandatory, int checkKind)
{
    auto field = std::make_unique<TEinzField>();
    field->Name = name;
    field->Beschriftung = caption;
    field->Groesse = QStringLiteral("30");
    field->Pflicht = mandatory;
    // checkKind goes into PflichtFeldTyp unchanged; Groesse is fixed at 30.
    field->PflichtFeldTyp = checkKind;
    return field;
}

std::unique_ptr<TFormField> textAreaField(const QString &name, const QString &caption)
{
    auto field = std::make_unique<TMehrzField>();
    field->Name = name;
    field->Beschriftung = caption;
    field->Hoehe = QStringLiteral("6");
    field->Breite = QStringLiteral("40");
    // Text-area fields made here are always mandatory, with Hoehe 6 and Breite 40.
    field->Pflicht = true;
    return field;
}

TProject sampleProject(bool flags)
{
    TProject project;
    TMainSettings &s = project.MainSettings;
    // Every text or flag member listed by mainWindowSettings is set through its member pointer;
    // members of other types are not touched by the loop.
    for (const TMainSettings::Setting &setting : velmora::mainWindowSettings()) {
        if (auto text = std::get_if<QString TMainSettings::*>(&setting.member)) {
            // Multi-line texts hold CR LF only; the others keep bare line feeds too.
            const bool memo = setting.kind == TMainSettings::Kind::MultiLine;
            // With the setting name n, a single-line text reads n, the XML specials and quoted
            // letters, CR LF CR LF, next, LF LF, bare; a multi-line one has CR LF CR LF in place
            // of LF LF.
            s.*(*text) = QStringLiteral("%1 <&>\"ä€\"\r\n\r\nnext%2bare").arg(setting.name, memo ? QStringLiteral("\r\n\r\n") : QStringLiteral("\n\n"));
        }
        else if (auto flag = std::get_if<bool TMainSettings::*>(&setting.member))
            s.*(*flag) = flags;
    }
    // Set after the loop, so these values win over any the loop wrote.
    s.memoTextEnde = QStringLiteral("   ");
    s.edtTabWidth = QString();
    // The combo-box indexes follow flags, so the two sample projects differ in them as well.
    s.cboMailFormat = flags ? 2 : 1;
    s.cboTabAusrichtung = flags ? 2 : 1;
    s.cboUploadFormat = flags ? 1 : 0;

    TExtSettings &e = project.ExtSettings;
    e.kopie_absender = flags;
    e.ip_informationen = flags;
    e.hide_empty_fields = flags;
    e.HTMLExportFileName = QStringLiteral("/tmp/seite ä.html");
    e.encoding = QStringLiteral("utf-8");
    e.ProjectSettings = {QStringLiteral("Autor <&>"), QStringLiteral("Zeile 1\r\n\r\nZeile 3"), QStringLiteral("Titel €"),
                         QStringLiteral("Firma \"AG\""), QStringLiteral("https://example.org/?a=1&b=2")};
    // The middle error page is blank-only text.
    e.ErrorPages = {QStringLiteral("https://example.org/ip"), QStringLiteral("  "), QStringLiteral("https://example.org/c")};
    e.ErrorMessages.CaptchaError = QStringLiteral("Falscher Code: ä");
    // The last calendar value also follows flags.
    e.CalendarDesign = {QStringLiteral("Verdana"), QStringLiteral("12"), QStringLiteral("111111"), QStringLiteral("222222"),
                        QStringLiteral("333333"), QStringLiteral("444444"), QStringLiteral("555555"), QStringLiteral("2"),
                        QStringLiteral("dashed"), QStringLiteral("666666"), flags ? 4 : 3};

    project.ListField = sampleFields();
    return project;
}

QByteArray projectBytes(const TProject &project)
{
    return projectDocument(project).toDocument();
}

} // namespace velmora::test
