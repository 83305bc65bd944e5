// Writes the pages the browser tests load: projects made in code, turned into pages by the real
// generator and written by the export's own writer, with a manifest of the settings each page was
// made from.
//   pagewriter OUTPUT_FOLDER
#include "fields/CalendarField.h"
#include "fields/CheckBoxField.h"
#include "fields/CheckBoxItem.h"
#include "fields/CheckBoxListField.h"
#include "fields/DropDownField.h"
#include "fields/FieldList.h"
#include "fields/FileUploadField.h"
#include "fields/MultiLineField.h"
#include "fields/PasswordField.h"
#include "fields/PostedNames.h"
#include "fields/RadioField.h"
#include "fields/SingleLineField.h"
#include "fields/TextRowField.h"
#include "page/PageFile.h"
#include "page/PageGenerator.h"
#include "PageWriting.h"
#include "platform/CurrentLanguage.h"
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

// Builds a field of type Field and gives it the name, the caption and the mandatory flag in
// Pflicht. It hands the field to the list and returns the object itself, so each caller can go on
// to set the members of its own type.
template<class Field>
Field &add(TFieldList &fields, const QString &name, const QString &caption, bool mandatory = false)
{
    auto field = std::make_unique<Field>();
    field->Name = name;
    field->Beschriftung = caption;
    field->Pflicht = mandatory;
    // The reference is taken before the move. After append the unique_ptr is empty, but the object
    // stays on the heap, owned by the list, so the reference stays usable while the list lives.
    Field &ref = *field;
    fields.append(std::move(field));
    return ref;
}

// Every text field made here is mandatory, with Groesse "20" and maxLaenge "100", and kind goes
// unchanged into PflichtFeldTyp. The pages pass kinds 0 to 3, and only kind 3 comes with a minimum
// length, 5 in both calls.
TEinzField &addText(TFieldList &fields, const QString &name, const QString &caption, int kind, int minLength = 0)
{
    TEinzField &field = add<TEinzField>(fields, name, caption, true);
    field.Groesse = QStringLiteral("20");
    field.maxLaenge = QStringLiteral("100");
    field.PflichtFeldTyp = kind;
    field.MinPflichtLaenge = minLength;
    return field;
}

// Each calendar this tool writes gets StartYear 2020 and EndYear 2030, so the calendar pages
// differ in their names and date format but not in their years.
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
    // The texts set here hold several awkward characters: a display name with a non-ASCII letter
    // and angle brackets, quotes and an ampersand in the subject, and CRLF line ends and a euro
    // sign in the mail text. describe copies each of them into the manifest beside the page.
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

    // A row with no name and a caption holding markup. describe takes no fields, so only the page
    // itself shows it.
    add<TZwField>(fields, QString(), QStringLiteral("<b>About you</b>"));
    TEinzField &name = addText(fields, QStringLiteral("name"), QStringLiteral("Name <b>*</b>"), 0);
    name.Cookie = true;
    TEinzField &email = addText(fields, QStringLiteral("email"), QStringLiteral("E-mail"), 1);
    email.Meldung = QStringLiteral("Please give a \"valid\" <e-mail> address");
    addText(fields, QStringLiteral("age"), QStringLiteral("Age"), 2);
    addText(fields, QStringLiteral("zip"), QStringLiteral("Postcode"), 3, 5);
    // city goes through add rather than addText. It is therefore optional and gets no maxLaenge or
    // check kind, only a default value and Groesse.
    TEinzField &city = add<TEinzField>(fields, QStringLiteral("city"), QStringLiteral("City"));
    city.Vorgabewert = QStringLiteral("Berlin");
    city.Groesse = QStringLiteral("20");
    city.Cookie = true;
    TPassField &password = add<TPassField>(fields, QStringLiteral("password"), QStringLiteral("Password"), true);
    password.Groesse = QStringLiteral("20");
    password.maxLaenge = QStringLiteral("30");
    // With maxLaenge "20" and zeichenAnzeige on, main's write adds this text area's counterName()
    // to the page's pageNames in the manifest.
    TMehrzField &message = add<TMehrzField>(fields, QStringLiteral("message"), QStringLiteral("Message"), true);
    message.Hoehe = QStringLiteral("4");
    message.Breite = QStringLiteral("30");
    message.maxLaenge = QStringLiteral("20");
    message.zeichenAnzeige = true;
    message.zeichenAnzeigeText = QStringLiteral("characters left");
    message.Cookie = true;
    // The two drop-downs differ in Groesse, "1" and "3", and only this one starts with a "Please
    // choose" entry.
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
    // The list owns its items through ListCheckboxes. Each item is built by hand because add
    // appends to a TFieldList, not to a list's items.
    TCheckBoxList &extras = add<TCheckBoxList>(fields, QStringLiteral("extras"), QStringLiteral("Extras"), true);
    for (const char *item : {"news", "offers"}) {
        auto box = std::make_unique<TCheckBoxFieldSimple>();
        box->Name = QString::fromLatin1(item);
        box->Beschriftung = QString::fromLatin1(item);
        box->Cookie = true;
        extras.ListCheckboxes.push_back(std::move(box));
    }
    // The reference that add returns is used at once to set Groesse, as on the calendar line
    // below.
    add<TFileField>(fields, QStringLiteral("attachment"), QStringLiteral("Attachment"), true).Groesse = QStringLiteral("20");
    addDate(fields, QStringLiteral("start"), QStringLiteral("Start"), true).BeschriftungNach = QStringLiteral("(date)");
    // This second calendar is optional and has no text after it, unlike the first.
    addDate(fields, QStringLiteral("end"), QStringLiteral("End"), false);
}

// Recipients as typed, no captcha, a single field.
void plainSettings(TMainSettings &s, TExtSettings &ext, TFieldList &fields)
{
    s.edtEMail = QStringLiteral("plain@example.com");
    // Cleared, so the manifest's recipients array holds an empty string between the two addresses.
    s.edtEMail1.clear();
    s.edtEMail2 = QStringLiteral("second@example.com");
    s.cbCryptAddr = false;
    s.memoMailtext = QStringLiteral("Line one\r\nLine two");
    s.cboMailFormat = 1;
    s.chkCaptcha = false;
    s.chkResetButton = false;
    // ip_informationen and encoding are recorded by describe. The manifest therefore shows them
    // here against the every-kind page, where both keep baseExt's values.
    ext.ip_informationen = true;
    ext.encoding = QStringLiteral("iso-8859-1");
    add<TEinzField>(fields, QStringLiteral("name"), QStringLiteral("Name")).Groesse = QStringLiteral("20");
}

// Fields whose names the name rule would refuse, as an older project may hold them: each is
// mandatory with a message of its own and remembers its value.
void unusualNames(TMainSettings &s, TExtSettings &, TFieldList &fields)
{
    s.chkCaptcha = false;
    // Takes the common base TFormField, so one lambda serves the text, text-area, drop-down,
    // radio, check-box and calendar fields alike.
    const auto checked = [](TFormField &field, const char *message) {
        field.Meldung = QString::fromLatin1(message);
        field.Cookie = true;
    };
    // Each name on this page holds a character other than a letter, digit or underscore, or starts
    // with a digit, so none of them is a plain identifier.
    checked(addText(fields, QStringLiteral("e-mail"), QStringLiteral("E-mail"), 1), "mail");
    checked(addText(fields, QStringLiteral("first name"), QStringLiteral("First name"), 0), "first name");
    TMehrzField &text = add<TMehrzField>(fields, QStringLiteral("my \"text\""), QStringLiteral("Text"), true);
    text.Hoehe = QStringLiteral("3");
    text.Breite = QStringLiteral("30");
    text.maxLaenge = QStringLiteral("10");
    text.zeichenAnzeige = true;
    checked(text, "text");
    TDropDownField &number = add<TDropDownField>(fields, QStringLiteral("1"), QStringLiteral("Number"), true);
    number.Felder = QStringLiteral("choose#one#two");
    number.Groesse = QStringLiteral("1");
    checked(number, "number");
    TRadioField &radio = add<TRadioField>(fields, QStringLiteral("a b"), QStringLiteral("Radio"), true);
    // The first choice is wrapped in angle brackets.
    radio.Felder = QStringLiteral("<yes>#no");
    checked(radio, "radio");
    // A mandatory check box whose name holds comment markers and quotes with a call between them.
    checked(add<TCheckBoxField>(fields, QStringLiteral("x/*\"+alert(1)+\"*/"), QStringLiteral("Box"), true), "box");
    TCalField &date = addDate(fields, QStringLiteral("date of birth"), QStringLiteral("Born"), true);
    checked(date, "date");
}

// An e-mail and a number check, the not-empty check of a text, a password and a text area, a
// minimum length, and a closing text that is no paragraph.
void checks(TMainSettings &s, TExtSettings &, TFieldList &fields)
{
    s.chkCaptcha = false;
    // Plain text, not wrapped in a paragraph like the closing texts of limits and of the default
    // pages.
    s.memoTextEnde = QStringLiteral("Fields marked * are required.");
    addText(fields, QStringLiteral("mail"), QStringLiteral("E-mail"), 1);
    addText(fields, QStringLiteral("amount"), QStringLiteral("Amount"), 2);
    addText(fields, QStringLiteral("name"), QStringLiteral("Name"), 0);
    // Kind 3 with minimum length 5, the only text field on this page with a minimum.
    addText(fields, QStringLiteral("code"), QStringLiteral("Code"), 3, 5);
    // The password field and the text area below are mandatory but have no check kind of their
    // own, unlike the four text fields above.
    add<TPassField>(fields, QStringLiteral("secret"), QStringLiteral("Password"), true);
    TMehrzField &note = add<TMehrzField>(fields, QStringLiteral("note"), QStringLiteral("Note"), true);
    note.Hoehe = QStringLiteral("3");
    note.Breite = QStringLiteral("30");
}

// The server script's checks of the fields of a page, for tests/browser/servercheck.php: the
// error variables, then each field's check.
QString serverChecks(const TFieldList &fields)
{
    // The script uses CRLF line ends. The first pass emits every field's error variable before the
    // second pass emits any check, so all the variables come first whatever the order of the
    // fields.
    QString code = QStringLiteral("<?php\r\n");
    for (const auto &field : fields)
        code += field->GenErrorVarPHP(true) + QStringLiteral("\r\n");
    for (const auto &field : fields)
        code += field->GenFormCheckPHP();
    return code;
}

// Another form in the folder of the every-kind page, whose fields bear the names of some of
// its fields and remember their values too.
void secondForm(TMainSettings &s, TExtSettings &, TFieldList &fields)
{
    s.chkCaptcha = false;
    // These fields share names with fields of the every-kind page and also have Cookie on. Here
    // city defaults to "Paris" instead of "Berlin", and message has another caption.
    TEinzField &name = add<TEinzField>(fields, QStringLiteral("name"), QStringLiteral("Name"));
    name.Cookie = true;
    TEinzField &city = add<TEinzField>(fields, QStringLiteral("city"), QStringLiteral("City"));
    city.Vorgabewert = QStringLiteral("Paris");
    city.Cookie = true;
    TMehrzField &message = add<TMehrzField>(fields, QStringLiteral("message"), QStringLiteral("Complaint"));
    message.Cookie = true;
    TRadioField &salutation = add<TRadioField>(fields, QStringLiteral("salutation"), QStringLiteral("Salutation"));
    salutation.Felder = QStringLiteral("Mr#Ms");
    salutation.Cookie = true;
}

// Two fields of one name, as only a loaded project holds them, each remembering its value.
void twins(TMainSettings &s, TExtSettings &, TFieldList &fields)
{
    s.chkCaptcha = false;
    // The first "contact" goes through addText and is mandatory with kind 1. The second goes
    // through add and is optional, so the two differ in more than their caption.
    addText(fields, QStringLiteral("contact"), QStringLiteral("E-mail"), 1).Cookie = true;
    TEinzField &second = add<TEinzField>(fields, QStringLiteral("contact"), QStringLiteral("Name"));
    second.Groesse = QStringLiteral("20");
    second.Cookie = true;
}

// Two calendar fields under one of the five date formats.
void calendars(TMainSettings &, TExtSettings &ext, TFieldList &fields, int format)
{
    // main calls this for formats 0 to 4, one page each, and only the date format differs between
    // those pages.
    ext.CalendarDesign.cboDateFormat = format;
    addDate(fields, QStringLiteral("first"), QStringLiteral("First date"), false);
    addDate(fields, QStringLiteral("second"), QStringLiteral("Second date"), false);
}

// Text areas against their limits: one with a default text and a remembered value, one empty,
// a link whose long address can be dropped into them, and the reset button.
void limits(TMainSettings &s, TExtSettings &, TFieldList &fields)
{
    s.chkCaptcha = false;
    s.chkResetButton = true;
    s.edtCancelButton = QStringLiteral("Reset");
    s.memoTextEnde = QStringLiteral("<p><a id=\"dragme\" href=\"https://example.com/%1\">a long address</a></p>")
                         .arg(QString(300, u'x'));
    TMehrzField &note = add<TMehrzField>(fields, QStringLiteral("note"), QStringLiteral("Note"));
    // This text is 27 characters against maxLaenge "40", which leaves 40 − 27 = 13 before the
    // limit.
    note.Vorgabewert = QStringLiteral("Twenty-seven characters in.");
    note.maxLaenge = QStringLiteral("40");
    note.zeichenAnzeige = true;
    note.Cookie = true;
    // The second text area has no default and no Cookie, and its limit is 20.
    TMehrzField &plain = add<TMehrzField>(fields, QStringLiteral("plain"), QStringLiteral("Plain"));
    plain.maxLaenge = QStringLiteral("20");
    plain.zeichenAnzeige = true;
}

// A text area, a calendar, the print button and the captcha beside fields whose names meet the
// page's own functions and variables: a field named extra (none when empty), and the text area and
// the calendar under the names given.
void features(TMainSettings &s, TExtSettings &, TFieldList &fields, const QString &area, const QString &calendar,
              const QString &extra)
{
    s.chkCaptcha = true;
    s.chkPrintButton = true;
    s.edtPrint = QStringLiteral("Print");
    // area and calendar come from main's meetings table. For the rows with an empty extra, these
    // two are the page's only fields.
    TMehrzField &text = add<TMehrzField>(fields, area, QStringLiteral("Text"));
    text.maxLaenge = QStringLiteral("10");
    text.zeichenAnzeige = true;
    addDate(fields, calendar, QStringLiteral("Date"), false);
    if (!extra.isEmpty())
        add<TEinzField>(fields, extra, QStringLiteral("Extra"));
}

// A form-mailer address with a query of its own.
void queryMailer(TMainSettings &s, TExtSettings &, TFieldList &fields)
{
    // The address already carries a query string of its own, ?site=7.
    s.cboFormMailer = QStringLiteral("https://formmailer.test/fm.php?site=7");
    s.chkCaptcha = true;
    add<TEinzField>(fields, QStringLiteral("name"), QStringLiteral("Name"));
}

// Fields bearing names the page posts itself: a recipient, the return flag, the captcha's answer
// and a text area's counter box.
void pageNames(TMainSettings &s, TExtSettings &, TFieldList &fields)
{
    s.chkCaptcha = true;
    // If the generator refuses one of these names by throwing PageNameError, write records its
    // message under "refused" and writes no page, and the run goes on.
    add<TEinzField>(fields, QStringLiteral("settings_recipient"), QStringLiteral("Recipient"));
    add<TCheckBoxField>(fields, QStringLiteral("ReturnToSender"), QStringLiteral("Return")).Vorgabewert = QStringLiteral("1");
    add<TEinzField>(fields, QStringLiteral("captcha_answer"), QStringLiteral("Answer"));
    // message has its counter on, and the field after it is named anzeige_message.
    TMehrzField &message = add<TMehrzField>(fields, QStringLiteral("message"), QStringLiteral("Message"));
    message.maxLaenge = QStringLiteral("20");
    message.zeichenAnzeige = true;
    add<TEinzField>(fields, QStringLiteral("anzeige_message"), QStringLiteral("Count"));
}

// Builds a page's manifest entry from its settings only, with no fields described. mailFormat is
// stored as the text from cboMailFormatText(), while dateFormat keeps its number.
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
    // Exit codes: 2 for wrong usage, 1 when a page, the PHP file or the manifest can't be written,
    // and 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: pagewriter OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    // Failure here is not checked; it shows up later as a failed write of a page or of the
    // manifest.
    QDir().mkpath(out);
    // Points the application folder at the resource folder given at build time, the same folder
    // the default projects are loaded from below.
    TQXPlatform::setApplicationFolderOverride(QStringLiteral(VELMORA_RESOURCES));
    QDir().mkpath(TQXPlatform::GetApplicationDataFolder());
    TProgramSettings programSettings;
    // Settings is a global pointer to this local object. It is reset to null before main returns
    // and the object is destroyed.
    Settings = &programSettings;
    programSettings.SetLanguage(QStringLiteral("English"));

    QJsonObject manifest;
    QJsonObject texts;
    // Read after SetLanguage("English"), so the manifest's texts are the English ones for these
    // ten keys.
    for (const char *key : {"txtCalender3", "txtCalender4", "txtCheckbox1", "txtCheckbox2", "txtCheckboxList0",
                            "txtCheckboxList1", "txtRadioButtons0", "txtDropDown0", "calJan", "calMo"})
        texts.insert(QLatin1String(key), velmora::languageText(QString::fromLatin1(key)));
    manifest.insert(QStringLiteral("texts"), texts);

    // Returns false only when the page file can't be written. A page the generator refuses counts
    // as done, with its reason in the manifest.
    const auto write = [&](const QString &name, const TMainSettings &s, const TExtSettings &ext, const TFieldList &fields) {
        TGenHTML generator(s, ext, fields);
        QJsonObject entry = describe(s, ext);
        QString page;
        try {
            // If GenCode throws PageNameError, the entry holds the settings and "refused" but no
            // formId or pageNames.
            page = generator.GenCode();
        } catch (const velmora::PageNameError &error) {
            // No page: the manifest says why.
            entry.insert(QStringLiteral("refused"), error.message());
            manifest.insert(name, entry);
            return true;
        }
        // Written with the export's own writePageFile to out/name.
        if (!velmora::writePageFile(out + QLatin1Char('/') + name, page)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            return false;
        }
        // formID() is read only after GenCode has run.
        entry.insert(QStringLiteral("formId"), generator.formID());
        // What the page posts of its own: the names every page may post, and its counter boxes.
        QJsonArray own = QJsonArray::fromStringList(velmora::postedPageNames());
        // Only text areas with zeichenAnzeige add a name. In every-kind.html that is message
        // alone, so its pageNames are the common names plus one counter.
        for (const auto &field : fields)
            if (const auto *area = dynamic_cast<const TMehrzField *>(field.get()); area && area->zeichenAnzeige)
                own.append(area->counterName());
        entry.insert(QStringLiteral("pageNames"), own);
        // Entries are keyed by file name, so a page name used twice would replace the earlier
        // entry.
        manifest.insert(name, entry);
        return true;
    };
    // Each page starts from fresh baseSettings and baseExt and an empty field list, so nothing one
    // builder sets reaches the next page. build is any callable that takes the three by reference.
    const auto make = [&](const QString &name, const auto &build) {
        TMainSettings s = baseSettings();
        TExtSettings ext = baseExt();
        TFieldList fields;
        build(s, ext, fields);
        return write(name, s, ext, fields);
    };
    // Because of &&, the first make that returns false skips every later one, and ok stays false
    // to the end.
    bool ok = make(QStringLiteral("every-kind.html"), everyKind) && make(QStringLiteral("plain.html"), plainSettings)
              && make(QStringLiteral("names.html"), unusualNames) && make(QStringLiteral("checks.html"), checks)
              && make(QStringLiteral("twins.html"), twins);
    ok = ok && make(QStringLiteral("second-form.html"), secondForm);
    {
        // The checks project is built a second time here only for the PHP file, which gets no
        // manifest entry.
        TFieldList fields;
        TMainSettings s = baseSettings();
        TExtSettings ext = baseExt();
        checks(s, ext, fields);
        QFile php(out + QStringLiteral("/checks-server.php"));
        // The file counts as written only when at least one byte went out. The serverChecks text
        // always holds at least the opening tag.
        ok = ok && php.open(QIODevice::WriteOnly | QIODevice::Truncate) && php.write(serverChecks(fields).toUtf8()) > 0;
    }
    ok = ok && make(QStringLiteral("limits.html"), limits) && make(QStringLiteral("query-mailer.html"), queryMailer)
         && make(QStringLiteral("page-names.html"), pageNames);
    // Each name that met a function or variable of the page, and each pair of names that met one
    // another: the text area, the calendar and a third field.
    const struct
    {
        // page is the file name without ".html". extra is "" where no third field is wanted, and
        // features then adds none.
        const char *page, *area, *calendar, *extra;
    } meetings[] = {{"feature-window", "note", "when", "window"},
                    {"feature-refreshCaptcha", "note", "when", "refreshCaptcha"},
                    {"feature-zaehle_note", "note", "when", "zaehle_note"},
                    {"feature-zaehle-Cal", "Cal", "zaehle", ""},
                    {"feature-zaehle-Callback", "Callback", "zaehle", ""},
                    {"feature-formfeld-Cal", "Cal", "formfeld", ""}};
    QJsonArray featurePages;
    for (const auto &m : meetings) {
        // area, calendar and extra are captured by reference. That holds because make calls the
        // lambda before this iteration ends.
        const QString area = QLatin1String(m.area), calendar = QLatin1String(m.calendar), extra = QLatin1String(m.extra);
        ok = ok && make(QLatin1String(m.page) + QStringLiteral(".html"),
                        [&](TMainSettings &s, TExtSettings &ext, TFieldList &fields) { features(s, ext, fields, area, calendar, extra); });
        // featurePages gives the tests each page with its text-area and calendar names, which the
        // page's own entry does not hold.
        featurePages.append(QJsonObject{{QStringLiteral("page"), QLatin1String(m.page) + QStringLiteral(".html")},
                                        {QStringLiteral("area"), area},
                                        {QStringLiteral("calendar"), calendar}});
    }
    manifest.insert(QStringLiteral("featurePages"), featurePages);
    // Five pages, calendar-0.html to calendar-4.html; format is captured by value.
    for (int format = 0; format <= 4; ++format)
        ok = ok && make(QStringLiteral("calendar-%1.html").arg(format),
                        [format](TMainSettings &s, TExtSettings &ext, TFieldList &fields) { calendars(s, ext, fields, format); });
    // The page of a new project in each language, from the shipped default project with a closing
    // text, with the table in each of its places.
    for (const QString &language : {QStringLiteral("English"), QStringLiteral("Deutsch")}) {
        // The language is set before the default project of that language is loaded and its pages
        // generated.
        programSettings.SetLanguage(language);
        TProject project;
        // The folder literal and "/default_%1.qxf" are joined at compile time, then %1 becomes the
        // language, as in default_Deutsch.qxf. If loading fails, ok turns false and the writes
        // below are skipped, though the loop still runs.
        ok = ok && LoadXML(project, QStringLiteral(VELMORA_RESOURCES "/default_%1.qxf").arg(language));
        project.MainSettings.memoTextEnde = QStringLiteral("<p>* required</p>");
        // One page per entry of tabAlignmentItems(), named after that entry's text.
        for (int place = 0; place < TMainSettings::tabAlignmentItems().size(); ++place) {
            project.MainSettings.cboTabAusrichtung = place;
            // Called directly rather than through make, because the settings and fields come from
            // the loaded project instead of baseSettings.
            ok = ok && write(QStringLiteral("default-%1-%2.html").arg(language, TMainSettings::tabAlignmentItems().at(place)),
                             project.MainSettings, project.ExtSettings, project.ListField);
        }
    }
    // Back to English for the rest of the run.
    programSettings.SetLanguage(QStringLiteral("English"));
    QFile file(out + QStringLiteral("/manifest.json"));
    // The manifest is written last, so it holds an entry for every page made. If anything before
    // has failed, ok is already false and the file is never opened.
    ok = ok && file.open(QIODevice::WriteOnly | QIODevice::Truncate)
         && file.write(QJsonDocument(manifest).toJson()) > 0;
    // Cleared before programSettings goes out of scope, so the global never points at a destroyed
    // object.
    Settings = nullptr;
    return ok ? 0 : 1;
}
