// Writes the pages the browser tests load: projects made in code, turned into pages by the real
// generator and written by the export's own writer, with a manifest of the settings each page was
// made from.
//   pagewriter OUTPUT_FOLDER
#include "PageWriting.h"
#include "fields/CalendarField.h"
#include "fields/CheckBoxField.h"
#include "fields/CheckBoxItem.h"
#include "fields/CheckBoxListField.h"
#include "fields/DropDownField.h"
#include "fields/FieldList.h"
#include "fields/FileUploadField.h"
#include "fields/MultiLineField.h"
#include "fields/PasswordField.h"
#include "fields/RadioField.h"
#include "fields/SingleLineField.h"
#include "fields/TextRowField.h"
#include "page/PageFile.h"
#include "page/PageGenerator.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "project/MainSettings.h"
#include "project/Project.h"
#include "project/ProjectFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using velmora::test::baseExt;
using velmora::test::baseSettings;

namespace {

template<class Field>
Field &add(TFieldList &fields, const QString &name, const QString &caption, bool mandatory = false)
{
    auto field = std::make_unique<Field>();
    field->Name = name;
    field->Beschriftung = caption;
    field->Pflicht = mandatory;
    Field &ref = *field;
    fields.append(std::move(field));
    return ref;
}

TEinzField &addText(TFieldList &fields, const QString &name, const QString &caption, int kind, int minLength = 0)
{
    TEinzField &field = add<TEinzField>(fields, name, caption, true);
    field.Groesse = QStringLiteral("20");
    field.maxLaenge = QStringLiteral("100");
    field.PflichtFeldTyp = kind;
    field.MinPflichtLaenge = minLength;
    return field;
}

TCalField &addDate(TFieldList &fields, const QString &name, const QString &caption, bool mandatory)
{
    TCalField &field = add<TCalField>(fields, name, caption, mandatory);
    field.StartYear = 2020;
    field.EndYear = 2030;
    return field;
}

// Every field kind, each check kind, two calendars, captcha, reset and print buttons.
void everyKind(TMainSettings &s, TExtSettings &ext, TFieldList &fields)
{
    s.edtEMail = QStringLiteral("info@example.com");
    s.edtEMail1 = QStringLiteral("sales@example.com");
    s.edtEMail2 = QStringLiteral("J\u00fcrgen <j@example.com>");
    s.cbCryptAddr = true;
    s.edtBetreff = QStringLiteral("Order \"A\" & more");
    s.edtDanke = QStringLiteral("https://www.example.com/thanks.html");
    s.memoMailtext = QStringLiteral("Dear team,\r\na new message \u20ac:\r\n");
    s.cboMailFormat = 2;
    s.chkAbsender = true;
    s.chkResetButton = true;
    s.edtCancelButton = QStringLiteral("Reset");
    s.chkPrintButton = true;
    s.edtPrint = QStringLiteral("Print");
    s.edtSendenButton = QStringLiteral("Send \"now\"");
    s.chkCaptcha = true;
    s.edtCaptchaText1 = QStringLiteral("Spam protection");
    ext.kopie_absender = true;
    ext.hide_empty_fields = true;
    ext.ErrorPages.IPErrorPage = QStringLiteral("https://www.example.com/iplock.html");
    ext.ErrorPages.FileErrorPage = QStringLiteral("https://www.example.com/file.html");
    ext.ErrorPages.CaptchaErrorPage = QStringLiteral("https://www.example.com/captcha.html");

    add<TZwField>(fields, QString(), QStringLiteral("<b>About you</b>"));
    TEinzField &name = addText(fields, QStringLiteral("name"), QStringLiteral("Name <b>*</b>"), 0);
    name.Cookie = true;
    TEinzField &email = addText(fields, QStringLiteral("email"), QStringLiteral("E-mail"), 1);
    email.Meldung = QStringLiteral("Please give a \"valid\" <e-mail> address");
    addText(fields, QStringLiteral("age"), QStringLiteral("Age"), 2);
    addText(fields, QStringLiteral("zip"), QStringLiteral("Postcode"), 3, 5);
    TEinzField &city = add<TEinzField>(fields, QStringLiteral("city"), QStringLiteral("City"));
    city.Vorgabewert = QStringLiteral("Berlin");
    city.Groesse = QStringLiteral("20");
    city.Cookie = true;
    TPassField &password = add<TPassField>(fields, QStringLiteral("password"), QStringLiteral("Password"), true);
    password.Groesse = QStringLiteral("20");
    password.maxLaenge = QStringLiteral("30");
    TMehrzField &message = add<TMehrzField>(fields, QStringLiteral("message"), QStringLiteral("Message"), true);
    message.Hoehe = QStringLiteral("4");
    message.Breite = QStringLiteral("30");
    message.maxLaenge = QStringLiteral("20");
    message.zeichenAnzeige = true;
    message.zeichenAnzeigeText = QStringLiteral("characters left");
    message.Cookie = true;
    TDropDownField &country = add<TDropDownField>(fields, QStringLiteral("country"), QStringLiteral("Country"), true);
    country.Felder = QStringLiteral("Please choose#Germany#France");
    country.Groesse = QStringLiteral("1");
    country.Cookie = true;
    TDropDownField &topics = add<TDropDownField>(fields, QStringLiteral("topics"), QStringLiteral("Topics"), true);
    topics.Felder = QStringLiteral("Sales#Support#Press");
    topics.Groesse = QStringLiteral("3");
    TRadioField &salutation = add<TRadioField>(fields, QStringLiteral("salutation"), QStringLiteral("Salutation"), true);
    salutation.Felder = QStringLiteral("Mr#Ms");
    salutation.singleline = true;
    salutation.Cookie = true;
    add<TCheckBoxField>(fields, QStringLiteral("terms"), QStringLiteral("Terms"), true);
    TCheckBoxList &extras = add<TCheckBoxList>(fields, QStringLiteral("extras"), QStringLiteral("Extras"), true);
    for (const char *item : {"news", "offers"}) {
        auto box = std::make_unique<TCheckBoxFieldSimple>();
        box->Name = QString::fromLatin1(item);
        box->Beschriftung = QString::fromLatin1(item);
        box->Cookie = true;
        extras.ListCheckboxes.push_back(std::move(box));
    }
    add<TFileField>(fields, QStringLiteral("attachment"), QStringLiteral("Attachment"), true).Groesse = QStringLiteral("20");
    addDate(fields, QStringLiteral("start"), QStringLiteral("Start"), true).BeschriftungNach = QStringLiteral("(date)");
    addDate(fields, QStringLiteral("end"), QStringLiteral("End"), false);
}

// Recipients as typed, no captcha, a single field.
void plainSettings(TMainSettings &s, TExtSettings &ext, TFieldList &fields)
{
    s.edtEMail = QStringLiteral("plain@example.com");
    s.edtEMail1.clear();
    s.edtEMail2 = QStringLiteral("second@example.com");
    s.cbCryptAddr = false;
    s.memoMailtext = QStringLiteral("Line one\r\nLine two");
    s.cboMailFormat = 1;
    s.chkCaptcha = false;
    s.chkResetButton = false;
    ext.ip_informationen = true;
    ext.encoding = QStringLiteral("iso-8859-1");
    add<TEinzField>(fields, QStringLiteral("name"), QStringLiteral("Name")).Groesse = QStringLiteral("20");
}

// Fields whose names the name rule would refuse, as an older project may hold them: each is
// mandatory with a message of its own and remembers its value.
void unusualNames(TMainSettings &s, TExtSettings &, TFieldList &fields)
{
    s.chkCaptcha = false;
    const auto checked = [](TFormField &field, const char *message) {
        field.Meldung = QString::fromLatin1(message);
        field.Cookie = true;
    };
    checked(addText(fields, QStringLiteral("e-mail"), QStringLiteral("E-mail"), 1), "mail");
    checked(addText(fields, QStringLiteral("first name"), QStringLiteral("First name"), 0), "first name");
    TMehrzField &text = add<TMehrzField>(fields, QStringLiteral("my \"text\""), QStringLiteral("Text"), true);
    text.maxLaenge = QStringLiteral("10");
    text.zeichenAnzeige = true;
    checked(text, "text");
    TDropDownField &number = add<TDropDownField>(fields, QStringLiteral("1"), QStringLiteral("Number"), true);
    number.Felder = QStringLiteral("choose#one#two");
    number.Groesse = QStringLiteral("1");
    checked(number, "number");
    TRadioField &radio = add<TRadioField>(fields, QStringLiteral("a b"), QStringLiteral("Radio"), true);
    radio.Felder = QStringLiteral("<yes>#no");
    checked(radio, "radio");
    checked(add<TCheckBoxField>(fields, QStringLiteral("x/*\"+alert(1)+\"*/"), QStringLiteral("Box"), true), "box");
    TCalField &date = addDate(fields, QStringLiteral("date of birth"), QStringLiteral("Born"), true);
    checked(date, "date");
}

// Two calendar fields under one of the five date formats.
void calendars(TMainSettings &, TExtSettings &ext, TFieldList &fields, int format)
{
    ext.CalendarDesign.cboDateFormat = format;
    addDate(fields, QStringLiteral("first"), QStringLiteral("First date"), false);
    addDate(fields, QStringLiteral("second"), QStringLiteral("Second date"), false);
}

QJsonObject describe(const TMainSettings &s, const TExtSettings &ext)
{
    return QJsonObject{
        {QStringLiteral("recipients"), QJsonArray{s.edtEMail, s.edtEMail1, s.edtEMail2}},
        {QStringLiteral("cryptAddr"), s.cbCryptAddr},
        {QStringLiteral("subject"), s.edtBetreff},
        {QStringLiteral("thankYou"), s.edtDanke},
        {QStringLiteral("mailText"), s.memoMailtext},
        {QStringLiteral("mailFormat"), s.cboMailFormatText()},
        {QStringLiteral("returnToSender"), s.chkAbsender},
        {QStringLiteral("captcha"), s.chkCaptcha},
        {QStringLiteral("copyFields"), ext.kopie_absender},
        {QStringLiteral("ip"), ext.ip_informationen},
        {QStringLiteral("hideEmptyFields"), ext.hide_empty_fields},
        {QStringLiteral("encoding"), ext.encoding},
        {QStringLiteral("errorPages"), QJsonObject{{QStringLiteral("iplock"), ext.ErrorPages.IPErrorPage},
                                                   {QStringLiteral("fileerror"), ext.ErrorPages.FileErrorPage},
                                                   {QStringLiteral("captcha"), ext.ErrorPages.CaptchaErrorPage}}},
        {QStringLiteral("formMailer"), s.cboFormMailer},
        {QStringLiteral("dateFormat"), ext.CalendarDesign.cboDateFormat},
    };
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pagewriter OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    TQXPlatform::setApplicationFolderOverride(QStringLiteral(VELMORA_RESOURCES));
    QDir().mkpath(TQXPlatform::GetApplicationDataFolder());
    TProgramSettings programSettings;
    Settings = &programSettings;
    programSettings.SetLanguage(QStringLiteral("English"));

    QJsonObject manifest;
    QJsonObject texts;
    for (const char *key : {"txtCalender3", "txtCalender4", "txtCheckbox1", "txtCheckbox2", "txtCheckboxList0",
                            "txtCheckboxList1", "txtRadioButtons0", "calJan", "calMo"})
        texts.insert(QLatin1String(key), velmora::languageText(QString::fromLatin1(key)));
    manifest.insert(QStringLiteral("texts"), texts);

    const auto write = [&](const QString &name, const TMainSettings &s, const TExtSettings &ext, const TFieldList &fields) {
        TGenHTML generator(s, ext, fields);
        if (!velmora::writePageFile(out + QLatin1Char('/') + name, generator.GenCode())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return false;
        }
        QJsonObject entry = describe(s, ext);
        entry.insert(QStringLiteral("formId"), generator.formID());
        manifest.insert(name, entry);
        return true;
    };
    const auto make = [&](const QString &name, const auto &build) {
        TMainSettings s = baseSettings();
        TExtSettings ext = baseExt();
        TFieldList fields;
        build(s, ext, fields);
        return write(name, s, ext, fields);
    };
    bool ok = make(QStringLiteral("every-kind.html"), everyKind) && make(QStringLiteral("plain.html"), plainSettings)
              && make(QStringLiteral("names.html"), unusualNames);
    for (int format = 0; format <= 4; ++format)
        ok = ok && make(QStringLiteral("calendar-%1.html").arg(format),
                        [format](TMainSettings &s, TExtSettings &ext, TFieldList &fields) { calendars(s, ext, fields, format); });
    // The page of a new project in each language, from the shipped default project with a closing
    // text, with the table in each of its places.
    for (const QString language : {QStringLiteral("English"), QStringLiteral("Deutsch")}) {
        programSettings.SetLanguage(language);
        TProject project;
        ok = ok && LoadXML(project, QStringLiteral(VELMORA_RESOURCES "/default_%1.qxf").arg(language));
        project.MainSettings.memoTextEnde = QStringLiteral("<p>* required</p>");
        for (int place = 0; place < TMainSettings::tabAlignmentItems().size(); ++place) {
            project.MainSettings.cboTabAusrichtung = place;
            ok = ok && write(QStringLiteral("default-%1-%2.html").arg(language, TMainSettings::tabAlignmentItems().at(place)),
                             project.MainSettings, project.ExtSettings, project.ListField);
        }
    }
    programSettings.SetLanguage(QStringLiteral("English"));
    QFile file(out + QStringLiteral("/manifest.json"));
    ok = ok && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
         && file.write(QJsonDocument(manifest).toJson()) > 0;
    Settings = nullptr;
    return ok ? 0 : 1;
}
