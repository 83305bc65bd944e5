/*
 * Drives the program's message boxes and file dialogs through ModalSeam, which hands each dialog a
 * queued answer or file name and records what it showed. Before every test function, init empties
 * the seam. Each test then sets up a Sandbox and a SettingsScope for its language, queues the
 * user's answer, and calls TQXMessageBox or a TOpenSaveDialogHelper factory. It checks both the
 * returned result and the recorded ModalRecord: text, button captions, default button, icon and
 * kind. The data rows name their button sets, and buttonSet turns each name into its buttons.
 */
#include "GuiTestSupport.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "platform/LanguageTexts.h"
#include "platform/Seams.h"
#include "widgets/DesktopServices.h"
#include "widgets/ModalSeam.h"
#include "widgets/OpenSaveDialogHelper.h"
#include "widgets/QXMessageBox.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QTest>

using namespace velmora;
using velmora::test::Sandbox;
using velmora::test::SettingsScope;

// Lets ModalAnswer serve as a QTest data column and be read back with QFETCH in answers().
Q_DECLARE_METATYPE(velmora::ModalAnswer)

namespace {
// Turns a data row's set name into its buttons; any name not matched, including "OK", falls
// through to OK alone.
TMsgDlgButtons buttonSet(const QString &name)
{
    if (name == u"YesNoCancel")
        return {mbYes, mbNo, mbCancel};
    if (name == u"YesNo")
        return {mbYes, mbNo};
    if (name == u"OKCancel")
        return {mbOK, mbCancel};
    return {mbOK};
}
} // namespace

// Questions, notices and file dialogs, answered through the seam as a user would.
class TestModal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void answers_data();
    void answers();
    void captions_data();
    void captions();
    void style_data();
    void style();
    void noticesGoThroughTheSeam();
    void fileDialogs_data();
    void fileDialogs();
    void fileDialogAnswers();
};

// Runs before every test function, so the queued answers and the list in shown() hold only what
// the current test queued and caused.
void TestModal::init()
{
    ModalSeam::reset();
}

// Button1 to Button3 are the buttons in the order buttonSet gives them. Escape and the close box
// give Cancel when the set has it, otherwise No. OK in an OK/Cancel box counts as Yes, and a box
// with OK alone answers mrNone whatever is done.
void TestModal::answers_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<ModalAnswer>("answer");
    QTest::addColumn<int>("expected");
    QTest::newRow("Yes/No/Cancel first") << "YesNoCancel" << ModalAnswer::Button1 << mrYes;
    QTest::newRow("Yes/No/Cancel second") << "YesNoCancel" << ModalAnswer::Button2 << mrNo;
    QTest::newRow("Yes/No/Cancel third") << "YesNoCancel" << ModalAnswer::Button3 << mrCancel;
    QTest::newRow("Yes/No/Cancel Escape is Cancel") << "YesNoCancel" << ModalAnswer::Escape << mrCancel;
    QTest::newRow("Yes/No/Cancel close box is Cancel") << "YesNoCancel" << ModalAnswer::CloseBox << mrCancel;
    QTest::newRow("Yes/No first") << "YesNo" << ModalAnswer::Button1 << mrYes;
    QTest::newRow("Yes/No second") << "YesNo" << ModalAnswer::Button2 << mrNo;
    QTest::newRow("Yes/No Escape is No") << "YesNo" << ModalAnswer::Escape << mrNo;
    QTest::newRow("Yes/No close box is No") << "YesNo" << ModalAnswer::CloseBox << mrNo;
    QTest::newRow("OK/Cancel OK answers Yes") << "OKCancel" << ModalAnswer::Button1 << mrYes;
    QTest::newRow("OK/Cancel Cancel answers No") << "OKCancel" << ModalAnswer::Button2 << mrNo;
    QTest::newRow("OK/Cancel Escape") << "OKCancel" << ModalAnswer::Escape << mrNo;
    QTest::newRow("OK alone pressed") << "OK" << ModalAnswer::Button1 << mrNone;
    QTest::newRow("OK alone Escape") << "OK" << ModalAnswer::Escape << mrNone;
    QTest::newRow("OK alone close box") << "OK" << ModalAnswer::CloseBox << mrNone;
}

// The real language file and English settings make the box use real captions, though only the
// returned answer and the recorded text are compared here.
void TestModal::answers()
{
    QFETCH(QString, set);
    QFETCH(ModalAnswer, answer);
    QFETCH(int, expected);
    Sandbox sandbox;
    sandbox.useRealLanguageFile();
    SettingsScope settings(QStringLiteral("English"));

    ModalSeam::setNextAnswer(answer);
    // expected is read as int, so the result of MessageDialog is compared against the mr value as
    // an integer.
    QCOMPARE(TQXMessageBox::MessageDialog(QStringLiteral("Save changes?"), mtConfirmation, buttonSet(set), 0), expected);
    // Exactly one record proves the box was shown once and answered from the queue, not shown
    // again.
    QCOMPARE(ModalSeam::shown().size(), 1);
    QCOMPARE(ModalSeam::shown().first().text, QStringLiteral("Save changes?"));
}

// Only the No button carries an access key, in both languages; Yes, OK and Cancel show none.
void TestModal::captions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("languageFile");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("German") << "Deutsch" << true << "YesNoCancel" << QStringList{"Ja", "&Nein", "Abbrechen"};
    QTest::newRow("English") << "English" << true << "YesNoCancel" << QStringList{"Yes", "&No", "Cancel"};
    QTest::newRow("German OK/Cancel") << "Deutsch" << true << "OKCancel" << QStringList{"OK", "Abbrechen"};
    // A language without texts is the system's (English, as the tests pin it); without the file
    // the texts are the program's own.
    QTest::newRow("no section") << "Klingon" << true << "YesNoCancel" << QStringList{"Yes", "&No", "Cancel"};
    // Without the language file the German setting still gives German captions, matching the row
    // that has the file.
    QTest::newRow("no file") << "Deutsch" << false << "YesNoCancel" << QStringList{"Ja", "&Nein", "Abbrechen"};
    QTest::newRow("no file OK/Cancel") << "Deutsch" << false << "OKCancel" << QStringList{"OK", "Abbrechen"};
}

void TestModal::captions()
{
    QFETCH(QString, language);
    QFETCH(bool, languageFile);
    QFETCH(QString, set);
    QFETCH(QStringList, captions);
    Sandbox sandbox;
    if (languageFile)
        sandbox.useRealLanguageFile();
    velmora::test::SeamRecorder notices;
    SettingsScope settings(language);

    // Button1 is queued only so the box returns at once; captions() checks the recorded buttons,
    // not the answer.
    ModalSeam::setNextAnswer(ModalAnswer::Button1);
    TQXMessageBox::MessageDialog(QStringLiteral("Save changes?"), mtInformation, buttonSet(set), 0);
    // last() is taken rather than first(), so the check reads the box this call showed even if
    // another record comes before it.
    const ModalRecord &box = ModalSeam::shown().last();
    QCOMPARE(box.buttons, captions);
    // The first button is the default in every row, whatever the set.
    QCOMPARE(box.defaultButton, 0);
}

// Warning and error keep their own icons. Confirmation, information and custom boxes asking Yes/No
// or Yes/No/Cancel show the question icon. OK alone and OK/Cancel show the information icon,
// whatever type is passed.
void TestModal::style_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<int>("icon");
    QTest::newRow("warning") << int(mtWarning) << "YesNo" << int(QMessageBox::Warning);
    QTest::newRow("error is critical") << int(mtError) << "YesNo" << int(QMessageBox::Critical);
    // The delete and save questions: whatever type their callers pass, they ask.
    QTest::newRow("delete question") << int(mtConfirmation) << "YesNo" << int(QMessageBox::Question);
    QTest::newRow("save question") << int(mtInformation) << "YesNoCancel" << int(QMessageBox::Question);
    QTest::newRow("new project question") << int(mtConfirmation) << "YesNoCancel" << int(QMessageBox::Question);
    QTest::newRow("custom question") << int(mtCustom) << "YesNo" << int(QMessageBox::Question);
    QTest::newRow("notice") << int(mtInformation) << "OK" << int(QMessageBox::Information);
    QTest::newRow("OK, Cancel") << int(mtConfirmation) << "OKCancel" << int(QMessageBox::Information);
}

void TestModal::style()
{
    QFETCH(int, type);
    QFETCH(QString, buttons);
    QFETCH(int, icon);
    Sandbox sandbox;
    sandbox.useRealLanguageFile();
    SettingsScope settings(QStringLiteral("English"));
    ModalSeam::setNextAnswer(ModalAnswer::Button1);
    // The icon column is an int, so TMsgDlgType is rebuilt from the row and compared with the
    // recorded QMessageBox icon as int.
    TQXMessageBox::MessageDialog(QStringLiteral("?"), TMsgDlgType(type), buttonSet(buttons), 17);
    QCOMPARE(ModalSeam::shown().last().icon, icon);
}

// Notices from two entry points, the platform-level showMessage and TQXMessageBox::ShowMessage,
// are both expected in the seam's list, in call order.
void TestModal::noticesGoThroughTheSeam()
{
    installDesktopServices();
    // No answer queued: on a screenless platform the notice is recorded, never waited for.
    showMessage(QStringLiteral("Language-file doesnt exist!"));
    TQXMessageBox::ShowMessage(QStringLiteral("Bitte geben Sie einen Namen ein."));
    QCOMPARE(ModalSeam::shown().size(), 2);
    QCOMPARE(ModalSeam::shown().at(0).kind, ModalRecord::Notice);
    QCOMPARE(ModalSeam::shown().at(0).text, QStringLiteral("Language-file doesnt exist!"));
    // A notice is recorded as a Notice kind with a single button.
    QCOMPARE(ModalSeam::shown().at(0).buttons.size(), 1);
    QCOMPARE(ModalSeam::shown().at(1).text, QStringLiteral("Bitte geben Sie einen Namen ein."));
}

// Each row gives the factory to call, the start file relative to a temporary base folder, and the
// expected folder, suggested name, filters, default suffix, accept mode and language.
void TestModal::fileDialogs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("initialFile");
    QTest::addColumn<QString>("folder"); // below the test's folder; empty: left to the platform
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("language");
    // The descriptions and the suggested names are in the program's language.
    const QStringList project{"Velmora-Datei (*.qxf)", "Alle Dateien (*.*)"};
    const QStringList page{"HTML-Datei (*.html)"};
    const QStringList englishProject{"Velmora file (*.qxf)", "All files (*.*)"};
    const QStringList englishPage{"HTML file (*.html)"};
    QTest::newRow("export, nothing yet") << "export" << "" << "" << "formular.html" << page << "html" << true << "Deutsch";
    QTest::newRow("export, nothing yet, English") << "export" << "" << "" << "form.html" << englishPage << "html" << true << "English";
    QTest::newRow("export again") << "export" << "out/kontakt.html" << "out" << "kontakt.html" << page << "html" << true << "Deutsch";
    QTest::newRow("open") << "open" << "" << "" << "formular.qxf" << project << "qxf" << false << "Deutsch";
    QTest::newRow("open, English") << "open" << "" << "" << "form.qxf" << englishProject << "qxf" << false << "English";
    QTest::newRow("save as") << "save" << "forms/contact.qxf" << "forms" << "contact.qxf" << englishProject << "qxf" << true << "English";
    // A start path ending in a slash names only a folder, so no file name is suggested and the
    // name column stays empty.
    QTest::newRow("save, a folder given") << "save" << "forms/" << "forms" << "" << project << "qxf" << true << "Deutsch";
    // A language the file has no texts for gets the English ones.
    QTest::newRow("save, no texts") << "save" << "" << "" << "form.qxf" << englishProject << "qxf" << true << "Klingon";
}

void TestModal::fileDialogs()
{
    QFETCH(QString, kind);
    QFETCH(QString, initialFile);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QStringList, filters);
    QFETCH(QString, suffix);
    QFETCH(bool, save);
    QFETCH(QString, language);
    Sandbox sandbox;
    sandbox.useRealLanguageFile();
    SettingsScope settings(language);
    // The dialog starts only in a folder that exists.
    QTemporaryDir base;
    QDir(base.path()).mkpath(QStringLiteral("out"));
    QDir(base.path()).mkpath(QStringLiteral("forms"));
    if (!initialFile.isEmpty())
        initialFile = base.filePath(initialFile);
    if (!folder.isEmpty())
        folder = base.filePath(folder);
    // owner is declared before dialog, so the unique_ptr deletes the dialog first and the owner
    // never deletes a child that is already gone.
    QWidget owner;
    // A plain QFileDialog on the same owner shows where the platform starts; rows with no folder
    // expect the helper dialog to start there too.
    const QString before = QFileDialog(&owner).directory().absolutePath();
    std::unique_ptr<QFileDialog> dialog = kind == u"export" ? TOpenSaveDialogHelper::ExportHTML(&owner, initialFile)
                                          : kind == u"open" ? TOpenSaveDialogHelper::OpenDialogQXF(&owner, initialFile)
                                                            : TOpenSaveDialogHelper::SaveDialogQXF(&owner, initialFile);
    QCOMPARE(dialog->parent(), &owner);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->nameFilters(), filters);
    QCOMPARE(dialog->defaultSuffix(), suffix);
    QCOMPARE(dialog->acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A desktop's own dialog shows no title unless given one: the command's caption.
    const QString command = kind == u"export" ? QStringLiteral("13") : kind == u"open" ? QStringLiteral("3") : QStringLiteral("5");
    // Every language but Deutsch, Klingon included, is expected to read its title from the English
    // section.
    const QString captions = language == u"Deutsch" ? language : QStringLiteral("English");
    QCOMPARE(dialog->windowTitle(), ReadLanguageIniFile(captions, command));
    QCOMPARE(dialog->directory().absolutePath(), folder.isEmpty() ? before : folder);
    // With no name suggested, the folder itself is what is selected.
    const QString selected = dialog->selectedFiles().value(0);
    // With a name, only the file name of the first selected path is compared. Without one, the
    // whole selected path must equal the absolute folder, e.g. base/forms for the "save, a folder
    // given" row.
    QCOMPARE(name.isEmpty() ? selected : QFileInfo(selected).fileName(), name.isEmpty() ? folder : name);
}

void TestModal::fileDialogAnswers()
{
    Sandbox sandbox;
    sandbox.useRealLanguageFile();
    SettingsScope settings(QStringLiteral("Deutsch"));
    QWidget owner;
    auto dialog = TOpenSaveDialogHelper::OpenDialogQXF(&owner);
    // File names are queued and used first in, first out, so the first exec returns the path and
    // the second returns an empty string, as a cancelled dialog does.
    ModalSeam::setNextFileName(QStringLiteral("/tmp/kontakt.qxf"));
    ModalSeam::setNextFileName(QString());
    QCOMPARE(ModalSeam::exec(*dialog), QStringLiteral("/tmp/kontakt.qxf"));
    QCOMPARE(ModalSeam::exec(*dialog), QString());
    QCOMPARE(ModalSeam::shown().size(), 2);
    QCOMPARE(ModalSeam::shown().first().kind, ModalRecord::FileDialog);
    // A file dialog's record text holds its name filters joined with ";;", here the German ones.
    QCOMPARE(ModalSeam::shown().first().text, QStringLiteral("Velmora-Datei (*.qxf);;Alle Dateien (*.*)"));
}

VELMORA_TEST_MAIN(TestModal)
#include "tst_modal.moc"
