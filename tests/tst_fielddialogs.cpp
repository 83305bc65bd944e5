#include "DialogDriver.h"
#include "TestSupport.h"

#include "FieldDialog.h"
#include "ProgramSettings.h"
#include "XmlElement.h"
#include "uCheckBox.h"
#include "uCheckBoxList.h"
#include "uEinzField.h"
#include "uFieldList.h"
#include "uFileUpload.h"
#include "uListBox.h"
#include "uMehrzField.h"
#include "uPassField.h"
#include "uRadioButtons.h"
#include "uZwText.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <map>

using namespace velmora::test;
using velmora::FieldDialog;

namespace {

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
    if (variant == 0)
        return QStringLiteral("<b>%1</b> Größe & \"März\" €").arg(QLatin1String(what));
    return variant == 1 ? QString() : QStringLiteral("zwei %1").arg(QLatin1String(what));
}

void fillBase(TFormField &field, int variant, const QString &name)
{
    field.Name = name;
    field.Beschriftung = text(variant, "Beschriftung");
    field.BeschriftungNach = text(variant, "Nach");
    field.Pflicht = variant == 0;
    field.Meldung = text(variant, "Meldung");
    field.Cookie = variant == 0;
}

std::unique_ptr<TCheckBoxFieldSimple> item(const QString &name, int variant)
{
    auto box = std::make_unique<TCheckBoxFieldSimple>();
    fillBase(*box, variant, name);
    box->Vorgabewert = text(variant, "Wert");
    return box;
}

// One field kind and its dialog, as the tests drive them.
struct Kind
{
    std::function<std::unique_ptr<FieldDialog>()> create;
    // A field of the kind; variant 0 and 2 fill every member, 1 leaves texts empty.
    std::function<std::unique_ptr<TFormField>(int variant, const QString &name)> sample;
    std::function<void(FieldDialog &, const TFormField &)> load;
    std::function<void(FieldDialog &, TFormField &)> save;
    std::function<void(FieldDialog &)> clear; // empty for the dialogs made for one use
    // The members the dialog does not show: they keep the edited field's values.
    std::function<void(TFormField &expected, const TFormField &edited)> keepUnshown;
    bool named = true;
};

template<class Dialog, class Field>
Kind kind(std::function<void(Field &, int)> fill, std::function<void(Field &, const Field &)> keep = {})
{
    Kind k;
    k.create = [] { return std::make_unique<Dialog>(); };
    k.sample = [fill](int variant, const QString &name) {
        auto field = std::make_unique<Field>();
        fillBase(*field, variant, name);
        fill(*field, variant);
        return field;
    };
    k.load = [](FieldDialog &d, const TFormField &f) { static_cast<Dialog &>(d).LoadFromObject(static_cast<const Field &>(f)); };
    k.save = [](FieldDialog &d, TFormField &f) { static_cast<Dialog &>(d).SaveToObject(static_cast<Field &>(f)); };
    if constexpr (requires(Dialog &d) { d.ClearAll(); })
        k.clear = [](FieldDialog &d) { static_cast<Dialog &>(d).ClearAll(); };
    if (keep) {
        k.keepUnshown = [keep](TFormField &expected, const TFormField &edited) {
            keep(static_cast<Field &>(expected), static_cast<const Field &>(edited));
        };
    }
    return k;
}

const std::map<QString, Kind> &kinds()
{
    static const std::map<QString, Kind> all = [] {
        std::map<QString, Kind> m;
        m["single-line"] = kind<TfrmEinzField, TEinzField>([](TEinzField &f, int v) {
            f.Vorgabewert = text(v, "Vorgabe");
            f.Groesse = text(v, "Groesse");
            f.maxLaenge = text(v, "Laenge");
            f.VorgabeLoeschen = v == 0;
            f.PflichtFeldTyp = v == 0 ? 3 : 1;
            f.MinPflichtLaenge = v == 0 ? -2147483647 - 1 : 2147483647;
        });
        m["multi-line"] = kind<TfrmMehrzField, TMehrzField>([](TMehrzField &f, int v) {
            f.Vorgabewert = text(v, "Vorgabe") + (v == 0 ? QStringLiteral("\r\nZeile 2") : QString());
            f.Hoehe = text(v, "Hoehe");
            f.Breite = text(v, "Breite");
            f.maxLaenge = text(v, "Laenge");
            f.VorgabeLoeschen = v == 0;
            f.zeichenAnzeige = v == 0;
            f.zeichenAnzeigeText = text(v, "uebrig");
        });
        m["password"] = kind<TfrmPassField, TPassField>([](TPassField &f, int v) {
            f.Vorgabewert = text(v, "Vorgabe");
            f.Groesse = text(v, "Groesse");
            f.maxLaenge = text(v, "Laenge");
            f.VorgabeLoeschen = v == 0;
        });
        m["file upload"] = kind<TfrmFileUpload, TFileField>(
            [](TFileField &f, int v) {
                f.Vorgabewert = text(v, "Vorgabe");
                f.Groesse = text(v, "Groesse");
            },
            [](TFileField &expected, const TFileField &edited) {
                expected.Vorgabewert = edited.Vorgabewert;
                expected.Cookie = edited.Cookie;
            });
        m["text row"] = kind<TfrmZwText, TZwField>([](TZwField &f, int v) {
            if (v == 0)
                f.Beschriftung += QStringLiteral("\r\n<p>zweite Zeile</p>\r\n");
        }, [](TZwField &expected, const TZwField &edited) {
            const QString text = expected.Beschriftung;
            expected = edited;
            expected.Beschriftung = text;
        });
        m["text row"].named = false;
        m["drop-down"] = kind<TfrmListBox, TDropDownField>(
            [](TDropDownField &f, int v) {
                f.Vorgabewert = text(v, "Vorgabe");
                f.Felder = text(v, "eins#zwei");
                f.Groesse = text(v, "Groesse");
            },
            [](TDropDownField &expected, const TDropDownField &edited) { expected.Vorgabewert = edited.Vorgabewert; });
        m["radio buttons"] = kind<TfrmRadioButtons, TRadioField>(
            [](TRadioField &f, int v) {
                f.Vorgabewert = text(v, "Vorgabe");
                f.Felder = text(v, "eins#zwei");
                f.singleline = v == 0;
            },
            [](TRadioField &expected, const TRadioField &edited) { expected.Vorgabewert = edited.Vorgabewert; });
        m["check box"] = kind<TfrmCheckBox, TCheckBoxField>([](TCheckBoxField &f, int v) { f.Vorgabewert = text(v, "Wert"); });
        return m;
    }();
    return all;
}

QString lang(const char *key)
{
    return velmora::languageText(QLatin1String(key));
}

} // namespace

class TestFieldDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void nameRules_data();
    void nameRules();
    void keepsOwnName_data();
    void keepsOwnName();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void returnAndEscapeDoNothing_data();
    void returnAndEscapeDoNothing();

    void clearAllDefaults();
    void singleLineKeepsCheckKind();
    void checkBoxDefaultValueWarning();
    void checkBoxItemModeSkipsNameInUse();

private:
    // The fields the dialogs check names against: a single-line field, a check-box list with
    // two items, a text row (empty name) and a field whose old name is no script name.
    void fillForm();

    std::unique_ptr<Sandbox> m_sandbox;
    std::unique_ptr<TProgramSettings> m_settings;
    TFieldList m_form;
    std::unique_ptr<SeamRecorder> m_seams;
};

void TestFieldDialogs::initTestCase()
{
    m_sandbox = std::make_unique<Sandbox>();
    m_sandbox->useRealLanguageFile();
    m_settings = std::make_unique<TProgramSettings>();
    m_settings->SetLanguage(QStringLiteral("English"));
    Settings = m_settings.get();
    fillForm();
}

void TestFieldDialogs::cleanupTestCase()
{
    Settings = nullptr;
}

void TestFieldDialogs::init()
{
    m_seams = std::make_unique<SeamRecorder>();
}

void TestFieldDialogs::cleanup()
{
    m_seams.reset();
}

void TestFieldDialogs::fillForm()
{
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
}

void TestFieldDialogs::roundTrip_data()
{
    QTest::addColumn<QString>("kindName");
    for (const auto &[name, k] : kinds())
        QTest::newRow(qPrintable(name)) << name;
}

void TestFieldDialogs::roundTrip()
{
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
        const auto row = [&](const char *what, const QString &name, const QStringList &messages) {
            QTest::addRow("%s: %s", qPrintable(kindName), what) << kindName << name << messages;
        };
        // The form holds a text row, whose name is empty: both texts appear.
        row("empty", QString(), {"txtCalender0", "txtCalender1"});
        row("another field's", QStringLiteral("vorname"), {"txtCalender1"});
        row("the list's", QStringLiteral("liste"), {"txtCalender1"});
        row("an item's", QStringLiteral("zwei"), {"txtCalender1"});
        row("digit first", QStringLiteral("1abc"), {"txtFieldNameInvalid"});
        row("hyphen", QStringLiteral("a-b"), {"txtFieldNameInvalid"});
        row("umlaut", QStringLiteral("größe"), {"txtFieldNameInvalid"});
        row("old name of another field", QStringLiteral("alt-name"), {"txtFieldNameInvalid", "txtCalender1"});
        row("other case", QStringLiteral("Vorname"), none);
        row("free", QStringLiteral("_plz2"), none);
    }
}

void TestFieldDialogs::nameRules()
{
    QFETCH(QString, kindName);
    QFETCH(QString, name);
    QFETCH(QStringList, messages);
    const Kind &k = kinds().at(kindName);
    auto dialog = k.create();
    dialog->setFieldList(&m_form);
    k.clear(*dialog);
    dialog->show();
    auto *tabs = dialog->findChild<QTabWidget *>();
    if (tabs)
        tabs->setCurrentIndex(1);
    dialog->findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(name);
    dialog->findChild<QLineEdit *>(QStringLiteral("edtBeschriftung"))->setText(QStringLiteral("x"));
    if (auto *value = dialog->findChild<QLineEdit *>(QStringLiteral("edtVorgabewert")))
        value->setText(QStringLiteral("X"));
    dialog->findChild<QPushButton *>(QStringLiteral("btOk"))->click();

    QStringList expected;
    for (const QString &key : messages)
        expected.append(lang(qPrintable(key)));
    QCOMPARE(m_seams->messages, expected);
    QCOMPARE(dialog->isVisible(), !messages.isEmpty());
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
    TFieldList form;
    form.append(k.sample(2, QStringLiteral("vorname")));
    form.append(k.sample(2, QStringLiteral("alt-name")));
    auto dialog = k.create();
    dialog->setFieldList(&form);
    if (k.clear)
        k.clear(*dialog);
    dialog->feldNr = 1;
    k.load(*dialog, form.at(1));
    dialog->show();
    dialog->findChild<QLineEdit *>(QStringLiteral("edtName"))->setText(newName);
    dialog->findChild<QPushButton *>(QStringLiteral("btOk"))->click();
    QCOMPARE(dialog->isVisible(), !accepted);
    QCOMPARE(m_seams->messages.isEmpty(), accepted);
}

void TestFieldDialogs::cancelChangesNothing_data()
{
    roundTrip_data();
}

void TestFieldDialogs::cancelChangesNothing()
{
    QFETCH(QString, kindName);
    const Kind &k = kinds().at(kindName);
    auto field = k.sample(0, QStringLiteral("feld"));
    const QByteArray before = nodeOf(*field);
    auto dialog = k.create();
    dialog->setFieldList(&m_form);
    dialog->feldNr = 0;
    k.load(*dialog, *field);
    const QString cancel = dialog->findChild<QPushButton *>(QStringLiteral("buttonCancel")) ? QStringLiteral("buttonCancel")
                                                                                               : QStringLiteral("Button1");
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
            press(QStringLiteral("btOk"))(d);
        }
    });
    driver.then(press(cancel));
    const int result = dialog->exec();
    if (result == QDialog::Accepted)
        k.save(*dialog, *field);
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(driver.unplanned, 0);
    QCOMPARE(nodeOf(*field), before);
}

void TestFieldDialogs::returnAndEscapeDoNothing_data()
{
    roundTrip_data();
}

void TestFieldDialogs::returnAndEscapeDoNothing()
{
    QFETCH(QString, kindName);
    const Kind &k = kinds().at(kindName);
    auto dialog = k.create();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("edtBeschriftung"));
    QWidget *target = edit ? static_cast<QWidget *>(edit) : dialog.get();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(target, key);
        QVERIFY(dialog->isVisible());
    }
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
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
        QCOMPARE(e.Groesse, QStringLiteral("15"));
        QCOMPARE(e.maxLaenge, QStringLiteral("100"));
        QVERIFY(!e.Pflicht && !e.Cookie && !e.VorgabeLoeschen);
        QCOMPARE(e.Meldung, QString());
        // The check kind and minimum length of the last field stay.
        QCOMPARE(e.PflichtFeldTyp, 3);
        QCOMPARE(e.MinPflichtLaenge, -2147483647 - 1);
    }
    {
        auto f = cleared(QStringLiteral("multi-line"));
        auto &e = static_cast<TMehrzField &>(*f);
        QCOMPARE(e.Hoehe, QStringLiteral("5"));
        QCOMPARE(e.Breite, QStringLiteral("40"));
        QCOMPARE(e.maxLaenge, QString());
        QVERIFY(!e.zeichenAnzeige && !e.Pflicht && !e.Cookie && !e.VorgabeLoeschen);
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
    const QString warning = QStringLiteral("Please enter a default value. Otherwise this field will not be trasmitted.");
    TfrmCheckBox dialog;
    dialog.setFieldList(&m_form);
    dialog.ClearAll();
    dialog.show();
    auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("edtName"));
    dialog.findChild<QLineEdit *>(QStringLiteral("edtVorgabewert"))->clear();
    // With an empty name only the name texts appear.
    dialog.findChild<QPushButton *>(QStringLiteral("btOk"))->click();
    QCOMPARE(m_seams->messages, QStringList({lang("txtCalender0"), lang("txtCalender1")}));
    QVERIFY(dialog.isVisible());
    m_seams->messages.clear();
    // A warning only: the box closes and is saved without a value.
    name->setText(QStringLiteral("agb"));
    dialog.findChild<QPushButton *>(QStringLiteral("btOk"))->click();
    QCOMPARE(m_seams->messages, QStringList(warning));
    QVERIFY(!dialog.isVisible());
    TCheckBoxField field;
    dialog.SaveToObject(field);
    QCOMPARE(field.Vorgabewert, QString());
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
    QVERIFY(m_seams->messages.isEmpty());
    QVERIFY(!dialog.isVisible());
    // ClearAll leaves the item mode's hidden controls as they are; the main window's own call
    // shows them again.
    dialog.ClearAll();
    QVERIFY(!dialog.findChild<QLineEdit *>(QStringLiteral("edtTextNach"))->isVisibleTo(&dialog));
    dialog.SetCallFromCheckboxList(false);
    QVERIFY(dialog.findChild<QLineEdit *>(QStringLiteral("edtTextNach"))->isVisibleTo(&dialog));
}

QTEST_MAIN(TestFieldDialogs)
#include "tst_fielddialogs.moc"
