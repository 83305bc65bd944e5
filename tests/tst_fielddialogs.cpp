/*
 * Tests the field dialogs. Each field kind is described by a Kind record, made by the kind<Dialog,
 * Field> template and kept in kinds(), which is built from kKindRows. Most data functions add one
 * row for each entry of kinds(), so a new kind gets every generic case without further code.
 * Fields are compared through the bytes nodeOf writes, and message boxes are read back through
 * ModalSeam: init() empties it before each test, and notices() keeps only the notices. m_form is
 * filled once and is the list that name checks run against, while the check-box item dialog and
 * the calendar design are static and live for the whole run. Tests that switch the language set
 * English again before they compare, so a failed comparison does not leave another language set
 * for later tests.
 */
#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "TestMain.h"
#include "TestSupport.h"

#include "dialogs/CalendarDialog.h"
#include "dialogs/CheckBoxDialog.h"
#include "dialogs/CheckBoxListDialog.h"
#include "dialogs/DropDownDialog.h"
#include "dialogs/FieldDialog.h"
#include "dialogs/FileUploadDialog.h"
#include "dialogs/MultiLineDialog.h"
#include "dialogs/PasswordDialog.h"
#include "dialogs/RadioButtonsDialog.h"
#include "dialogs/SingleLineDialog.h"
#include "dialogs/TextRowDialog.h"
#include "fields/FieldKinds.h"
#include "fields/FieldList.h"
#include "fields/MultiLineField.h"
#include "fields/SingleLineField.h"
#include "platform/CurrentLanguage.h"
#include "platform/LanguageTexts.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "platform/XmlElement.h"
#include "widgets/ColourFrame.h"
#include "widgets/FormHelper.h"
#include "widgets/Localisation.h"
#include "widgets/ModalSeam.h"

#include <QAbstractButton>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QStyleOption>
#include <QSpontaneKeyEvent>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

using namespace velmora::test;
using velmora::FieldDialog;
using velmora::FieldKind;

namespace {

// Has the field write itself through its own SetXMLNode into a new "forms" element, then returns
// the whole document. Comparing these bytes compares every member SetXMLNode writes, in one step
// and with a readable difference. A member it does not write is not compared at all.
QByteArray nodeOf(const TFormField &field)
{
    velmora::XmlElement node(QStringLiteral("forms"));
    field.SetXMLNode(node);
    return node.toDocument();
}

// Every text member of a sample is different per variant and holds markup, non-ASCII text or
// nothing at all; every flag and number differs between the variants.
QString text(int variant, const char *what)
{
    // Variant 0 puts markup, an ampersand, quotes, umlauts and a euro sign around the member's
    // name, so text(0, "Nach") gives "<b>Nach</b> Größe & \"März\" €". Variant 1 is a null
    // QString, and variant 2 gives "zwei Nach". Every text member therefore changes when one
    // variant is loaded over another, and escaping and empty values go through the same round
    // trip.
    if (variant == 0)
        return QStringLiteral("<b>%1</b> Größe & \"März\" €").arg(QLatin1String(what));
    return variant == 1 ? QString() : QStringLiteral("zwei %1").arg(QLatin1String(what));
}

// Sets the members that every kind shares. The flags Pflicht and Cookie are true only for variant
// 0, so variants 1 and 2 both leave them false. Each kind's own fill runs after this and may
// overwrite Beschriftung, as textRowKind does.
void fillBase(TFormField &field, int variant, const QString &name)
{
    field.Name = name;
    field.Beschriftung = text(variant, "Beschriftung");
    field.BeschriftungNach = text(variant, "Nach");
    field.Pflicht = variant == 0;
    field.Meldung = text(variant, "Meldung");
    field.Cookie = variant == 0;
}

// Builds one list item with the shared members of the variant plus Vorgabewert. fillForm, the
// check-box-list sample and the list tests use it, and most of them pass variant 2, which gives
// plain texts such as "zwei Wert".
std::unique_ptr<TCheckBoxFieldSimple> item(const QString &name, int variant)
{
    auto box = std::make_unique<TCheckBoxFieldSimple>();
    fillBase(*box, variant, name);
    box->Vorgabewert = text(variant, "Wert");
    return box;
}

// The check-box dialog that the check-box-list dialogs edit their items with, as the main window
// holds one for the whole run.
TfrmCheckBox *itemDialog()
{
    // The pointer is made once with new and never deleted, so every TfrmCheckBoxList built here,
    // and every DialogDriver that watches item dialogs, gets the same object. Whatever one test
    // leaves in it is still there in the next, for example the item mode that
    // SetCallFromCheckboxList switches or the texts last typed.
    static TfrmCheckBox *dialog = new TfrmCheckBox;
    return dialog;
}

// The project's calendar design, as the main window holds it.
TCalendarDesign &sharedDesign()
{
    // A single design for the whole run, which every calendar dialog made by kinds() edits.
    // roundTrip, cancelChangesNothing and the other generic cases can therefore change it for
    // later tests. The calendar tests further down build their own TCalendarDesign so that they
    // start from known values.
    static TCalendarDesign design;
    return design;
}

// One field kind and its dialog, as the tests drive them.
struct Kind
{
    // Stays empty when Dialog has no default constructor and the kind sets no factory of its own.
    // checkBoxListKind and calendarKind set one, because their dialogs take an item dialog or a
    // design.
    std::function<std::unique_ptr<FieldDialog>()> create;
    // A field of the kind; variant 0 and 2 fill every member, 1 leaves texts empty.
    std::function<std::unique_ptr<TFormField>(int variant, const QString &name)> sample;
    // load and save cast to the kind's concrete types with static_cast, which checks nothing. The
    // dialog must come from this kind's create, and the field from its sample or a clone of one.
    std::function<void(FieldDialog &, const TFormField &)> load;
    std::function<void(FieldDialog &, TFormField &)> save;
    std::function<void(FieldDialog &)> clear; // empty for the dialogs made for one use
    // The members the dialog does not show: they keep the edited field's values.
    std::function<void(TFormField &expected, const TFormField &edited)> keepUnshown;
    // False only for textRowKind. nameRules, keepsOwnName and nameHintKeepsLayoutStill skip kinds
    // where it is false, because their dialogs have no edtName to type into.
    bool named = true;
};

// The record is put together at compile time. create is set only if Dialog is
// default-constructible, clear only if Dialog has a ClearAll() (checked by a requires-expression),
// and keepUnshown only if a keep function is passed. sample always runs fillBase before fill, so a
// kind's fill sees the shared members already set.
template<class Dialog, class Field>
Kind kind(std::function<void(Field &, int)> fill, std::function<void(Field &, const Field &)> keep = {})
{
    Kind k;
    if constexpr (std::is_default_constructible_v<Dialog>)
        k.create = [] { return std::make_unique<Dialog>(); };
    k.sample = [fill](int variant, const QString &name) {
        auto field = std::make_unique<Field>();
        fillBase(*field, variant, name);
        fill(*field, variant);
        return field;
    };
    // Both lambdas capture nothing and take the dialog by its FieldDialog base. The calling test
    // never needs to know the concrete types: it goes through k.load(*dialog, *field) alone.
    k.load = [](FieldDialog &d, const TFormField &f) { static_cast<Dialog &>(d).LoadFromObject(static_cast<const Field &>(f)); };
    k.save = [](FieldDialog &d, TFormField &f) { static_cast<Dialog &>(d).SaveToObject(static_cast<Field &>(f)); };
    if constexpr (requires(Dialog &d) { d.ClearAll(); })
        k.clear = [](FieldDialog &d) { static_cast<Dialog &>(d).ClearAll(); };
    // Without a keep function, roundTrip expects the saved field to equal the source in every
    // member SetXMLNode writes. A kind needs keep only when its dialog leaves some member of the
    // edited field as it was.
    if (keep) {
        k.keepUnshown = [keep](TFormField &expected, const TFormField &edited) {
            keep(static_cast<Field &>(expected), static_cast<const Field &>(edited));
        };
    }
    return k;
}

Kind singleLineKind()
{
    // MinPflichtLaenge takes the extremes of int, -2147483648 in variant 0 and 2147483647
    // otherwise, so the dialog has to carry the full range through load and save. The minimum is
    // written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    return kind<TfrmEinzField, TEinzField>([](TEinzField &f, int v) {
        f.Vorgabewert = text(v, "Vorgabe");
        f.Groesse = text(v, "Groesse");
        f.maxLaenge = text(v, "Laenge");
        f.VorgabeLoeschen = v == 0;
        f.PflichtFeldTyp = v == 0 ? 3 : 1;
        f.MinPflichtLaenge = v == 0 ? -2147483647 - 1 : 2147483647;
    });
}

Kind multiLineKind()
{
    return kind<TfrmMehrzField, TMehrzField>([](TMehrzField &f, int v) {
        // Only variant 0 adds a second line, joined with CR LF, so the default text of a text area
        // must keep its line breaks in that form after load and save.
        f.Vorgabewert = text(v, "Vorgabe") + (v == 0 ? QStringLiteral("\r\nZeile 2") : QString());
        f.Hoehe = text(v, "Hoehe");
        f.Breite = text(v, "Breite");
        f.maxLaenge = text(v, "Laenge");
        f.VorgabeLoeschen = v == 0;
        f.zeichenAnzeige = v == 0;
        f.zeichenAnzeigeText = text(v, "uebrig");
    });
}

Kind passwordKind()
{
    return kind<TfrmPassField, TPassField>([](TPassField &f, int v) {
        f.Vorgabewert = text(v, "Vorgabe");
        f.Groesse = text(v, "Groesse");
        f.maxLaenge = text(v, "Laenge");
        f.VorgabeLoeschen = v == 0;
    });
}

Kind fileUploadKind()
{
    // The file-upload dialog does not show Vorgabewert or Cookie. The expected field therefore
    // takes those two from the edited field, which the save leaves as they were.
    return kind<TfrmFileUpload, TFileField>(
        [](TFileField &f, int v) {
            f.Vorgabewert = text(v, "Vorgabe");
            f.Groesse = text(v, "Groesse");
        },
        [](TFileField &expected, const TFileField &edited) {
            expected.Vorgabewert = edited.Vorgabewert;
            expected.Cookie = edited.Cookie;
        });
}

Kind textRowKind()
{
    // For variant 0 the caption gets CR LF breaks and a paragraph tag, so the text row's single
    // text box must pass them through unchanged. The keep function copies the whole edited field
    // and then puts back only the caption, because the caption is all this dialog writes.
    Kind k = kind<TfrmZwText, TZwField>([](TZwField &f, int v) {
        if (v == 0)
            f.Beschriftung += QStringLiteral("\r\n<p>zweite Zeile</p>\r\n");
    }, [](TZwField &expected, const TZwField &edited) {
        const QString text = expected.Beschriftung;
        expected = edited;
        expected.Beschriftung = text;
    });
    // The text row has no name box, and the name cases leave it out.
    k.named = false;
    return k;
}

Kind dropDownKind()
{
    // Felder holds text with a "#" inside, passed as it is. The dialog does not show Vorgabewert,
    // so the expected field takes the edited field's value.
    return kind<TfrmListBox, TDropDownField>(
        [](TDropDownField &f, int v) {
            f.Vorgabewert = text(v, "Vorgabe");
            f.Felder = text(v, "eins#zwei");
            f.Groesse = text(v, "Groesse");
        },
        [](TDropDownField &expected, const TDropDownField &edited) { expected.Vorgabewert = edited.Vorgabewert; });
}

Kind radioButtonsKind()
{
    // singleline is true only for variant 0, so the flag flips in every round trip that starts
    // from variant 0 or goes to it.
    return kind<TfrmRadioButtons, TRadioField>(
        [](TRadioField &f, int v) {
            f.Vorgabewert = text(v, "Vorgabe");
            f.Felder = text(v, "eins#zwei");
            f.singleline = v == 0;
        },
        [](TRadioField &expected, const TRadioField &edited) { expected.Vorgabewert = edited.Vorgabewert; });
}

Kind checkBoxListKind()
{
    // Variant v gives v + 1 items, and item i takes variant (v + i) % 3. For v = 2 that makes
    // three items of variants 2, 0 and 1, so the dialog must carry a changing count and items that
    // differ among themselves.
    Kind k = kind<TfrmCheckBoxList, TCheckBoxList>([](TCheckBoxList &f, int v) {
        for (int i = 0; i < v + 1; ++i)
            f.ListCheckboxes.push_back(item(QStringLiteral("item%1").arg(i), (v + i) % 3));
    });
    // The list dialog is built around the shared item dialog, the same one listItemCommands and
    // the other list tests drive.
    k.create = [] { return std::make_unique<TfrmCheckBoxList>(itemDialog()); };
    return k;
}

Kind calendarKind()
{
    // StartYear is 1990 + v and EndYear 2030 - v, so variant 2 gives 1992 to 2028. PflichtFeldTyp
    // and MinPflichtLaenge follow the variant as well, which makes every number differ between
    // source and edited field.
    Kind k = kind<TfrmCalender, TCalField>(
        [](TCalField &f, int v) {
            f.Vorgabewert = text(v, "Datum");
            f.Groesse = f.Vorgabewert;
            f.maxLaenge = text(v, "Laenge");
            f.VorgabeLoeschen = v == 0;
            f.PflichtFeldTyp = v;
            f.MinPflichtLaenge = v + 7;
            f.StartYear = 1990 + v;
            f.EndYear = 2030 - v;
        },
        // The size follows the default value; the rest of the single-line values stay.
        [](TCalField &expected, const TCalField &edited) {
            expected.Groesse = expected.Vorgabewert;
            expected.maxLaenge = edited.maxLaenge;
            expected.PflichtFeldTyp = edited.PflichtFeldTyp;
            expected.MinPflichtLaenge = edited.MinPflichtLaenge;
        });
    // Passes the shared design, so each calendar dialog of the generic cases shows and writes the
    // same TCalendarDesign.
    k.create = [] { return std::make_unique<TfrmCalender>(&sharedDesign()); };
    return k;
}

Kind checkBoxKind()
{
    return kind<TfrmCheckBox, TCheckBoxField>([](TCheckBoxField &f, int v) { f.Vorgabewert = text(v, "Wert"); });
}

// One table entry: the FieldKind enumerator, the row name tests use as a key, and the function
// that builds the Kind.
struct KindRow
{
    FieldKind kind;
    const char *name;
    Kind (*make)();
};

// The kinds the dialogs' cases run for, one row a kind: the build names a kind without its row.
constexpr KindRow kKindRows[] = {
    {FieldKind::SingleLine, "single-line", &singleLineKind},
    {FieldKind::MultiLine, "multi-line", &multiLineKind},
    {FieldKind::Password, "password", &passwordKind},
    {FieldKind::FileUpload, "file upload", &fileUploadKind},
    {FieldKind::TextRow, "text row", &textRowKind},
    {FieldKind::DropDown, "drop-down", &dropDownKind},
    {FieldKind::RadioButtons, "radio buttons", &radioButtonsKind},
    {FieldKind::CheckBoxList, "check-box list", &checkBoxListKind},
    {FieldKind::Calendar, "calendar", &calendarKind},
    {FieldKind::CheckBox, "check box", &checkBoxKind},
};
// The build stops unless velmora::oneRowPerKind accepts the table, so adding a FieldKind without
// adding a row here fails at compile time and not at run time.
static_assert(velmora::oneRowPerKind(kKindRows), "a dialog case for every field kind");

// Built once, on the first call, from kKindRows, then shared by every data function and test.
// std::map orders by name, so the data rows come in alphabetical order of kind names ("calendar",
// "check box", ...) and not in table order. Tests fetch a kind with at(), which throws for a name
// not in the table.
const std::map<QString, Kind> &kinds()
{
    static const std::map<QString, Kind> all = [] {
        std::map<QString, Kind> m;
        for (const KindRow &row : kKindRows)
            m[QLatin1String(row.name)] = row.make();
        return m;
    }();
    return all;
}

// The dialogs name their OK button either btOk or btOK; the check-box list uses btOK, as
// tabOrder_data shows. Returns nullptr if neither exists, and callers click the result without a
// check.
QPushButton *okButton(QDialog &dialog)
{
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("btOk"));
    return ok ? ok : dialog.findChild<QPushButton *>(QStringLiteral("btOK"));
}

// Tries the cancel button names in this order and returns the first one found, or an empty string.
// Callers pass the name to press() or findChild.
QString cancelButtonName(QDialog &dialog)
{
    for (const char *name : {"buttonCancel", "btCancel", "Button1"}) {
        if (dialog.findChild<QPushButton *>(QLatin1String(name)))
            return QLatin1String(name);
    }
    return {};
}

// Reads the text for key in the program's current language at the moment of the call, so the
// expected messages follow whatever language the test has set.
QString lang(const char *key)
{
    return velmora::languageText(QLatin1String(key));
}

} // namespace

// The test class. Its state is kept across all tests: the sandbox, the settings scope and the
// shared form, while ModalSeam is emptied before each test.
class TestFieldDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void roundTrip_data();
    void roundTrip();
    void nameRules_data();
    void nameRules();
    void keepsOwnName_data();
    void keepsOwnName();
    void sharedNameRefusedOnTheEarlierField();
    void cancelChangesNothing_data();
    void cancelChangesNothing();

    void returnPressesFocusedButton_data();
    void returnPressesFocusedButton();
    void ctrlReturnIsOk_data();
    void ctrlReturnIsOk();
    void buttonOrder_data();
    void buttonOrder();
    void nameHint_data();
    void nameHint();
    void nameHintKeepsLayoutStill_data();
    void nameHintKeepsLayoutStill();
    void checkBoxListHeadersShowWhole_data();
    void checkBoxListHeadersShowWhole();

    void clearAllDefaults();
    void singleLineKeepsCheckKind();
    void checkBoxDefaultValueWarning();
    void checkBoxItemModeSkipsNameInUse();
    void pageNamesOfItemsAndEditedFields();

    void listItemCommands();
    void listCommandsNeedAnItem();
    void listItemNames_data();
    void listItemNames();
    void listCancelKeepsItems();
    void listDeleteAsks();

    void tabOrder_data();
    void tabOrder();
    void captionsInBothLanguages_data();
    void captionsInBothLanguages();
    void checkKindSurvivesLanguageChange();

    void calendarYears();
    void calendarYearCheck_data();
    void calendarYearCheck();
    void calendarDesign();
    void calendarDesignSurvivesRestore();
    void calendarPreview();
    void calendarPreviewFails_data();
    void calendarPreviewFails();

private:
    // The fields the dialogs check names against: a single-line field, a check-box list with
    // two items, a text row (empty name) and a field whose old name is no script name.
    void fillForm();

    // Declared before m_settings, so it is destroyed after it. cleanupTestCase also ends the
    // settings scope explicitly while the sandbox still exists.
    std::unique_ptr<Sandbox> m_sandbox;
    std::unique_ptr<SettingsScope> m_settings;
    // Filled once by fillForm. Its order matters: index 0 "vorname", 1 the list "liste" with items
    // "eins" and "zwei", 2 a text row, 3 "alt-name", and 4 the text area "nachricht", whose index
    // count() - 1 some tests use. Tests that need more fields work on a clone of it.
    TFieldList m_form;
    // Static because it reads only the global records of ModalSeam and no member.
    static QStringList notices();
    // The preview's program files in the resource folder, all but leftOut.
    void shipCalendarTemplates(const QString &leftOut = QString());
};

// The sandbox comes first so the real language file and the settings scope are set up inside it.
// The form is filled last, once for every test.
void TestFieldDialogs::initTestCase()
{
    m_sandbox = std::make_unique<Sandbox>();
    m_sandbox->useRealLanguageFile();
    m_settings = std::make_unique<SettingsScope>(QStringLiteral("English"));
    fillForm();
}

void TestFieldDialogs::cleanupTestCase()
{
    m_settings.reset();
}

void TestFieldDialogs::init()
{
    // Without this, notices() would also return the boxes of earlier tests, and exact comparisons
    // such as QCOMPARE(notices(), expected) would fail.
    velmora::ModalSeam::reset();
}

void TestFieldDialogs::shipCalendarTemplates(const QString &leftOut)
{
    // Each file is removed first, so a file left out is really absent even when an earlier test
    // shipped it. Passing an empty leftOut copies all three files from the source resources.
    for (const char *file : {"cal/cal_preview.html", "cal/cal.js", "cal/cal.css"}) {
        QFile::remove(m_sandbox->resource(QLatin1String(file)));
        if (leftOut != QLatin1String(file))
            writeFile(m_sandbox->resource(QLatin1String(file)), readFile(QStringLiteral(VELMORA_RESOURCES "/") + QLatin1String(file)));
    }
}

QStringList TestFieldDialogs::notices()
{
    QStringList texts;
    // Keeps only Notice records, so confirmation questions such as the delete prompt in
    // listDeleteAsks are not counted.
    for (const velmora::ModalRecord &box : velmora::ModalSeam::shown()) {
        if (box.kind == velmora::ModalRecord::Notice)
            texts.append(box.text);
    }
    return texts;
}

void TestFieldDialogs::fillForm()
{
    // The list's two items are named "eins" and "zwei", so nameRules can show that a list item's
    // name counts as taken.
    auto single = std::make_unique<TEinzField>();
    single->Name = QStringLiteral("vorname");
    m_form.append(std::move(single));
    auto list = std::make_unique<TCheckBoxList>();
    list->Name = QStringLiteral("liste");
    list->ListCheckboxes.push_back(item(QStringLiteral("eins"), 2));
    list->ListCheckboxes.push_back(item(QStringLiteral("zwei"), 2));
    m_form.append(std::move(list));
    m_form.append(std::make_unique<TZwField>());
    auto old = std::make_unique<TEinzField>();
    old->Name = QStringLiteral("alt-name");
    m_form.append(std::move(old));
    // maxLaenge and zeichenAnzeige are set on the text area, so the page posts a counter box for
    // it. That makes "anzeige_nachricht" a page name in nameRules, while "anzeige_vorname" stays
    // free.
    auto area = std::make_unique<TMehrzField>();
    area->Name = QStringLiteral("nachricht");
    area->maxLaenge = QStringLiteral("200");
    area->zeichenAnzeige = true;
    m_form.append(std::move(area));
}

void TestFieldDialogs::roundTrip_data()
{
    QTest::addColumn<QString>("kindName");
    // One row for each kind, named after its key.
    for (const auto &[name, k] : kinds())
        QTest::newRow(qPrintable(name)) << name;
}

void TestFieldDialogs::roundTrip()
{
    // One dialog serves all three variants, so each load must overwrite what the previous one
    // left. Variant v is saved into a clone of variant (v + 1) % 3 named "anders": for v = 0 that
    // means variant 1, whose texts are empty. A member the dialog did not write would keep the
    // edited field's value and show in the comparison, unless keepUnshown declares it.
    QFETCH(QString, kindName);
    const Kind &k = kinds().at(kindName);
    auto dialog = k.create();
    for (const int variant : {0, 1, 2}) {
        const auto source = k.sample(variant, QStringLiteral("feld%1").arg(variant));
        const auto edited = k.sample((variant + 1) % 3, QStringLiteral("anders"));
        k.load(*dialog, *source);
        auto result = edited->clone();
        k.save(*dialog, *result);
        auto expected = source->clone();
        if (k.keepUnshown)
            k.keepUnshown(*expected, *edited);
        QCOMPARE(QString::fromUtf8(nodeOf(*result)), QString::fromUtf8(nodeOf(*expected)));
    }
}

void TestFieldDialogs::nameRules_data()
{
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    for (const auto &[kindName, k] : kinds()) {
        if (!k.named)
            continue;
        // A named copy: clang 14 does not let a lambda capture a structured binding.
        const QString &kind = kindName;
        const auto row = [&](const char *what, const QString &name, const QStringList &messages) {
            QTest::addRow("%s: %s", qPrintable(kind), what) << kind << name << messages;
        };
        // The form holds a text row, whose name is empty; one OK shows one box, of the first rule
        // that fails.
        row("empty", QString(), {"txtCalender0"});
        // "vorname" is the single-line field, "liste" the check-box list and "zwei" one of the
        // list's items, so both field names and item names count as taken.
        row("another field's", QStringLiteral("vorname"), {"txtCalender1"});
        row("the list's", QStringLiteral("liste"), {"txtCalender1"});
        row("an item's", QStringLiteral("zwei"), {"txtCalender1"});
        row("digit first", QStringLiteral("1abc"), {"txtFieldNameInvalid"});
        row("hyphen", QStringLiteral("a-b"), {"txtFieldNameInvalid"});
        row("umlaut", QStringLiteral("größe"), {"txtFieldNameInvalid"});
        // "alt-name" is the name of another field and also breaks the character rule, yet the
        // expected box is the invalid-name one. So the character rule is checked before the in-use
        // rule.
        row("old name of another field", QStringLiteral("alt-name"), {"txtFieldNameInvalid"});
        // "Vorname" differs from "vorname" only in case and is accepted, so the in-use comparison
        // is case-sensitive.
        row("other case", QStringLiteral("Vorname"), none);
        row("free", QStringLiteral("_plz2"), none);
        // The names the page posts itself, a text area's counter box among them.
        row("a recipient the page posts", QStringLiteral("settings_recipient"), {"txtFieldNamePage"});
        row("the return flag the page posts", QStringLiteral("ReturnToSender"), {"txtFieldNamePage"});
        row("the captcha's answer", QStringLiteral("captcha_answer"), {"txtFieldNamePage"});
        row("a counter box's", QStringLiteral("anzeige_nachricht"), {"txtFieldNamePage"});
        // "vorname" is a single-line field and has no counter box, so the page posts no field of
        // that name.
        row("the counter box's of no text area", QStringLiteral("anzeige_vorname"), none);
        row("a button of the page, which posts nothing", QStringLiteral("print"), none);
    }
}

void TestFieldDialogs::nameRules()
{
    // Each row builds a fresh dialog and opens it with show(), not exec(), so the test itself
    // clicks OK. It switches to the second tab first, to check that OK comes back to the first
    // one. It fills caption and Vorgabewert so that only the name can be refused; the check box,
    // for example, warns about an empty value (checkBoxDefaultValueWarning).
    QFETCH(QString, kindName);
    QFETCH(QString, name);
    QFETCH(QStringList, messages);
    const Kind &k = kinds().at(kindName);
    auto dialog = k.create();
    dialog->setFieldList(&m_form);
    if (k.clear)
        k.clear(*dialog);
    dialog->show();
    auto *tabs = dialog->findChild<QTabWidget *>();
    if (tabs)
        tabs->setCurrentIndex(1);
    dialog->findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(name);
    dialog->findChild<QLineEdit *>(QStringLiteral("edtBeschriftung"))->setText(QStringLiteral("x"));
    if (auto *value = dialog->findChild<QLineEdit *>(QStringLiteral("edtVorgabewert")))
        value->setText(QStringLiteral("X"));
    okButton(*dialog)->click();

    QStringList expected;
    for (const QString &key : messages)
        expected.append(lang(qPrintable(key)));
    QCOMPARE(notices(), expected);
    QCOMPARE(dialog->isVisible(), !messages.isEmpty());
    // A refused OK leaves the dialog open with the result it had before, 0, which is also the
    // value of QDialog::Rejected.
    QCOMPARE(dialog->result(), messages.isEmpty() ? int(QDialog::Accepted) : 0);
    // OK switches to the first tab, where the name is.
    if (tabs)
        QCOMPARE(tabs->currentIndex(), 0);
}

void TestFieldDialogs::keepsOwnName_data()
{
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("accepted");
    for (const auto &[kindName, k] : kinds()) {
        if (!k.named)
            continue;
        QTest::addRow("%s: unchanged", qPrintable(kindName)) << kindName << QStringLiteral("alt-name") << true;
        QTest::addRow("%s: changed, still no script name", qPrintable(kindName)) << kindName << QStringLiteral("alt-name2") << false;
        QTest::addRow("%s: mended", qPrintable(kindName)) << kindName << QStringLiteral("alt_name") << true;
    }
}

// A field keeps its own name on edit, even an old one that is no script name.
void TestFieldDialogs::keepsOwnName()
{
    QFETCH(QString, kindName);
    QFETCH(QString, newName);
    QFETCH(bool, accepted);
    const Kind &k = kinds().at(kindName);
    // The edited field, at index 1, is named "alt-name", which breaks the character rule. The
    // result depends on whether the name was changed: keeping it is accepted, "alt-name2" is
    // refused, and "alt_name" is accepted.
    TFieldList form;
    form.append(k.sample(2, QStringLiteral("vorname")));
    form.append(k.sample(2, QStringLiteral("alt-name")));
    auto dialog = k.create();
    dialog->setFieldList(&form);
    if (k.clear)
        k.clear(*dialog);
    // Tells the dialog which entry of the list it edits. The test expects that entry's own name
    // not to count as in use, and the name not to be refused as long as it is unchanged.
    dialog->feldNr = 1;
    k.load(*dialog, form.at(1));
    dialog->show();
    dialog->findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(newName);
    okButton(*dialog)->click();
    QCOMPARE(dialog->isVisible(), !accepted);
    QCOMPARE(notices().isEmpty(), accepted);
}

// The lookup answers with the last field bearing a name: of two fields that already share one,
// the earlier cannot keep it.
void TestFieldDialogs::sharedNameRefusedOnTheEarlierField()
{
    // Two fields share "doppelt". The row-0 edit gets txtCalender1 and the row-1 edit gets no box,
    // so the lookup finds the later field and compares it with the edited index.
    TFieldList form;
    for (int i = 0; i < 2; ++i) {
        auto field = std::make_unique<TEinzField>();
        field->Name = QStringLiteral("doppelt");
        form.append(std::move(field));
    }
    for (const int row : {0, 1}) {
        // Reset here as well as in init(), so each pass of the loop compares only its own boxes.
        velmora::ModalSeam::reset();
        TfrmEinzField dialog;
        dialog.setFieldList(&form);
        dialog.feldNr = row;
        dialog.LoadFromObject(static_cast<const TEinzField &>(form.at(row)));
        dialog.show();
        okButton(dialog)->click();
        QCOMPARE(notices(), row == 0 ? QStringList(lang("txtCalender1")) : QStringList());
    }
}

void TestFieldDialogs::cancelChangesNothing_data()
{
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<int>("closing"); // 0: the Cancel button, 1: Escape, 2: Escape on the last tab
    for (const auto &[name, k] : kinds()) {
        QTest::addRow("%s, Cancel", qPrintable(name)) << name << 0;
        QTest::addRow("%s, Escape", qPrintable(name)) << name << 1;
        QTest::addRow("%s, Escape on the last tab", qPrintable(name)) << name << 2;
    }
}

// Cancel, or Escape from wherever the focus is, closes the dialog and changes nothing; Return,
// typed into the dialog, does not close it.
void TestFieldDialogs::cancelChangesNothing()
{
    QFETCH(QString, kindName);
    QFETCH(int, closing);
    const Kind &k = kinds().at(kindName);
    // The sample is variant 0, so every member has a value, and before holds its bytes. The first
    // step changes every edit box, memo and check box, then empties the name and clicks OK, which
    // must be refused. The second step closes the dialog. The queued steps drive it while exec()
    // runs.
    auto field = k.sample(0, QStringLiteral("feld"));
    const QByteArray before = nodeOf(*field);
    auto dialog = k.create();
    dialog->setFieldList(&m_form);
    dialog->feldNr = 0;
    k.load(*dialog, *field);
    const QString cancel = cancelButtonName(*dialog);
    DialogDriver driver(dialog.get());
    driver.then([&](QDialog *d) {
        for (QLineEdit *edit : d->findChildren<QLineEdit *>())
            edit->setText(QStringLiteral("geändert"));
        for (QPlainTextEdit *memo : d->findChildren<QPlainTextEdit *>())
            memo->setPlainText(QStringLiteral("geändert"));
        for (QCheckBox *box : d->findChildren<QCheckBox *>())
            box->toggle();
        // A refused OK before the Cancel changes nothing either.
        if (auto *name = d->findChild<QLineEdit *>(QStringLiteral("edtName"))) {
            name->clear();
            okButton(*d)->click();
        }
    });
    bool stayed = true;
    if (closing == 0) {
        driver.then(press(cancel));
    } else {
        driver.then([&](QDialog *d) {
            // For closing 2 the last tab is shown and focus goes to its first visible, enabled
            // control that takes Tab. Escape then comes from a control away from the first tab.
            if (auto *tabs = d->findChild<QTabWidget *>(); tabs && closing == 2) {
                tabs->setCurrentIndex(tabs->count() - 1);
                for (QWidget *control : tabs->currentWidget()->findChildren<QWidget *>()) {
                    if ((control->focusPolicy() & Qt::TabFocus) && control->isVisible() && control->isEnabled()) {
                        control->setFocus(Qt::TabFocusReason);
                        break;
                    }
                }
            }
            QVERIFY(d->focusWidget());
            // An "x" is typed so the focused box is not empty, then Return and Enter are sent.
            // stayed stays true only if the dialog was still visible after each key.
            QTest::keyClicks(d->focusWidget(), QStringLiteral("x"));
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                QTest::keyClick(d->focusWidget(), key);
                stayed = stayed && d->isVisible();
            }
            QTest::keyClick(d->focusWidget(), Qt::Key_Escape);
        });
    }
    const int result = dialog->exec();
    // Only an accepted dialog is saved. A dialog that closed as accepted by mistake then also
    // changes the field, and the byte comparison shows that too.
    if (result == QDialog::Accepted)
        k.save(*dialog, *field);
    QVERIFY2(stayed, "Return closed the dialog");
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(driver.unplanned, 0);
    QCOMPARE(nodeOf(*field), before);
    // QDialog presses its default button, or an autoDefault button that has focus, on Return. No
    // button may be either, or Return typed in an edit box would press OK.
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
}

void TestFieldDialogs::returnPressesFocusedButton_data()
{
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<bool>("ok");
    for (const auto &[name, k] : kinds()) {
        QTest::addRow("%s, OK", qPrintable(name)) << name << true;
        QTest::addRow("%s, Cancel", qPrintable(name)) << name << false;
    }
}

// Return on the focused OK or Cancel presses it, as Space does; Return elsewhere still does not
// close the dialog (cancelChangesNothing).
void TestFieldDialogs::returnPressesFocusedButton()
{
    QFETCH(QString, kindName);
    QFETCH(bool, ok);
    const Kind &k = kinds().at(kindName);
    // "neu" is taken by no field of m_form, so OK passes its checks, and feldNr -1 marks a new
    // field rather than an edit of one.
    auto field = k.sample(0, QStringLiteral("neu"));
    auto dialog = k.create();
    dialog->setFieldList(&m_form);
    k.load(*dialog, *field);
    dialog->feldNr = -1;
    DialogDriver driver(dialog.get());
    driver.then([&](QDialog *d) {
        // The dialog is made the active window and the test waits for it, so setFocus really moves
        // the keyboard focus and the key reaches the button.
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        // The static_cast gives both branches of the conditional one type: okButton returns a
        // QPushButton and findChild a QWidget.
        QWidget *button = ok ? static_cast<QWidget *>(okButton(*d)) : d->findChild<QWidget *>(cancelButtonName(*d));
        button->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Return);
    });
    const int result = dialog->exec();
    QCOMPARE(result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(driver.unplanned, 0);
    QVERIFY(notices().isEmpty());
}

void TestFieldDialogs::ctrlReturnIsOk_data()
{
    // One row with a name for each kind, plus two without one. The empty-name rows expect the
    // txtCalender0 notice and, after the Escape below, a rejected dialog.
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<bool>("emptyName");
    for (const auto &[name, k] : kinds())
        QTest::addRow("%s", qPrintable(name)) << name << false;
    QTest::newRow("single-line, no name") << "single-line" << true;
    QTest::newRow("check-box list, no name") << "check-box list" << true;
}

// Ctrl+Return is OK from every control of the first tab, memos included, with OK's checks: a
// missing name keeps the dialog open.
void TestFieldDialogs::ctrlReturnIsOk()
{
    // Where the dialog has no QPlainTextEdit, the control is the one that holds focus when the
    // dialog opens. For such a control property("plainText") is an invalid QVariant, whose string
    // is empty before and after, so only a memo can add an entry to reached.
    QFETCH(QString, kindName);
    QFETCH(bool, emptyName);
    const Kind &k = kinds().at(kindName);
    auto field = k.sample(0, emptyName ? QString() : QStringLiteral("neu"));
    auto dialog = k.create();
    dialog->setFieldList(&m_form);
    k.load(*dialog, *field);
    dialog->feldNr = -1;
    QStringList reached;
    DialogDriver driver(dialog.get());
    driver.then([&](QDialog *d) {
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        // The last control of the order before the buttons: a memo where the dialog has one.
        QWidget *control = d->findChild<QPlainTextEdit *>();
        if (!control)
            control = QApplication::focusWidget();
        control->setFocus(Qt::TabFocusReason);
        const QString before = control->property("plainText").toString();
        QTest::keyClick(control, Qt::Key_Return, Qt::ControlModifier);
        if (control->property("plainText").toString() != before)
            reached.append(QStringLiteral("the memo took the key"));
        // A refused OK leaves the dialog open. Escape then closes it, so exec() returns Rejected
        // instead of waiting.
        if (d->isVisible())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    const int result = dialog->exec();
    QVERIFY2(reached.isEmpty(), qPrintable(reached.join(u' ')));
    QCOMPARE(result, emptyName ? int(QDialog::Rejected) : int(QDialog::Accepted));
    QCOMPARE(notices(), emptyName ? QStringList{lang("txtCalender0")} : QStringList());
}

void TestFieldDialogs::buttonOrder_data()
{
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<QString>("desktop");
    for (const auto &[name, k] : kinds()) {
        for (const char *desktop : {"GNOME", "KDE"})
            QTest::addRow("%s, %s", qPrintable(name), desktop) << name << QString::fromLatin1(desktop);
    }
}

// OK and Cancel stand as in the desktop's own dialogs, and Tab reaches them in that order.
void TestFieldDialogs::buttonOrder()
{
    // Expects Cancel before OK under GNOME and OK before Cancel under KDE. A Tab from the first of
    // the two must reach the second.
    QFETCH(QString, kindName);
    QFETCH(QString, desktop);
    DesktopScope scope(desktop);
    auto dialog = kinds().at(kindName).create();
    const QString ok = okButton(*dialog)->objectName();
    const QString cancel = cancelButtonName(*dialog);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    const QStringList expected = desktop == u"GNOME" ? QStringList{cancel, ok} : QStringList{ok, cancel};
    QCOMPARE(shownOrder(dialog.get(), {ok, cancel}), expected);
    dialog->findChild<QWidget *>(expected.first())->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), expected.last());
    dialog->hide();
}

void TestFieldDialogs::nameHint_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown"); // the refused character as the hint names it
    for (const char *language : {"Deutsch", "English"}) {
        const QString space = ReadLanguageIniFile(QLatin1String(language), QStringLiteral("txtNameSpace"));
        // The last character left out is the one named.
        QTest::addRow("%s, Größe der Firma", language) << language << "Größe der Firma" << "GrederFirma"
                                                       << "txtNameRefusedCharacter" << space;
        QTest::addRow("%s, Größe", language) << language << "Größe" << "Gre" << "txtNameRefusedCharacter" << "\"ß\"";
        QTest::addRow("%s, 1abc", language) << language << "1abc" << "abc" << "txtNameRefusedStart" << "\"1\"";
        QTest::addRow("%s, a-b", language) << language << "a-b" << "ab" << "txtNameRefusedCharacter" << "\"-\"";
        QTest::addRow("%s, abc", language) << language << "abc" << "abc" << "" << "";
    }
}

// The name box keeps its rule and says below itself which character it left out and why, in the
// program's language; the next opening starts without it.
void TestFieldDialogs::nameHint()
{
    // Each character goes in as a key event with Key_unknown and its text, the way typing delivers
    // it. Everything is read and stored before the language is set back to English, and only then
    // compared, so a failing QCOMPARE cannot leave Deutsch set.
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QString, shown);
    Settings->SetLanguage(language);
    TfrmEinzField dialog;
    dialog.ClearAll();
    dialog.show();
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("edtName"));
    auto *hint = dialog.findChild<QLabel *>(QStringLiteral("lblNameHint"));
    QVERIFY(hint);
    QVERIFY(!hint->isVisible());
    edit->setFocus();
    for (const QChar c : typed) // as typed, one key a character
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    const QString expected = key.isEmpty() ? QString() : ReadLanguageIniFile(language, key).arg(shown);
    const QString got = edit->text();
    const bool visible = hint->isVisible();
    const QString text = hint->text();
    dialog.hide();
    // Hide, ClearAll and show again are what a second opening of the dialog does. The hint must be
    // hidden after it, and the name box empty.
    dialog.ClearAll();
    dialog.show();
    const bool hiddenAfterClear = !hint->isVisible();
    Settings->SetLanguage(QStringLiteral("English"));
    QCOMPARE(got, name);
    QCOMPARE(edit->text(), QString());
    QCOMPARE(visible, !key.isEmpty());
    if (!key.isEmpty()) {
        QCOMPARE(text, expected);
        QVERIFY(!expected.isEmpty());
        // What the hint says of the letters holds for every one it names: "ß" is no umlaut, and
        // has no accent.
        QVERIFY2(!text.contains(QLatin1String("Umlaut")) && !text.contains(QLatin1String("accent")), qPrintable(text));
    }
    QVERIFY(hiddenAfterClear);
    dialog.hide();
}

void TestFieldDialogs::nameHintKeepsLayoutStill_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("kind");
    for (const char *language : {"Deutsch", "English"}) {
        for (const auto &[name, k] : kinds()) {
            if (k.named && k.create)
                QTest::addRow("%s, %s", language, qPrintable(name)) << language << name;
        }
    }
}

// While the user types a name and the hint comes, changes and goes, nothing in the dialog moves:
// the "Name" label stays level with its edit, the rows below stay where they are.
void TestFieldDialogs::nameHintKeepsLayoutStill()
{
    QFETCH(QString, language);
    QFETCH(QString, kind);
    Settings->SetLanguage(language);
    auto dialog = kinds().at(kind).create();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("edtName"));
    QVERIFY(edit);
    // The name label is the one whose buddy is the name box. places() lists the position of every
    // visible named widget within the dialog, the hint aside, so a widget pushed aside by the hint
    // shows up as a changed line.
    QLabel *nameLabel = nullptr;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->buddy() == edit)
            nameLabel = label;
    }
    QVERIFY(nameLabel);
    const auto places = [&dialog] {
        QStringList all;
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            if (w->isVisible() && !w->objectName().isEmpty() && w->objectName() != u"lblNameHint")
                all.append(QStringLiteral("%1 %2,%3").arg(w->objectName()).arg(w->mapTo(dialog.get(), QPoint()).x()).arg(w->mapTo(dialog.get(), QPoint()).y()));
        }
        return all;
    };
    const QStringList before = places();
    const auto centre = [&dialog](QWidget *w) { return w->mapTo(dialog.get(), w->rect().center()).y(); };
    QVERIFY2(qAbs(centre(nameLabel) - centre(edit)) <= 2, qPrintable(QStringLiteral("%1 %2").arg(centre(nameLabel)).arg(centre(edit))));
    edit->setFocus();
    QStringList moved;
    // processEvents after each character lets the layout settle before positions are read. moved
    // collects each character after which something moved, so a failure says which key caused it.
    for (const QChar c : QStringLiteral("Größe der Firma 1")) {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCoreApplication::processEvents();
        if (places() != before)
            moved.append(c);
    }
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("lblNameHint"))->isVisible());
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(u',')));
    QVERIFY(qAbs(centre(nameLabel) - centre(edit)) <= 2);
    dialog->hide();
    Settings->SetLanguage(QStringLiteral("English"));
}

void TestFieldDialogs::checkBoxListHeadersShowWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Deutsch") << "Deutsch";
    QTest::newRow("English") << "English";
}

// Every column of the item grid is as wide as its header in the language ("Beschreibung").
void TestFieldDialogs::checkBoxListHeadersShowWhole()
{
    QFETCH(QString, language);
    // A local item dialog is used here, not the shared one, so the list dialog is built fresh in
    // the language being tested. Each column must be at least the header text's width plus 8
    // pixels, measured with the header's own font.
    Settings->SetLanguage(language);
    TfrmCheckBox itemDialog;
    TfrmCheckBoxList dialog(&itemDialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *grid = dialog.findChild<QTableWidget *>(QStringLiteral("ListItems"));
    QVERIFY(grid);
    const QFontMetrics metrics(grid->horizontalHeader()->font());
    for (int column = 0; column < grid->columnCount(); ++column) {
        const QString header = grid->horizontalHeaderItem(column)->text();
        QVERIFY(!header.isEmpty());
        QVERIFY2(grid->columnWidth(column) >= metrics.horizontalAdvance(header) + 8,
                 qPrintable(QStringLiteral("%1: %2").arg(header).arg(grid->columnWidth(column))));
    }
    dialog.hide();
    Settings->SetLanguage(QStringLiteral("English"));
}

void TestFieldDialogs::clearAllDefaults()
{
    const auto cleared = [](const QString &kindName) {
        const Kind &k = kinds().at(kindName);
        auto dialog = k.create();
        auto filled = k.sample(0, QStringLiteral("alt"));
        k.load(*dialog, *filled);
        dialog->feldNr = 4;
        k.clear(*dialog);
        if (dialog->feldNr != -1)
            return std::unique_ptr<TFormField>();
        auto result = k.sample(2, QStringLiteral("x"));
        k.save(*dialog, *result);
        return result;
    };
    {
        auto f = cleared(QStringLiteral("single-line"));
        QVERIFY(f);
        auto &e = static_cast<TEinzField &>(*f);
        QCOMPARE(e.Name, QString());
        QCOMPARE(e.Beschriftung, QString());
        QCOMPARE(e.BeschriftungNach, QString());
        QCOMPARE(e.Vorgabewert, QString());
        // Defaults after ClearAll: size "15" and maximum length "100".
        QCOMPARE(e.Groesse, QStringLiteral("15"));
        QCOMPARE(e.maxLaenge, QStringLiteral("100"));
        QVERIFY(!e.Pflicht && !e.Cookie && !e.VorgabeLoeschen);
        QCOMPARE(e.Meldung, QString());
        // The check kind and minimum length of the last field stay.
        QCOMPARE(e.PflichtFeldTyp, 3);
        // The value stays the int minimum that variant 0 loaded before ClearAll.
        QCOMPARE(e.MinPflichtLaenge, -2147483647 - 1);
    }
    {
        auto f = cleared(QStringLiteral("multi-line"));
        auto &e = static_cast<TMehrzField &>(*f);
        QCOMPARE(e.Hoehe, QStringLiteral("5"));
        QCOMPARE(e.Breite, QStringLiteral("40"));
        QCOMPARE(e.maxLaenge, QString());
        QVERIFY(!e.zeichenAnzeige && !e.Pflicht && !e.Cookie && !e.VorgabeLoeschen);
        // The counter text is the language's txtMultiline0, not an empty string.
        QCOMPARE(e.zeichenAnzeigeText, lang("txtMultiline0"));
    }
    {
        auto f = cleared(QStringLiteral("password"));
        auto &e = static_cast<TPassField &>(*f);
        QCOMPARE(e.Groesse, QStringLiteral("15"));
        QCOMPARE(e.maxLaenge, QStringLiteral("100"));
        QCOMPARE(e.Vorgabewert, QString());
        QVERIFY(!e.Pflicht && !e.Cookie && !e.VorgabeLoeschen);
    }
    {
        auto f = cleared(QStringLiteral("file upload"));
        auto &e = static_cast<TFileField &>(*f);
        QCOMPARE(e.Groesse, QStringLiteral("15"));
        QCOMPARE(e.Name, QString());
        QVERIFY(!e.Pflicht);
    }
    {
        auto f = cleared(QStringLiteral("drop-down"));
        auto &e = static_cast<TDropDownField &>(*f);
        QCOMPARE(e.Groesse, QStringLiteral("5"));
        QCOMPARE(e.Felder, QString());
        QVERIFY(!e.Pflicht && !e.Cookie);
    }
    {
        auto f = cleared(QStringLiteral("radio buttons"));
        auto &e = static_cast<TRadioField &>(*f);
        QCOMPARE(e.Felder, QString());
        QVERIFY(!e.singleline && !e.Pflicht && !e.Cookie);
    }
    {
        auto f = cleared(QStringLiteral("check box"));
        auto &e = static_cast<TCheckBoxField &>(*f);
        // The check box's value becomes "X" after ClearAll.
        QCOMPARE(e.Vorgabewert, QStringLiteral("X"));
        QCOMPARE(e.BeschriftungNach, QString());
        QVERIFY(!e.Pflicht && !e.Cookie);
    }
    {
        auto f = cleared(QStringLiteral("text row"));
        QCOMPARE(f->Beschriftung, QString());
    }
}

void TestFieldDialogs::singleLineKeepsCheckKind()
{
    TfrmEinzField dialog;
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("cboCheckType"));
    auto *minimum = dialog.findChild<QSpinBox *>(QStringLiteral("edtMindestLaenge"));
    dialog.show();
    QVERIFY(!minimum->isVisible());
    TEinzField field;
    field.PflichtFeldTyp = 3;
    field.MinPflichtLaenge = 8;
    dialog.LoadFromObject(field);
    QVERIFY(minimum->isVisible());
    dialog.ClearAll();
    QCOMPARE(combo->currentIndex(), 3);
    QCOMPARE(minimum->value(), 8);
    QVERIFY(minimum->isVisible());
    combo->setCurrentIndex(1);
    QVERIFY(!minimum->isVisible());
}

void TestFieldDialogs::checkBoxDefaultValueWarning()
{
    // With the name empty, the first OK shows only the name's notice and the dialog stays open.
    // With the name "agb" and no value, OK shows the warning but still closes, and SaveToObject
    // gives an empty Vorgabewert.
    const QString warning = QStringLiteral("Please enter a default value. Otherwise this field will not be transmitted.");
    TfrmCheckBox dialog;
    dialog.setFieldList(&m_form);
    dialog.ClearAll();
    dialog.show();
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("edtName"));
    dialog.findChild<QLineEdit *>(QStringLiteral("edtVorgabewert"))->clear();
    // With an empty name only the name's text appears.
    dialog.findChild<QPushButton *>(QStringLiteral("btOk"))->click();
    QCOMPARE(notices(), QStringList({lang("txtCalender0")}));
    QVERIFY(dialog.isVisible());
    velmora::ModalSeam::reset();
    // A warning only: the box closes and is saved without a value.
    name->setText(QStringLiteral("agb"));
    dialog.findChild<QPushButton *>(QStringLiteral("btOk"))->click();
    QCOMPARE(notices(), QStringList(warning));
    QVERIFY(!dialog.isVisible());
    TCheckBoxField field;
    dialog.SaveToObject(field);
    QCOMPARE(field.Vorgabewert, QString());

    // The warning speaks the program's language.
    velmora::ModalSeam::reset();
    // The dialog was built in English. The Deutsch warning shows that the text is read when OK is
    // clicked. English is set back before the comparison.
    Settings->SetLanguage(QStringLiteral("Deutsch"));
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("btOk"))->click();
    Settings->SetLanguage(QStringLiteral("English"));
    QCOMPARE(notices(), QStringList(QStringLiteral("Bitte geben Sie einen Vorgabewert ein, sonst wird dieses Feld nicht \u00FCbertragen.")));
}

// An item of a check-box list is refused a name the page posts as a field is; a field being
// edited may take the name its own counter box had, which then is named after the new name; a
// loaded name the page posts is refused even unchanged.
void TestFieldDialogs::pageNamesOfItemsAndEditedFields()
{
    // In item mode both a name the page posts and the text area's counter name are refused with
    // txtFieldNamePage, and the dialog stays open. reject() closes it for the next pass.
    TfrmCheckBox item;
    item.setFieldList(&m_form);
    // The item's number counts the list's items, not the fields: the text area stays counted.
    for (const QString &name : {QStringLiteral("settings_subject"), QStringLiteral("anzeige_nachricht")}) {
        velmora::ModalSeam::reset();
        item.ClearAll();
        item.SetCallFromCheckboxList(true);
        item.feldNr = m_form.count() - 1;
        item.show();
        item.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(name);
        item.findChild<QPushButton *>(QStringLiteral("btOk"))->click();
        QCOMPARE(notices(), QStringList(lang("txtFieldNamePage")));
        QVERIFY(item.isVisible());
        item.reject();
    }

    // The text area of m_form may take its own counter's name, "anzeige_nachricht": no notice, and
    // the dialog closes.
    TfrmMehrzField area;
    area.setFieldList(&m_form);
    area.feldNr = m_form.count() - 1;
    area.LoadFromObject(static_cast<const TMehrzField &>(m_form.at(area.feldNr)));
    area.show();
    velmora::ModalSeam::reset();
    area.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("anzeige_nachricht"));
    okButton(area)->click();
    QCOMPARE(notices(), QStringList());
    QVERIFY(!area.isVisible());

    // Unlike an old name that breaks the character rule (keepsOwnName), a loaded name the page
    // posts is refused even unchanged. OK is clicked without typing anything.
    TFieldList loaded;
    auto recipient = std::make_unique<TEinzField>();
    recipient->Name = QStringLiteral("settings_recipient");
    loaded.append(std::move(recipient));
    TfrmEinzField single;
    single.setFieldList(&loaded);
    single.feldNr = 0;
    single.LoadFromObject(static_cast<const TEinzField &>(loaded.at(0)));
    single.show();
    velmora::ModalSeam::reset();
    okButton(single)->click();
    QCOMPARE(notices(), QStringList(lang("txtFieldNamePage")));
    QVERIFY(single.isVisible());
}

void TestFieldDialogs::checkBoxItemModeSkipsNameInUse()
{
    TfrmCheckBox dialog;
    dialog.setFieldList(&m_form);
    dialog.ClearAll();
    dialog.SetCallFromCheckboxList(true);
    dialog.show();
    QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("edtTextNach"))->isVisible());
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("LabelTextAfterField"))->isVisible());
    dialog.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("vorname"));
    dialog.findChild<QPushButton *>(QStringLiteral("btOk"))->click();
    QVERIFY(notices().isEmpty());
    QVERIFY(!dialog.isVisible());
    // ClearAll leaves the item mode's hidden controls as they are; the main window's own call
    // shows them again.
    dialog.ClearAll();
    // isVisibleTo is used because the dialog is closed by now, and isVisible would be false for
    // every control.
    QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("edtTextNach"))->isVisibleTo(&dialog));
    dialog.SetCallFromCheckboxList(false);
    QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("edtTextNach"))->isVisibleTo(&dialog));
}

namespace {

// The grid's texts, one line per row: name, caption, value and mandatory mark.
QStringList gridRows(QDialog &dialog)
{
    // Each row becomes "name|caption|value|mark", for example "rot|Rot|x|x". A missing cell shows
    // as "?", so an absent item differs from an empty text.
    auto *grid = dialog.findChild<QTableWidget *>(QStringLiteral("ListItems"));
    QStringList rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column)
            cells.append(grid->item(row, column) ? grid->item(row, column)->text() : QStringLiteral("?"));
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

void selectRow(QDialog &dialog, int row)
{
    // Selects through the grid, the selection the list commands act on.
    dialog.findChild<QTableWidget *>(QStringLiteral("ListItems"))->selectRow(row);
}

void click(QDialog &dialog, const char *name)
{
    // Finds the button as a QAbstractButton, so tool buttons such as sbNew are clicked the same
    // way as push buttons.
    dialog.findChild<QAbstractButton *>(QLatin1String(name))->click();
}

// An item dialog step: type a name and caption, tick mandatory, press OK.
DialogDriver::Step typeItem(const QString &name, const QString &caption = QString(), bool mandatory = false)
{
    // Copies its arguments into the returned step. A null caption leaves the caption box as it is,
    // while an empty string clears it. Mandatory is set through the MandatoryCheck frame, and the
    // step ends by pressing btOk.
    return [=](QDialog *d) {
        d->findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(name);
        if (!caption.isNull())
            d->findChild<QLineEdit *>(QStringLiteral("edtBeschriftung"))->setText(caption);
        d->findChild<TMandatoryCheck *>(QStringLiteral("MandatoryCheck"))->SetChecked(mandatory);
        press(QStringLiteral("btOk"))(d);
    };
}

} // namespace

void TestFieldDialogs::listItemCommands()
{
    // Each item step is queued before sbNew is clicked, and it runs when the list opens the shared
    // item dialog. The first step also checks what a new item starts with. The grid then holds the
    // three items in the order they were added, and only "rot" has the mandatory mark.
    TfrmCheckBoxList dialog(itemDialog());
    dialog.setFieldList(&m_form);
    dialog.show();
    QVERIFY(gridRows(dialog).isEmpty());
    DialogDriver items(itemDialog());
    items.then([](QDialog *d) {
        // A new item starts empty with the small "x" of a list item, text after it hidden.
        QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("edtName"))->text(), QString());
        QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("edtVorgabewert"))->text(), QStringLiteral("x"));
        QVERIFY(!d->findChild<QLineEdit *>(QStringLiteral("edtTextNach"))->isVisible());
        typeItem(QStringLiteral("rot"), QStringLiteral("Rot"), true)(d);
    });
    click(dialog, "sbNew");
    items.then(typeItem(QStringLiteral("gruen"), QStringLiteral("Grün")));
    click(dialog, "sbNew");
    items.then(typeItem(QStringLiteral("blau"), QStringLiteral("Blau")));
    click(dialog, "sbNew");
    QCOMPARE(gridRows(dialog), QStringList({"rot|Rot|x|x", "gruen|Grün|x|", "blau|Blau|x|"}));

    // Edit keeps the item's own name acceptable.
    selectRow(dialog, 1);
    items.then([](QDialog *d) {
        QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("edtName"))->text(), QStringLiteral("gruen"));
        d->findChild<QLineEdit *>(QStringLiteral("edtVorgabewert"))->setText(QStringLiteral("ja"));
        press(QStringLiteral("btOk"))(d);
    });
    click(dialog, "sbEditField");
    QCOMPARE(gridRows(dialog).at(1), QStringLiteral("gruen|Grün|ja|"));

    // Moving: the first item up and the last item down stay where they are.
    selectRow(dialog, 0);
    click(dialog, "sbUp");
    selectRow(dialog, 2);
    click(dialog, "sbDown");
    QCOMPARE(gridRows(dialog), QStringList({"rot|Rot|x|x", "gruen|Grün|ja|", "blau|Blau|x|"}));
    click(dialog, "sbUp");
    QCOMPARE(gridRows(dialog), QStringList({"rot|Rot|x|x", "blau|Blau|x|", "gruen|Grün|ja|"}));
    click(dialog, "sbUp");
    QCOMPARE(gridRows(dialog), QStringList({"blau|Blau|x|", "rot|Rot|x|x", "gruen|Grün|ja|"}));
    click(dialog, "sbDown");
    QCOMPARE(gridRows(dialog), QStringList({"rot|Rot|x|x", "blau|Blau|x|", "gruen|Grün|ja|"}));

    // A cancelled new item adds nothing.
    items.then(press(QStringLiteral("Button1")));
    click(dialog, "sbNew");
    QCOMPARE(gridRows(dialog).size(), 3);
    QVERIFY(items.finished());
    QCOMPARE(items.unplanned, 0);

    // "farben" is taken in m_form by no field and no item, so OK accepts. The saved list then has
    // the three items in grid order, with "gruen" last with "ja" and "rot" first and mandatory.
    dialog.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("farben"));
    okButton(dialog)->click();
    QVERIFY(!dialog.isVisible());
    TCheckBoxList list;
    dialog.SaveToObject(list);
    QCOMPARE(list.Name, QStringLiteral("farben"));
    QCOMPARE(int(list.ListCheckboxes.size()), 3);
    QCOMPARE(list.ListCheckboxes[2]->Vorgabewert, QStringLiteral("ja"));
    QVERIFY(list.ListCheckboxes[0]->Pflicht);
}

// Without a selected item the item commands change nothing and raise nothing.
void TestFieldDialogs::listCommandsNeedAnItem()
{
    // The commands are clicked on an empty grid, and then with two items loaded and no selection.
    // shows counts how often the item dialog opened, and it must stay 0. Rows and ListField keep
    // their two entries.
    TfrmCheckBoxList dialog(itemDialog());
    dialog.show();
    DialogDriver items(itemDialog());
    for (const char *command : {"sbEditField", "sbDelField", "sbUp", "sbDown"})
        click(dialog, command);
    QCOMPARE(items.shows, 0);
    TCheckBoxList stored;
    stored.ListCheckboxes.push_back(item(QStringLiteral("a"), 2));
    stored.ListCheckboxes.push_back(item(QStringLiteral("b"), 2));
    dialog.LoadFromObject(stored);
    dialog.findChild<QTableWidget *>(QStringLiteral("ListItems"))->clearSelection();
    for (const char *command : {"sbEditField", "sbDelField", "sbUp", "sbDown"})
        click(dialog, command);
    QCOMPARE(items.shows, 0);
    QCOMPARE(gridRows(dialog).size(), 2);
    QCOMPARE(dialog.ListField.size(), size_t(2));
}

void TestFieldDialogs::listItemNames_data()
{
    QTest::addColumn<bool>("asNew");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("free");
    const struct
    {
        const char *what;
        const char *name;
        bool freeOnEdit;
    } rows[] = {
        {"another field's", "vorname", false},
        {"another list's item", "zwei", false},
        {"another list's name", "liste", false},
        {"this list's current name", "neu", false},
        {"another item of this list", "b", false},
        {"the edited item's own", "a", true},
        {"the stored name of this list", "gespeichert", false},
        {"other case", "Vorname", true},
        {"free", "c", true},
    };
    for (const auto &row : rows) {
        QTest::addRow("edit, %s", row.what) << false << QString::fromLatin1(row.name) << row.freeOnEdit;
        // For a new item the first item's name is another item's.
        QTest::addRow("new, %s", row.what) << true << QString::fromLatin1(row.name)
                                           << (row.freeOnEdit && qstrcmp(row.name, "a") != 0);
    }
}

void TestFieldDialogs::listItemNames()
{
    QFETCH(bool, asNew);
    QFETCH(QString, name);
    QFETCH(bool, free);
    // m_form is cloned so the list appended here does not change the shared form. The list is
    // last, and row 0, item "a", is selected for the edit case.
    TFieldList form;
    for (const auto &field : m_form)
        form.append(field->clone());
    auto stored = std::make_unique<TCheckBoxList>();
    stored->Name = QStringLiteral("gespeichert");
    stored->ListCheckboxes.push_back(item(QStringLiteral("a"), 2));
    stored->ListCheckboxes.push_back(item(QStringLiteral("b"), 2));
    form.append(std::move(stored));
    const int index = form.count() - 1;

    TfrmCheckBoxList dialog(itemDialog());
    dialog.setFieldList(&form);
    dialog.feldNr = index;
    dialog.LoadFromObject(static_cast<const TCheckBoxList &>(form.at(index)));
    dialog.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("neu"));
    dialog.show();
    selectRow(dialog, 0);
    DialogDriver items(itemDialog());
    QStringList messages;
    if (asNew) {
        // An empty name is refused by the item dialog itself.
        items.then(typeItem(QString()));
        messages << lang("txtCalender0");
    }
    items.then(typeItem(name));
    if (!free) {
        // Refused: the item dialog comes back with the entries; the user cancels.
        items.then([&](QDialog *d) {
            QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("edtName"))->text(), name);
            press(QStringLiteral("Button1"))(d);
        });
        messages << lang("txtCalender1");
    }
    click(dialog, asNew ? "sbNew" : "sbEditField");
    QCOMPARE(notices(), messages);
    QCOMPARE(items.unplanned, 0);
    QVERIFY(items.finished());
    // A free new name adds a third item at the end; a refused one leaves "b" last. An edit renames
    // item 0 or leaves it "a".
    if (asNew) {
        QCOMPARE(dialog.ListField.size(), size_t(free ? 3 : 2));
        QCOMPARE(dialog.ListField.back()->Name, free ? name : QStringLiteral("b"));
    } else {
        QCOMPARE(dialog.ListField[0]->Name, free ? name : QStringLiteral("a"));
    }
}

void TestFieldDialogs::listCancelKeepsItems()
{
    TFieldList form;
    auto stored = std::make_unique<TCheckBoxList>();
    stored->Name = QStringLiteral("liste");
    for (int i = 0; i < 4; ++i)
        stored->ListCheckboxes.push_back(item(QStringLiteral("item%1").arg(i), i % 3));
    form.append(std::move(stored));
    const QByteArray before = nodeOf(form.at(0));

    TfrmCheckBoxList dialog(itemDialog());
    dialog.setFieldList(&form);
    dialog.feldNr = 0;
    dialog.LoadFromObject(static_cast<const TCheckBoxList &>(form.at(0)));
    DialogDriver items(itemDialog());
    DialogDriver driver(&dialog);
    driver.then([&](QDialog *d) {
        items.then(typeItem(QStringLiteral("neu"), QStringLiteral("Neu"), true));
        click(*d, "sbNew");
        for (int row = 0; row < 4; ++row) {
            selectRow(*d, row);
            items.then(typeItem(QStringLiteral("umbenannt%1").arg(row), QStringLiteral("anders")));
            click(*d, "sbEditField");
        }
        selectRow(*d, 3);
        click(*d, "sbUp");
        click(*d, "sbUp");
        press(QStringLiteral("btCancel"))(d);
    });
    const int result = dialog.exec();
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(items.shows, 5);
    QCOMPARE(gridRows(dialog).size(), 5);
    QCOMPARE(nodeOf(form.at(0)), before);
}

void TestFieldDialogs::listDeleteAsks()
{
    TfrmCheckBoxList dialog(itemDialog());
    TCheckBoxList stored;
    for (const char *name : {"a", "b", "c"})
        stored.ListCheckboxes.push_back(item(QLatin1String(name), 2));
    dialog.LoadFromObject(stored);
    dialog.show();
    selectRow(dialog, 1);
    velmora::ModalSeam::setNextAnswer(velmora::ModalAnswer::Button2); // No
    click(dialog, "sbDelField");
    QCOMPARE(gridRows(dialog).size(), 3);
    velmora::ModalSeam::setNextAnswer(velmora::ModalAnswer::Button1); // Yes
    click(dialog, "sbDelField");
    QCOMPARE(gridRows(dialog).size(), 2);
    QCOMPARE(dialog.ListField[1]->Name, QStringLiteral("c"));
    const auto &boxes = velmora::ModalSeam::shown();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0).text, lang("txtMainFrmDelete"));
    QCOMPARE(boxes.at(0).buttons, QStringList({lang("txtYes"), lang("txtNo")}));
}

namespace {

} // namespace

void TestFieldDialogs::tabOrder_data()
{
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<int>("tab"); // the tab shown, reached with Ctrl+Tab
    QTest::addColumn<QStringList>("order");
    // Building blocks the rows reuse. The single-line rows list chkPflicht and edtMeldung without
    // the MandatoryCheck prefix, and buttonCancel instead of Button1.
    const QStringList head = {"edtName", "edtBeschriftung", "edtTextNach"};
    const QStringList mandatory = {"MandatoryCheck/chkPflicht", "MandatoryCheck/edtMeldung"};
    const QString cookie = QStringLiteral("chkCookie/chkCookie");
    const QStringList buttons = {"btOk", "Button1"};
    // The hidden minimum-length box is passed by.
    QTest::newRow("single-line") << "single-line" << 0
                                 << head + QStringList{"edtVorgabewert", "chkVorgabeLoeschen", "edtGroesse", "edtLaenge",
                                                       "chkPflicht", "cboCheckType", "edtMeldung", "btOk", "buttonCancel"};
    QTest::newRow("single-line, extended") << "single-line" << 1 << QStringList{cookie, "btOk", "buttonCancel"};
    QTest::newRow("multi-line") << "multi-line" << 0
                                << head + QStringList{"edtVorgabewert", "chkVorgabeLoeschen", "edtHoehe", "edtBreite"}
                                       + mandatory + buttons;
    QTest::newRow("multi-line, extended") << "multi-line" << 1
                                          << QStringList{"edtMaxZeichen", "chkZeichenUebrig", "edtZeichenUebrig", cookie}
                                                 + buttons;
    QTest::newRow("password") << "password" << 0
                              << head + QStringList{"edtVorgabewert", "chkVorgabeLoeschen", "edtGroesse", "edtLaenge"}
                                     + mandatory + buttons;
    QTest::newRow("password, extended") << "password" << 1 << QStringList{cookie} + buttons;
    QTest::newRow("file upload") << "file upload" << 0 << head + QStringList{"edtGroesse"} + mandatory + buttons;
    QTest::newRow("drop-down") << "drop-down" << 0 << head + QStringList{"edtGroesse", "edtFelder"} + mandatory + buttons;
    QTest::newRow("drop-down, extended") << "drop-down" << 1 << QStringList{cookie} + buttons;
    QTest::newRow("radio buttons") << "radio buttons" << 0 << head + QStringList{"edtFelder"} + mandatory + buttons;
    QTest::newRow("radio buttons, extended") << "radio buttons" << 1 << QStringList{"chkSingleLine", cookie} + buttons;
    QTest::newRow("check box") << "check box" << 0 << head + QStringList{"edtVorgabewert"} + mandatory + buttons;
    QTest::newRow("check box, extended") << "check box" << 1 << QStringList{cookie} + buttons;
    QTest::newRow("check-box list") << "check-box list" << 0
                                    << QStringList{"edtName", "edtBeschriftung"} + mandatory
                                           + QStringList{"sbNew", "sbEditField", "sbDelField", "sbUp", "sbDown",
                                                         "ListItems", "btOK", "btCancel"};
    QTest::newRow("calendar") << "calendar" << 0
                              << head + QStringList{"edtVorgabewert", "chkVorgabeLoeschen", "edtStartYear", "edtEndYear"}
                                     + mandatory + QStringList{"btOk", "btCancel"};
    QStringList design = {"cboFont", "edtFontSize"};
    // Each of the five colour frames adds two stops, its text box and its combo box.
    for (const char *frame : {"edtTextColorHeader", "edtBGColorHeader", "edtTextColor", "edtBGColorDay", "edtBGColorCal"})
        design << QLatin1String(frame) + QStringLiteral("/ColorText") << QLatin1String(frame) + QStringLiteral("/ComboBox");
    design << "edtBorderSize" << "edtBorderColor/ColorText" << "edtBorderColor/ComboBox" << "edtBorderType"
           << "cboDateFormat" << "buttonPreview" << "btOk" << "btCancel";
    QTest::newRow("calendar, design") << "calendar" << 1 << design;
    QTest::newRow("calendar, extended") << "calendar" << 2 << QStringList{cookie, "btOk", "btCancel"};
    QTest::newRow("text row") << "text row" << 0 << QStringList{"edtZwischentext", "btOk", "Button1"};
}

// A dialog opens with the focus at the start of its order; Tab visits every control of the shown
// tab, frames included, and comes back to the start; Ctrl+Tab shows the next tab.
void TestFieldDialogs::tabOrder()
{
    // The tab widget is set to its last tab before show(). The checks that follow then show that
    // the dialog opens again at the start of tab 0, with the focus drawn as a keyboard focus.
    QFETCH(QString, kindName);
    QFETCH(int, tab);
    QFETCH(QStringList, order);
    const Kind &k = kinds().at(kindName);
    auto dialog = k.create();
    auto *tabs = dialog->findChild<QTabWidget *>();
    if (tabs)
        tabs->setCurrentIndex(tabs->count() - 1); // left there by an earlier use
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    if (tab == 0) {
        QCOMPARE(focusedControl(), order.first());
        // The style draws the focus there: it is where a keyboard user starts.
        QStyleOption option;
        option.initFrom(QApplication::focusWidget());
        QVERIFY(option.state & QStyle::State_HasFocus);
        QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
    }
    for (int i = 0; i < tab; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    if (tabs)
        QCOMPARE(tabs->currentIndex(), tab);
    QString first = order.first();
    // A "frame/child" entry is found by looking up the frame first and then the child inside it. A
    // plain name is looked up anywhere in the dialog.
    QWidget *start = dialog->findChild<QWidget *>(first.section(u'/', -1));
    if (first.contains(u'/'))
        start = dialog->findChild<QWidget *>(first.section(u'/', 0, 0))->findChild<QWidget *>(first.section(u'/', -1));
    start->setFocus();
    QStringList visited = {focusedControl()};
    // Tab is pressed as many times as order has entries. A control that keeps the focus over two
    // presses is listed only once, and the list must end back at the first entry.
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (focusedControl() != visited.last())
            visited.append(focusedControl());
    }
    QCOMPARE(visited, order + QStringList{order.first()});
    // Tab must move on from a memo and not insert a tab character, so a memo the order passed
    // stays empty.
    if (auto *memo = dialog->findChild<QPlainTextEdit *>())
        QCOMPARE(memo->toPlainText(), QString());
}

void TestFieldDialogs::captionsInBothLanguages_data()
{
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<QString>("language");
    for (const auto &[name, k] : kinds()) {
        for (const char *language : {"Deutsch", "English"})
            QTest::addRow("%s, %s", qPrintable(name), language) << name << QString::fromLatin1(language);
    }
}

// Every caption has a text in each language, and the window shows the language's title.
void TestFieldDialogs::captionsInBothLanguages()
{
    // The dialog is built while the row's language is set, and English comes back before the
    // checks. Its texts therefore come from construction. The title is read from the language file
    // under the dialog's tag number, and LabelFormFields shows the same title. Every button with a
    // nonzero tag must have a text.
    QFETCH(QString, kindName);
    QFETCH(QString, language);
    Settings->SetLanguage(language);
    auto dialog = kinds().at(kindName).create();
    Settings->SetLanguage(QStringLiteral("English"));
    verifyLanguageTexts(dialog.get());
    const QString title = ReadLanguageIniFile(language, QString::number(velmora::tagOf(dialog.get())));
    QVERIFY(!title.isEmpty());
    QCOMPARE(dialog->windowTitle(), title);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("LabelFormFields"))->text(), title);
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (velmora::tagOf(button) != 0)
            QVERIFY2(!button->text().isEmpty(), qPrintable(button->objectName()));
    }
}

void TestFieldDialogs::checkKindSurvivesLanguageChange()
{
    TfrmEinzField dialog;
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("cboCheckType"));
    QCOMPARE(combo->itemText(3), lang("cboCheckType3"));
    combo->setCurrentIndex(2);
    Settings->SetLanguage(QStringLiteral("Deutsch"));
    SetLanguage(&dialog);
    Settings->SetLanguage(QStringLiteral("English"));
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(combo->count(), 4);
    QCOMPARE(combo->itemText(2), ReadLanguageIniFile(QStringLiteral("Deutsch"), QStringLiteral("cboCheckType2")));
    TEinzField field;
    dialog.SaveToObject(field);
    QCOMPARE(field.PflichtFeldTyp, 2);
}

namespace {

TCalendarDesign exampleDesign()
{
    TCalendarDesign design;
    design.cboFont = QStringLiteral("Verdana,Arial,Geneva");
    design.edtFontSize = QStringLiteral("9");
    design.edtTextColor = QStringLiteral("112233");
    design.edtBGColorDay = QStringLiteral("445566");
    design.edtBGColorHeader = QStringLiteral("778899");
    design.edtTextColorHeader = QStringLiteral("AABBCC");
    design.edtBGColorCal = QStringLiteral("DDEEFF");
    design.edtBorderSize = QStringLiteral("2");
    design.edtBorderType = QStringLiteral("dashed");
    design.edtBorderColor = QStringLiteral("123456");
    design.cboDateFormat = 4;
    return design;
}

QSpinBox *spin(QDialog &dialog, const char *name)
{
    return dialog.findChild<QSpinBox *>(QLatin1String(name));
}

} // namespace

void TestFieldDialogs::calendarYears()
{
    TCalendarDesign design;
    TfrmCalender dialog(&design);
    const int year = QDate::currentDate().year();
    QCOMPARE(spin(dialog, "edtStartYear")->value(), year - 5);
    QCOMPARE(spin(dialog, "edtEndYear")->value(), year + 5);
    QCOMPARE(dialog.feldNr, -1);
    QCOMPARE(dialog.findChild<QTabWidget *>()->currentIndex(), 0);
}

void TestFieldDialogs::calendarYearCheck_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("equal years") << 2020 << 2020 << "datum" << QStringList();
    QTest::newRow("end before start") << 2021 << 2020 << "datum" << QStringList{"txtCalender2"};
    // One OK shows one box: the name's, the years' after the name is mended.
    QTest::newRow("and a name in use") << 2021 << 2020 << "vorname" << QStringList{"txtCalender1"};
}

void TestFieldDialogs::calendarYearCheck()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, name);
    QFETCH(QStringList, messages);
    TCalendarDesign design;
    TfrmCalender dialog(&design);
    dialog.setFieldList(&m_form);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(name);
    spin(dialog, "edtStartYear")->setValue(start);
    spin(dialog, "edtEndYear")->setValue(end);
    okButton(dialog)->click();
    QStringList expected;
    for (const QString &key : messages)
        expected.append(lang(qPrintable(key)));
    QCOMPARE(notices(), expected);
    QCOMPARE(dialog.isVisible(), !messages.isEmpty());
    if (messages.contains(QStringLiteral("txtCalender2")))
        QCOMPARE(focusedControl(), QStringLiteral("edtStartYear"));
}

// Every calendar field shares one design: the dialog shows it and OK writes it, also when the
// field itself is refused; Cancel does not.
void TestFieldDialogs::calendarDesign()
{
    // The block lets the first dialog go out of scope before design is compared. The changes made
    // before Cancel (border colour, type and size) leave design as stored. The second session's
    // border colour and date format are written although OK is refused because "vorname" is taken.
    TCalendarDesign design = exampleDesign();
    const TCalendarDesign stored = design;
    {
        TfrmCalender dialog(&design);
        dialog.setFieldList(&m_form);
        dialog.show();
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cboFont"))->currentText(), design.cboFont);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("edtFontSize"))->text(), QStringLiteral("9"));
        QCOMPARE(dialog.findChild<TQXColorText *>(QStringLiteral("edtBGColorCal"))->GetText(), QStringLiteral("DDEEFF"));
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cboDateFormat"))->currentIndex(), 4);
        dialog.findChild<TQXColorText *>(QStringLiteral("edtBorderColor"))->SetText(QStringLiteral("ff0000"));
        dialog.findChild<QComboBox *>(QStringLiteral("edtBorderType"))->setCurrentText(QStringLiteral("double"));
        dialog.findChild<QLineEdit *>(QStringLiteral("edtBorderSize"))->setText(QStringLiteral("3"));
        dialog.findChild<QPushButton *>(QStringLiteral("btCancel"))->click();
        QCOMPARE(design, stored);

        dialog.show();
        dialog.findChild<TQXColorText *>(QStringLiteral("edtBorderColor"))->SetText(QStringLiteral("ff0000"));
        dialog.findChild<QComboBox *>(QStringLiteral("cboDateFormat"))->setCurrentIndex(1);
        dialog.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("vorname"));
        okButton(dialog)->click();
        QVERIFY(dialog.isVisible());
    }
    TCalendarDesign changed = stored;
    changed.edtBorderColor = QStringLiteral("ff0000"); // a colour text set is kept as it is
    changed.cboDateFormat = 1;
    QCOMPARE(design, changed);

    // A date format outside the list stays as stored.
    design.cboDateFormat = 9;
    TfrmCalender dialog(&design);
    dialog.show();
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cboDateFormat"))->currentIndex(), -1);
    dialog.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("datum"));
    okButton(dialog)->click();
    QCOMPARE(design.cboDateFormat, 9);
}

// Restoring the dialog after it was minimised (a show the window system sends) keeps the design
// the user is editing, and OK stores it.
void TestFieldDialogs::calendarDesignSurvivesRestore()
{
    // A show event marked spontaneous is delivered straight through notify(), the way the window
    // system sends one when a minimised window comes back. The edits made before it must survive
    // it and reach design on OK.
    TCalendarDesign design = exampleDesign();
    TfrmCalender dialog(&design);
    dialog.show();
    dialog.findChild<QLineEdit *>(QStringLiteral("edtFontSize"))->setText(QStringLiteral("14"));
    dialog.findChild<QComboBox *>(QStringLiteral("cboFont"))->setEditText(QStringLiteral("Georgia"));
    dialog.findChild<TQXColorText *>(QStringLiteral("edtTextColor"))->SetText(QStringLiteral("FF0000"));

    QShowEvent restored;
    QSpontaneKeyEvent::setSpontaneous(&restored);
    QApplication::instance()->notify(&dialog, &restored);

    dialog.findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(QStringLiteral("datum"));
    okButton(dialog)->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(design.edtFontSize, QStringLiteral("14"));
    QCOMPARE(design.cboFont, QStringLiteral("Georgia"));
    QCOMPARE(design.edtTextColor, QStringLiteral("FF0000"));
}

void TestFieldDialogs::calendarPreview()
{
    // The templates are shipped, and SeamRecorder records the paths the dialog opens. The dialog
    // is built and clicked while Deutsch is set. The header colour is changed only on screen, and
    // the start year 2021 lies after the end year 2020, yet no box is shown and the page is still
    // written.
    shipCalendarTemplates();
    SeamRecorder opened;
    TCalendarDesign design = exampleDesign();
    Settings->SetLanguage(QStringLiteral("Deutsch"));
    TfrmCalender dialog(&design);
    dialog.show();
    // The design on screen counts, not the stored one.
    dialog.findChild<TQXColorText *>(QStringLiteral("edtBGColorHeader"))->SetText(QStringLiteral("0A0B0C"));
    spin(dialog, "edtStartYear")->setValue(2021);
    spin(dialog, "edtEndYear")->setValue(2020);
    dialog.findChild<QPushButton *>(QStringLiteral("buttonPreview"))->click();
    Settings->SetLanguage(QStringLiteral("English"));

    QCOMPARE(opened.opened, QStringList(TfrmCalender::previewPath()));
    QVERIFY(velmora::ModalSeam::shown().isEmpty());
    const QString page = QString::fromUtf8(readFile(TfrmCalender::previewPath()));
    // No "{#" placeholder may be left in the page. A failure prints the 40 characters from the
    // first one.
    QVERIFY2(!page.contains(QLatin1String("{#")), qPrintable(page.mid(page.indexOf(QLatin1String("{#")), 40)));
    QVERIFY(!page.contains(QLatin1String("<!-- CALCSS -->")));
    QVERIFY(page.contains(QStringLiteral("\"Januar\", \"Februar\", \"März\"")));
    QVERIFY(page.contains(QStringLiteral("\"Mo\", \"Di\", \"Mi\"")));
    QVERIFY(page.contains(QStringLiteral("new DynCal('preview_Cal', 'preview_Callback', 2015, 2020)")));
    QVERIFY(page.contains(QStringLiteral("background-color: #0A0B0C")));
    QVERIFY(page.contains(QStringLiteral("border: 2px dashed #123456")));
    QVERIFY(page.contains(QStringLiteral("font-family: Verdana,Arial,Geneva; font-size: 9pt")));
    // The preview reads the screen but must not write design.
    QCOMPARE(design, exampleDesign());

    // The pop-up is the page's own: cal.js's script from its begin line to its end line, with
    // the names of the preview's language; the page's date function stays behind.
    const QString script = QString::fromUtf8(readFile(m_sandbox->resource(QStringLiteral("cal/cal.js"))));
    const QString end = QStringLiteral("// -- DynCal end --");
    const qsizetype from = script.indexOf(QStringLiteral("// -- DynCal begin --"));
    QVERIFY(from >= 0 && script.indexOf(end, from) > from);
    // Takes the text from the begin marker to the end of the end marker: the length is
    // indexOf(end) + end.size() - from. The result includes both marker lines.
    QString popup = script.mid(from, script.indexOf(end, from) + end.size() - from);
    // Every "{#calName#}" placeholder is replaced by the Deutsch text of its key. The loop runs
    // over a copy of the popup text while it replaces in the original.
    const QRegularExpression name(QStringLiteral("\\{#(cal[A-Za-z]+)#\\}"));
    Settings->SetLanguage(QStringLiteral("Deutsch"));
    for (const QRegularExpressionMatch &match : name.globalMatch(QString(popup)))
        popup.replace(match.captured(0), velmora::languageText(match.captured(1)));
    Settings->SetLanguage(QStringLiteral("English"));
    QVERIFY(popup.contains(QStringLiteral("\"Januar\"")));
    // CR is removed on both sides, so only line-ending differences between the script and the page
    // do not count.
    QVERIFY(QString(page).remove(u'\r').contains(popup.remove(u'\r')));
    QVERIFY(!page.contains(QLatin1String("<!-- DYNCAL -->")));
    QVERIFY(!page.contains(QLatin1String("calDateFormat")));
}

void TestFieldDialogs::calendarPreviewFails_data()
{
    QTest::addColumn<QString>("leftOut");
    // Written as cal.js where it is not empty.
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("helpKey");
    // The file the second line names.
    QTest::addColumn<QString>("file");
    QTest::newRow("no template") << "cal/cal_preview.html" << QByteArray() << "English" << "txtReinstall" << "cal_preview.html";
    QTest::newRow("no template, Deutsch") << "cal/cal_preview.html" << QByteArray() << "Deutsch" << "txtReinstall" << "cal_preview.html";
    QTest::newRow("no script") << "cal/cal.js" << QByteArray() << "English" << "txtReinstall" << "cal.js";
    QTest::newRow("no script, Deutsch") << "cal/cal.js" << QByteArray() << "Deutsch" << "txtReinstall" << "cal.js";
    // This script has the begin marker but no end marker, so cal.js is named although it exists.
    QTest::newRow("a script without its end line")
        << "" << QByteArray("function formatDate() {}\n// -- DynCal begin --\nvar calMonthNames = [];\n") << "English"
        << "txtReinstall" << "cal.js";
    QTest::newRow("the preview cannot be written") << "" << QByteArray() << "English" << "txtCheckTempFolder" << "cal_preview.html";
    QTest::newRow("the preview cannot be written, Deutsch")
        << "" << QByteArray() << "Deutsch" << "txtCheckTempFolder" << "cal_preview.html";
}

// A failed preview is told in one warning, in the user's language: what failed, the file it
// concerns, and what helps.
void TestFieldDialogs::calendarPreviewFails()
{
    QFETCH(QString, leftOut);
    QFETCH(QByteArray, script);
    QFETCH(QString, language);
    QFETCH(QString, helpKey);
    QFETCH(QString, file);
    // The "cannot be written" rows ship all three files. The failure there comes from the folder
    // made at the preview path below.
    shipCalendarTemplates(leftOut);
    if (!script.isEmpty())
        writeFile(m_sandbox->resource(QStringLiteral("cal/cal.js")), script);
    // A folder where the preview page would be written, in the run's preview folder.
    const QString page = TfrmCalender::previewPath();
    // A folder is made where the page file would go, so writing the page fails. removeRecursively
    // takes it away again before the checks.
    QFile::remove(page);
    QVERIFY(QDir().mkpath(page));
    SeamRecorder opened;
    TCalendarDesign design;
    Settings->SetLanguage(language);
    TfrmCalender dialog(&design);
    const QString result = dialog.ShowPreview();
    const QString failed = lang("txtCalendarPreviewFailed");
    // The help text is built with the temp folder, in native separators, as its argument. After
    // this it must contain no "%", so no placeholder is left unfilled.
    const QString help = velmora::ownMessage(helpKey, "", {QDir::toNativeSeparators(TQXPlatform::GetTempFolder())});
    Settings->SetLanguage(QStringLiteral("English"));
    QVERIFY(QDir(page).removeRecursively());
    // A failed preview returns an empty string and opens nothing. It shows exactly one warning
    // with one button, whose text has three lines: the failure, a line naming the file, and the
    // help.
    QCOMPARE(result, QString());
    QVERIFY(opened.opened.isEmpty());
    const QList<velmora::ModalRecord> shown = velmora::ModalSeam::shown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, int(QMessageBox::Warning));
    QCOMPARE(shown.first().buttons.size(), 1);
    const QStringList lines = shown.first().text.split(u'\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), failed);
    QVERIFY2(lines.at(1).contains(file), qPrintable(lines.at(1)));
    QCOMPARE(lines.at(2), help);
    QVERIFY(!help.isEmpty() && !help.contains(u'%'));
    QVERIFY(!shown.first().text.contains(QLatin1String("Exception")));
}

VELMORA_TEST_MAIN(TestFieldDialogs)
#include "tst_fielddialogs.moc"
