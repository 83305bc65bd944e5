/*
 * Tests the field editor's add and edit commands by playing the user in whatever dialog each
 * command shows. init gives every test an empty field list, a new FieldEditor over it and a reset
 * ModalSeam, whose recorded messages a test can read afterwards. A test must call driveNext before
 * the command. If the editor already keeps a dialog for the kind, driveNext drives it at once;
 * otherwise it hooks dialogCreated once and drives the dialog made during the command. cleanup
 * releases the driver before the editor.
 */
#include "DialogDriver.h"
#include "GuiTestSupport.h"
#include "TestMain.h"
#include "TestSupport.h"

#include "dialogs/CalendarDialog.h"
#include "dialogs/CheckBoxDialog.h"
#include "dialogs/CheckBoxListDialog.h"
#include "fields/FieldList.h"
#include "fields/SingleLineField.h"
#include "mainwindow/FieldEditor.h"
#include "platform/CurrentLanguage.h"
#include "project/ExtSettings.h"
#include "widgets/ModalSeam.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace velmora::test;
using velmora::FieldEditor;
using velmora::FieldKind;

namespace {

// The user names the field and accepts; a text row gets a text instead.
void nameAndAccept(QDialog *dialog, const QString &name)
{
    // Fills the name edit if the dialog has one; the two lookups are independent, so a dialog with
    // either control gets the text.
    if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("edtName")))
        edit->setText(name);
    if (auto *memo = dialog->findChild<QPlainTextEdit *>(QStringLiteral("edtZwischentext")))
        memo->setPlainText(name);
    // The OK button's object name has two spellings across dialogs; the first one found is clicked
    // and the function returns, so at most one click happens, and none if neither button exists.
    for (const char *ok : {"btOk", "btOK"}) {
        if (auto *button = dialog->findChild<QPushButton *>(QLatin1String(ok)))
            return button->click();
    }
}

void cancel(QDialog *dialog)
{
    // Tries the known cancel button names in this order and clicks only the first one found; a
    // dialog with none of them gets no click.
    for (const char *name : {"buttonCancel", "btCancel", "Button1"}) {
        if (auto *button = dialog->findChild<QPushButton *>(QLatin1String(name)))
            return button->click();
    }
}

} // namespace

class TestFieldEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void checkBoxAfterListItems();
    void listAddedMandatory();
    void calendarNameOfFirstField();
    void editOutsideTheList();

private:
    // Plays the user in the dialog a kind's add or edit is expected to show: a start-up one, or
    // the one made for this use (caught as it is made).
    void driveNext(const std::vector<DialogDriver::Step> &steps, FieldKind kind);

    // Sandbox and settings live for the whole test case: they are built in initTestCase, not per
    // test.
    std::unique_ptr<Sandbox> m_sandbox;
    std::unique_ptr<SettingsScope> m_settings;
    TFieldList m_fields;
    TCalendarDesign m_design;
    // Rebuilt for every test in init, over the cleared m_fields and m_design.
    std::unique_ptr<FieldEditor> m_editor;
    std::unique_ptr<DialogDriver> m_driver;
    // Holds the dialog created during the command. QPointer turns null when that dialog is
    // deleted, and it stays null when a kept dialog was driven instead.
    QPointer<QDialog> m_madeForUse;
};

void TestFieldEditor::initTestCase()
{
    m_sandbox = std::make_unique<Sandbox>();
    // The real language file is used so texts compared through languageText match what the editor
    // shows.
    m_sandbox->useRealLanguageFile();
    m_settings = std::make_unique<SettingsScope>(QStringLiteral("English"));
}

void TestFieldEditor::cleanupTestCase()
{
    m_settings.reset();
}

void TestFieldEditor::init()
{
    // Clears messages recorded by earlier tests, so shown() counts only this test's.
    velmora::ModalSeam::reset();
    m_fields.clear();
    m_editor = std::make_unique<FieldEditor>(m_fields, m_design, nullptr);
}

void TestFieldEditor::cleanup()
{
    // The driver, which wraps one of the editor's dialogs, is released first.
    m_driver.reset();
    m_editor.reset();
}

// Plays the user in whichever dialog the next command shows.
void TestFieldEditor::driveNext(const std::vector<DialogDriver::Step> &steps, FieldKind kind)
{
    // The previous driver and recorded dialog are dropped, so neither carries over into this
    // command.
    m_driver.reset();
    m_madeForUse.clear();
    // steps is captured by value because the lambda may run later, from the signal, after
    // driveNext has returned.
    const auto drive = [this, steps](QDialog *dialog) {
        m_driver = std::make_unique<DialogDriver>(dialog);
        for (const auto &step : steps)
            m_driver->then(step);
    };
    // A kept dialog for the kind is driven at once and no signal is hooked, so m_madeForUse stays
    // null.
    if (QDialog *dialog = m_editor->keptDialog(kind))
        return drive(dialog);
    // SingleShotConnection disconnects after the first emission, so only the first dialog the
    // command creates is driven.
    connect(m_editor.get(), &FieldEditor::dialogCreated, this, [this, drive](QDialog *dialog) {
        m_madeForUse = dialog;
        drive(dialog);
    }, Qt::SingleShotConnection);
}

// After the check-box dialog served list items, adding a check box shows its text after it.
void TestFieldEditor::checkBoxAfterListItems()
{
    // Puts the kept check-box dialog into the state it has after serving list items, before the
    // add runs.
    m_editor->checkBox().SetCallFromCheckboxList(true);
    driveNext({[](QDialog *d) {
                   QVERIFY(d->findChild<QLineEdit *>(QStringLiteral("edtTextNach"))->isVisible());
                   nameAndAccept(d, QStringLiteral("agb"));
               }},
              FieldKind::CheckBox);
    QVERIFY(m_editor->addField(FieldKind::CheckBox));
}

void TestFieldEditor::listAddedMandatory()
{
    driveNext({[](QDialog *d) {
                   auto *mandatory = d->findChild<TMandatoryCheck *>(QStringLiteral("MandatoryCheck"));
                   mandatory->SetChecked(true);
                   mandatory->SetText(QStringLiteral("Bitte wählen"));
                   nameAndAccept(d, QStringLiteral("interessen"));
               }},
              FieldKind::CheckBoxList);
    QVERIFY(m_editor->addField(FieldKind::CheckBoxList));
    // The new list is the only field, at index 0, and takes its mandatory flag and message from
    // the dialog's check.
    QVERIFY(m_fields.at(0).Pflicht);
    QCOMPARE(m_fields.at(0).Meldung, QStringLiteral("Bitte wählen"));
}

void TestFieldEditor::calendarNameOfFirstField()
{
    auto first = std::make_unique<TEinzField>();
    first->Name = QStringLiteral("datum");
    m_fields.append(std::move(first));
    // The steps run in order: the first gives the calendar the name the first field already has
    // and accepts, the second cancels.
    driveNext({[](QDialog *d) { nameAndAccept(d, QStringLiteral("datum")); }, cancel}, FieldKind::Calendar);
    QVERIFY(!m_editor->addField(FieldKind::Calendar));
    QCOMPARE(m_fields.count(), 1);
    const auto &shown = velmora::ModalSeam::shown();
    // Exactly one message, the calendar text from the language file, is shown; the add returns
    // false and the list keeps its one field.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, velmora::languageText(QStringLiteral("txtCalender1")));
    // No dialog made for this use remains after the command.
    QVERIFY(m_madeForUse.isNull());
}

void TestFieldEditor::editOutsideTheList()
{
    // With an empty list, both index 0 and a negative index are refused.
    QVERIFY(!m_editor->editField(0));
    QVERIFY(!m_editor->editField(-1));
}

VELMORA_TEST_MAIN(TestFieldEditor)
#include "tst_fieldeditor.moc"
