/*
 * Drives the main window through its tests: start-up, the save question, opening and dropping
 * files, damaged files at start, the field grid, the settings binding, language changes, tab order
 * and the field dialogs. Each test makes a Fixture, which supplies the home folder, the resources
 * and the seams, and then takes a window from it. ModalSeam records every box and file dialog
 * shown and hands out the answers and file names set in advance, while fixture.seams.messages
 * collects messages that show no box. The helpers at the top read what the window shows, and
 * NextDialog with its step functions plays the user in a field dialog.
 */
#include "DialogDriver.h"
#include "TestMain.h"
#include "dialogs/CheckBoxDialog.h"
#include "dialogs/DropDownDialog.h"
#include "dialogs/FileUploadDialog.h"
#include "dialogs/MultiLineDialog.h"
#include "dialogs/PasswordDialog.h"
#include "dialogs/RadioButtonsDialog.h"
#include "dialogs/SingleLineDialog.h"
#include "dialogs/TemplateManager.h"
#include "dialogs/TextRowDialog.h"
#include "fields/CalendarField.h"
#include "fields/CheckBoxListField.h"
#include "fields/FieldKinds.h"
#include "fields/FileUploadField.h"
#include "fields/MultiLineField.h"
#include "fields/SingleLineField.h"
#include "fields/TextRowField.h"
#include "GuiTestSupport.h"
#include "mainwindow/FieldEditor.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/ProgramStart.h"
#include "mainwindow/SettingsBinding.h"
#include "MainWindowSupport.h"
#include "platform/CurrentLanguage.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "project/FileHistory.h"
#include "project/ProjectFile.h"
#include "TestSupport.h"
#include "widgets/AboutBox.h"
#include "widgets/ElidedLabel.h"
#include "widgets/ErrorReport.h"
#include "widgets/FormHelper.h"
#include "widgets/Localisation.h"
#include "widgets/Mnemonics.h"
#include "widgets/ModalSeam.h"
#include "widgets/ProgramSettingsWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFileOpenEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QGroupBox>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QStringEncoder>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>

#include <algorithm>

#include <sys/stat.h>

using velmora::FieldKind;
using velmora::ModalAnswer;
using velmora::ModalRecord;
using velmora::ModalSeam;
using velmora::test::child;
using velmora::test::field;
using velmora::test::Fixture;
using velmora::test::kDefaultTitle;

namespace {

// What the grid's type column shows for a field of the kind.
QString kindName(FieldKind kind)
{
    // The language text is looked up by the kind's numeric key, turned into a string. The grid and
    // the tests therefore agree in whatever language is current.
    return velmora::languageText(QString::number(velmora::fieldKind(kind).key));
}

QString statusText(QWidget *window)
{
    // The status bar label holds the path of the project's file, or the untitled name.
    return child<QLabel>(window, "labelStatusBar")->text();
}

QString titleShown(QWidget *window)
{
    return child<QLineEdit>(window, "edtTitel")->text();
}

int fileDialogsShown()
{
    int count = 0;
    // Each record adds 1 when it is a file dialog and 0 otherwise, so boxes and questions are not
    // counted.
    for (const ModalRecord &record : ModalSeam::shown())
        count += record.kind == ModalRecord::FileDialog;
    return count;
}

// What the user reads of the window at start: the toolbar, the menus, the tabs, the grid's headers
// and every label that takes a language text.
QStringList captionsAtStart(QWidget *window)
{
    QStringList captions;
    // Only tool buttons whose object name starts with Toolbar are taken, so buttons elsewhere in
    // the window do not enter the list.
    for (const QToolButton *button : window->findChildren<QToolButton *>()) {
        if (button->objectName().startsWith(u"Toolbar"))
            captions.append(button->text());
    }
    for (const QAction *menu : child<QMenuBar>(window, "MainMenu1")->actions())
        captions.append(menu->text());
    const auto *tabs = child<QTabWidget>(window, "PageControl1");
    for (int i = 0; i < tabs->count(); ++i)
        captions.append(tabs->tabText(i));
    const auto *grid = child<QTableWidget>(window, "ItemList");
    for (int column = 0; column < grid->columnCount(); ++column)
        captions.append(grid->horizontalHeaderItem(column)->text());
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        // A nonzero tag marks a label that takes a language text; untagged labels are left out.
        if (velmora::tagOf(label) != 0)
            captions.append(label->text());
    }
    return captions;
}

QString cell(QWidget *window, int row, int column)
{
    // A cell the grid never filled has no item and reads as an empty string, so rows with empty
    // columns compare without crashing.
    const QTableWidgetItem *item = child<QTableWidget>(window, "ItemList")->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorText_data();
    void errorText();

    void startUp();
    void firstStartCopiesLists();
    void programObjectsBeforeTheWindow();
    void programWindows_data();
    void programWindows();
    void laterStartKeepsLists();

    void saveQuestion_data();
    void saveQuestion();
    void saveBindsAndSaveAsStartsFromLastFile();

    void openFile_data();
    void openFile();
    void failedLoadKeepsProject_data();
    void failedLoadKeepsProject();
    void damagedListsAtStart_data();
    void damagedListsAtStart();
    void damagedProgramFilesAtStart_data();
    void damagedProgramFilesAtStart();
    void openRequestWaitsForDialog();
    void drops_data();
    void drops();
    void commandLineFiles();
    void longPathKeepsTheWindowsWidth();

    void gridRows();
    void gridTypesAndPlaceholders();
    void gridDelete_data();
    void gridDelete();
    void gridMove_data();
    void gridMove();
    void gridKeys_data();
    void gridKeys();

    void bindingShowsAndTakesEdits();
    void stylePanelsFollowBoxes();
    void everySettingHasItsControl();

    void menusAfterFirstTick();
    void firstPaintShowsTheWindowAsItStays_data();
    void firstPaintShowsTheWindowAsItStays();
    void languageChangeReachesEveryWindow();
    void otherWindowsAfterTheFirstPaint();
    void everyCaptionHasText();
    void tabOrder_data();
    void tabOrder();

    void screenshots_data();
    void screenshots();

    void newMenuAddsEachKind_data();
    void newMenuAddsEachKind();
    void newDialogOpensCentredOnItsName_data();
    void newDialogOpensCentredOnItsName();
    void editOpensTheTypesDialog_data();
    void editOpensTheTypesDialog();
    void editWithoutFieldsDoesNothing();
    void newOpensTheMenu();
    void fieldButtonsAnswerToTheirCaption_data();
    void fieldButtonsAnswerToTheirCaption();
};

// What the seam answered, for a row that expects no box at all.
static QString shownBoxes()
{
    // Lists the text of every box the seam recorded, for the failure message of a QVERIFY2 that
    // expects none.
    QString message = QStringLiteral("shown: ");
    for (const ModalRecord &box : ModalSeam::shown())
        message += box.text + QStringLiteral(" | ");
    return message;
}

void TestMainWindow::errorText_data()
{
    QTest::addColumn<QString>("outer");
    // An empty inner text means no nested exception is thrown.
    QTest::addColumn<QString>("inner"); // none when empty
    QTest::addColumn<QString>("expected");
    // errorText adds a full stop to a text that ends in a letter or digit, and leaves one alone
    // that already ends in punctuation. For example, Cannot write x becomes Cannot write x. and
    // Really?! stays as it is.
    QTest::newRow("plain") << "Cannot write x" << "" << "Cannot write x.";
    QTest::newRow("ends in a full stop") << "Done." << "" << "Done.";
    QTest::newRow("ends below the full stop") << "Really?!" << "" << "Really?!";
    QTest::newRow("ends in a comma") << "a," << "" << "a,";
    QTest::newRow("ends in a digit") << "error 404" << "" << "error 404.";
    QTest::newRow("empty") << "" << "" << "";
    // With a nested exception, the innermost text is shown: Saving failed wraps Disk full, and the
    // result is Disk full.
    QTest::newRow("innermost wins") << "Saving failed" << "Disk full" << "Disk full.";
    QTest::newRow("empty inner: the outer") << "Saving failed" << "" << "Saving failed.";
}

void TestMainWindow::errorText()
{
    QFETCH(QString, outer);
    QFETCH(QString, inner);
    QFETCH(QString, expected);
    try {
        try {
            // Without an inner text, only the outer exception is thrown and rethrown as it is.
            // With one, the inner is thrown first and then wrapped by std::throw_with_nested, so
            // errorText sees a nested exception.
            if (!inner.isEmpty())
                throw std::runtime_error(inner.toStdString());
            throw std::runtime_error(outer.toStdString());
        } catch (const std::exception &) {
            if (inner.isEmpty())
                throw;
            std::throw_with_nested(std::runtime_error(outer.toStdString()));
        }
    } catch (const std::exception &error) {
        QCOMPARE(velmora::errorText(error), expected);
    }
}

void TestMainWindow::startUp()
{
    Fixture fixture;
    auto window = fixture.shownWindow();
    QCOMPARE(statusText(window.get()), QStringLiteral("untitled.qxf"));
    QCOMPARE(titleShown(window.get()), kDefaultTitle);
    QCOMPARE(window->windowTitle(), QStringLiteral("Velmora"));
    QCOMPARE(child<QTabWidget>(window.get(), "PageControl1")->currentWidget()->objectName(), QStringLiteral("TabSheetFelder"));
    QVERIFY(!window->Project().bSaved);
    QVERIFY(window->Project().strSavePath.isEmpty());
    QVERIFY2(ModalSeam::shown().isEmpty(), qPrintable(shownBoxes()));
    // The fields' server-script rows read the error colour of the open project.
    window->Project().MainSettings.edtErrorColor = QStringLiteral("AB0000");
    // fieldErrorColour reads the colour from the project that is open at that moment, so a change
    // to the model shows at once.
    QCOMPARE(velmora::fieldErrorColour(), QStringLiteral("AB0000"));
    // The untitled project's name follows the language; a project's own file name does not.
    Settings->SetLanguage(QStringLiteral("Deutsch"));
    // QTRY_COMPARE waits for the language timer to apply the new language, because SetLanguage
    // does not relabel the window at once.
    QTRY_COMPARE(statusText(window.get()), QStringLiteral("unbenannt.qxf"));
    window->FileNew();
    Settings->SetLanguage(QStringLiteral("English"));
    QTRY_COMPARE(velmora::plainMenuText(child<QLabel>(window.get(), "LabelTemplate")->text()), QStringLiteral("Template"));
    // After FileNew, the status bar stays empty even when the language changes back.
    QCOMPARE(statusText(window.get()), QString());
    window.reset();
    // Once the window is gone there is no open project, and the field error colour reads as empty.
    QCOMPARE(velmora::fieldErrorColour(), QString());
}

void TestMainWindow::firstStartCopiesLists()
{
    Fixture fixture;
    // The data folder is removed first, so that the start has to create the settings file and copy
    // the lists from the resources.
    QDir(TQXPlatform::GetApplicationDataFolder()).removeRecursively();
    auto window = fixture.shownWindow();
    const QString data = TQXPlatform::GetApplicationDataFolder();
    QVERIFY(QFileInfo::exists(data + QStringLiteral("/ProgramSettings.ini")));
    QCOMPARE(velmora::test::readFile(data + QStringLiteral("/vorlagen.xml")),
             velmora::test::readFile(fixture.resource(QStringLiteral("vorlagen.xml"))));
    QVERIFY(QFileInfo::exists(data + QStringLiteral("/formmailers.xml")));
}

// Start-up makes what every window reads before any window: the program's settings, the
// recently-used list and the data folder with its lists; the main window only uses them and
// leaves them to start-up when it goes.
void TestMainWindow::programObjectsBeforeTheWindow()
{
    Fixture fixture;
    const QString data = TQXPlatform::GetApplicationDataFolder();
    QDir(data).removeRecursively();
    {
        velmora::ProgramObjects objects;
        // Settings is the program-wide settings object; ProgramObjects creates it before any
        // window exists.
        QVERIFY(Settings);
        QCOMPARE(Settings->Language(), QStringLiteral("English"));
        QCOMPARE(objects.fileHistory().historyFileName(), data + QStringLiteral("/history.xml"));
        QCOMPARE(velmora::test::readFile(data + QStringLiteral("/vorlagen.xml")),
                 velmora::test::readFile(fixture.resource(QStringLiteral("vorlagen.xml"))));
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/formmailers.xml")));
        TProgramSettings *const settings = Settings;
        {
            TfrmMain window(objects);
            // Making the window leaves the settings object as it was, and so does destroying it.
            QCOMPARE(Settings, settings);
        }
        QCOMPARE(Settings, settings);
    }
    // The settings object goes only when ProgramObjects goes out of scope.
    QVERIFY(!Settings);
}

void TestMainWindow::programWindows_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("about"); // the about box, else the program settings window
    QTest::newRow("Info") << "actInfo" << true;
    QTest::newRow("Program settings") << "mnProgramSettings" << false;
}

// The main window shows the windows of the objects it was handed, the same each time; they are
// the objects' own: they outlive the main window and go with the objects.
void TestMainWindow::programWindows()
{
    QFETCH(QString, command);
    QFETCH(bool, about);
    Fixture fixture;
    // QPointer becomes null when the dialog is deleted, so it can show whether the dialog outlived
    // the main window and died with the objects.
    QPointer<QDialog> kept;
    {
        velmora::ProgramObjects objects;
        {
            TfrmMain window(objects);
            QDialog *const expected = about ? static_cast<QDialog *>(&objects.aboutBox())
                                            : static_cast<QDialog *>(&objects.programSettingsWindow());
            // The command runs twice, so a window that built a fresh dialog on each call would
            // fail the second comparison.
            for (int time = 0; time < 2; ++time) {
                bool theirs = false;
                velmora::test::whileOpen<QDialog>([&] { child<QAction>(&window, qPrintable(command))->trigger(); },
                                                  [&](QDialog *dialog) {
                                                      theirs = dialog == expected;
                                                      dialog->reject();
                                                  });
                QVERIFY2(theirs, "the main window showed a window of its own");
            }
            // The dialog the objects own is tracked from here through both scope ends below.
            kept = expected;
        }
        QVERIFY(kept);
    }
    QVERIFY(!kept);
}

void TestMainWindow::laterStartKeepsLists()
{
    Fixture fixture;
    const QString data = TQXPlatform::GetApplicationDataFolder();
    const QByteArray templates = "<vorlagen><feld><typ>TZwField</typ><beschriftung>Mine</beschriftung></feld></vorlagen>";
    const QByteArray mailers = "<xml><formmailers><formmail>https://mine.example/formmail.php</formmail>"
                               "<formmail>https://www.example.com/cgi-bin/formmail.php</formmail></formmailers></xml>";
    // Lists that already exist are written before the start; the start must leave them byte for
    // byte as they are.
    velmora::test::writeFile(data + QStringLiteral("/vorlagen.xml"), templates);
    velmora::test::writeFile(data + QStringLiteral("/formmailers.xml"), mailers);
    auto window = fixture.shownWindow();
    QCOMPARE(velmora::test::readFile(data + QStringLiteral("/vorlagen.xml")), templates);
    QCOMPARE(velmora::test::readFile(data + QStringLiteral("/formmailers.xml")), mailers);
    auto *mailerCombo = child<QComboBox>(window.get(), "cboFormMailer");
    // The combo takes its first item from the user's list, not from the shipped one.
    QCOMPARE(mailerCombo->itemText(0), QStringLiteral("https://mine.example/formmail.php"));
}

// New, Open and closing ask whether to save; a save that is cancelled or fails cancels them.
void TestMainWindow::saveQuestion_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<ModalAnswer>("answer");
    // A path in a folder that does not exist makes the save fail; an empty path cancels the file
    // dialog.
    QTest::addColumn<QString>("saveTo"); // "" cancels the save dialog, "bad" cannot be written
    QTest::addColumn<bool>("goesOn");     // the project is replaced or the window closes
    QTest::addColumn<bool>("written");

    // Every answer is tried for each of the three commands; QTest::addRow names the row from the
    // command and the case.
    for (const char *command : {"new", "open", "close"}) {
        const auto row = [command](const char *name) -> QTestData & { return QTest::addRow("%s, %s", command, name); };
        // Button1 answers Yes and saves, Button2 answers No and goes on without saving, and
        // Button3 or Escape cancels.
        row("yes, saved") << command << ModalAnswer::Button1 << "saved.qxf" << true << true;
        row("yes, save dialog cancelled") << command << ModalAnswer::Button1 << "" << false << false;
        row("yes, save failed") << command << ModalAnswer::Button1 << "bad" << false << false;
        row("no") << command << ModalAnswer::Button2 << "" << true << false;
        row("cancel") << command << ModalAnswer::Button3 << "" << false << false;
        row("escape") << command << ModalAnswer::Escape << "" << false << false;
    }
}

void TestMainWindow::saveQuestion()
{
    QFETCH(QString, command);
    QFETCH(ModalAnswer, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, goesOn);
    QFETCH(bool, written);

    Fixture fixture;
    const QString other = fixture.project(QStringLiteral("other.qxf"), QStringLiteral("Other"));
    auto window = fixture.shownWindow();
    child<QLineEdit>(window.get(), "edtTitel")->setText(QStringLiteral("Work"));
    // bad becomes a path inside missing/folder, which does not exist, so the write fails. Any
    // other nonempty name becomes a file in the home folder, and an empty one stays empty so the
    // file dialog is cancelled.
    const QString savePath = saveTo == u"bad" ? fixture.home(QStringLiteral("missing/folder/x.qxf"))
                             : saveTo.isEmpty() ? QString()
                                                : fixture.home(saveTo);
    ModalSeam::reset();
    ModalSeam::setNextAnswer(answer);
    // File names are set in the order the dialogs come: the save dialog's name first, only when
    // Yes leads to a save, and then the open dialog's.
    if (answer == ModalAnswer::Button1)
        ModalSeam::setNextFileName(savePath);
    ModalSeam::setNextFileName(other); // for the open dialog

    bool closed = false;
    // Close goes through QWidget::close, whose result says whether the close was accepted.
    if (command == u"new")
        window->actNeuExecute();
    else if (command == u"open")
        window->actLoadExecute();
    else
        closed = window->close();

    QCOMPARE(ModalSeam::shown().first().kind, ModalRecord::Question);
    // New asks with txtMainFrmSave2; Open and closing both ask with txtMainFrmSave1.
    const QString expectedKey = command == u"new" ? QStringLiteral("txtMainFrmSave2") : QStringLiteral("txtMainFrmSave1");
    QCOMPARE(ModalSeam::shown().first().text, velmora::languageText(expectedKey));
    // A file counts as written only when a path was given and the file now exists.
    QCOMPARE(!savePath.isEmpty() && QFileInfo::exists(savePath), written);
    // The last save path is not compared for New, whose project is replaced after the save.
    if (written && command != u"new")
        QCOMPARE(window->Project().LastSavePath, savePath);
    if (saveTo == u"bad") {
        const ModalRecord &error = ModalSeam::shown().last();
        // The error box names the path it could not write, either at its start or by the file
        // name.
        QVERIFY(error.text.startsWith(savePath) || error.text.contains(QStringLiteral("x.qxf")));
        QCOMPARE(error.icon, int(QMessageBox::Critical));
    }
    if (command == u"close") {
        QCOMPARE(closed, goesOn);
        QCOMPARE(window->isVisible(), !goesOn);
        // Nothing reads the settings once the window is closing.
        QCOMPARE(window->findChild<QTimer *>(QStringLiteral("TimerLG"))->isActive(), !goesOn);
        return;
    }
    if (!goesOn) {
        QCOMPARE(titleShown(window.get()), QStringLiteral("Work"));
        QCOMPARE(window->Project().MainSettings.edtTitel, QStringLiteral("Work"));
        // When the command is cancelled the project and its title stay; a file dialog appears only
        // after Yes.
        QCOMPARE(fileDialogsShown(), answer == ModalAnswer::Button1 ? 1 : 0);
        return;
    }
    if (command == u"new") {
        QCOMPARE(titleShown(window.get()), kDefaultTitle);
        QCOMPARE(statusText(window.get()), QString());
        QVERIFY(!window->Project().bSaved);
    } else {
        QCOMPARE(titleShown(window.get()), QStringLiteral("Other"));
        QCOMPARE(statusText(window.get()), other);
        QCOMPARE(window->Project().strSavePath, other);
    }
}

void TestMainWindow::saveBindsAndSaveAsStartsFromLastFile()
{
    Fixture fixture;
    auto window = fixture.shownWindow();
    const QString first = fixture.home(QStringLiteral("first.qxf"));
    // The project has no file yet, so the first Save shows a file dialog, which gets this name.
    ModalSeam::setNextFileName(first);
    QVERIFY(window->actSaveExecute());
    QCOMPARE(statusText(window.get()), first);
    QVERIFY(window->Project().bSaved);

    // Bound: Save writes without a dialog.
    ModalSeam::reset();
    child<QLineEdit>(window.get(), "edtTitel")->setText(QStringLiteral("Changed"));
    QVERIFY(window->actSaveExecute());
    QCOMPARE(fileDialogsShown(), 0);
    TProject read;
    // Reading the file back shows that the second Save wrote the changed title to the bound file.
    QVERIFY(LoadXML(read, first));
    QCOMPARE(read.MainSettings.edtTitel, QStringLiteral("Changed"));

    // Save as always asks; cancelling it keeps the binding.
    QVERIFY(!window->actSaveAsExecute());
    QCOMPARE(fileDialogsShown(), 1);
    QCOMPARE(window->Project().strSavePath, first);
}

void TestMainWindow::openFile_data()
{
    QTest::addColumn<QString>("name"); // below the home folder, or an absolute path
    QTest::addColumn<QString>("kind"); // what to make there: "project", "nothing", "folder", "pipe"
    // A text starting with txt is a language key; any other text has its placeholders filled in
    // openFile.
    QTest::addColumn<QString>("message"); // empty: the file opens; a language text's key, or a text where %1
                                          // stands for the path and %2 for its length in bytes

    QTest::newRow("project") << "a.qxf" << "project" << "";
    // The extension is recognised regardless of case.
    QTest::newRow("capital extension") << "X.QXF" << "project" << "";
    QTest::newRow("missing") << "gone.qxf" << "nothing" << "txtMainFrmFileNotFound";
    QTest::newRow("other extension") << "a.txt" << "project" << "txtMainFrmExtUnknown";
    // A name that is only qxf, without a dot, has no extension.
    QTest::newRow("no extension") << "qxf" << "project" << "txtMainFrmExtUnknown";
    // Only regular files are read; anything else is named for what it is.
    QTest::newRow("folder") << "folder.qxf" << "folder" << "%1: This is a folder, not a file.";
    QTest::newRow("named pipe") << "pipe.qxf" << "pipe" << "%1: This is a named pipe, not a file; only files are read.";
    QTest::newRow("device") << "/dev/zero" << "nothing" << "%1: This is a device, not a file; only files are read.";
    // 2100 repeats of x/ make 4200 bytes. With a.qxf and the home folder in front, the path is
    // well over the 4095 bytes the message names.
    QTest::newRow("path of more than 4,200 bytes") << QStringLiteral("x/").repeated(2100) + QStringLiteral("a.qxf") << "nothing"
                                         << "The path is too long: it has %2 bytes, where at most 4095 can be used, and at most 255 "
                                            "for each name in it.";
}

void TestMainWindow::openFile()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, message);

    Fixture fixture;
    // Names starting with a slash, such as /dev/zero, are used as they are; all others go below
    // the home folder.
    QString path = name.startsWith(u'/') ? name : fixture.home(name);
    // For a project, the path becomes the one fixture.project returns for the file it writes with
    // the title Opened.
    if (kind == u"project")
        path = fixture.project(name, QStringLiteral("Opened"));
    else if (kind == u"folder")
        QDir().mkpath(path);
    else if (kind == u"pipe")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    auto window = fixture.shownWindow();
    window->OpenFile(path);

    if (message.isEmpty()) {
        QVERIFY(fixture.seams.messages.isEmpty());
        QCOMPARE(titleShown(window.get()), QStringLiteral("Opened"));
        QCOMPARE(statusText(window.get()), path);
        QVERIFY(window->Project().bSaved);
    } else {
        // Keys are turned into their text in the current language before the placeholders are
        // filled.
        if (message.startsWith(QLatin1String("txt")))
            message = velmora::languageText(message);
        // %2 becomes the UTF-8 byte length of the path, which is what the message counts, not the
        // number of characters.
        message.replace(QLatin1String("%1"), path).replace(QLatin1String("%2"), QString::number(path.toUtf8().size()));
        // A refused file gives exactly one message, and the window still shows the untitled
        // project.
        QCOMPARE(fixture.seams.messages, QStringList{message});
        QCOMPARE(titleShown(window.get()), kDefaultTitle);
        QCOMPARE(statusText(window.get()), QStringLiteral("untitled.qxf"));
        QVERIFY(!window->Project().bSaved);
    }
}

void TestMainWindow::failedLoadKeepsProject_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // what the message adds to the language text, in part
    // 0 leaves the file at its written size; any other value pads it with NUL bytes through
    // QFile::resize.
    QTest::addColumn<qint64>("size"); // the file made this long with NUL bytes; 0: as it is

    QTest::newRow("another program's file") << QByteArray("<xml><FileInfo><Prog>Other</Prog></FileInfo><FileContent/></xml>")
                                            << "The element \"Prog\" holds \"Other\" instead of \"Velmora\"." << qint64(0);
    // Files that crashed or froze the program, made here.
    const QByteArray project = "<xml><FileInfo><Prog>Velmora</Prog></FileInfo><FileContent><ItemList/>@</FileContent></xml>";
    // 500,000 opening tags followed by as many closing ones.
    QTest::newRow("500,000 elements deep") << QByteArray("<a>").repeated(500000) + QByteArray("</a>").repeated(500000)
                                           << "Line 1, column 771: The elements are nested more than 256 levels deep." << qint64(0);
    QTest::newRow("90,000 unknown elements deep and a blank line")
        << QByteArray(project).replace("@", "<x>\n\n</x>" + QByteArray("<x>").repeated(90000) + QByteArray("</x>").repeated(90000))
        << "Line 3, column 769: The elements are nested more than 256 levels deep." << qint64(0);
    // Builds one element with 200,000 attributes, named a0, a1 and so on, each holding its own
    // index.
    QByteArray attributes = "<edtTitel";
    for (int i = 0; i < 200000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    QTest::newRow("200,000 attributes") << QByteArray(project).replace("@", attributes + "/>")
                                        << "Line 1: An element has more than 64 attributes." << qint64(0);
    // Entity a holds 1000 letters and entity b holds 1000 references to a, so expanding b once
    // would give 1,000,000 letters.
    QTest::newRow("entity bomb") << "<!DOCTYPE xml [<!ENTITY a \"" + QByteArray(1000, 'a') + "\"><!ENTITY b \""
                                        + QByteArray("&a;").repeated(1000) + "\">]>" + QByteArray(project).replace("@", "<edtTitel>&b;</edtTitel>")
                                 << "Line 1: The document declares a document type with declarations of its own; it is not read." << qint64(0);
    // Read, they would become U+FFFD, and the next save would write that in their place.
    QTest::newRow("Latin-1 bytes") << QByteArray(project).replace("@", "<edtTitel>\nGr\xFC\xDF" "e</edtTitel>")
                                   << "Line 2, column 3: The bytes here are not valid UTF-8." << qint64(0);
    QTest::newRow("NUL byte") << QByteArray(project).replace("@", QByteArray("<edtTitel>\n a\0</edtTitel>", 23))
                              << "Line 2, column 3: The character U+0000 cannot stand in an XML file." << qint64(0);
    // Refused before a byte is read: no page could hold what it holds.
    QTest::newRow("larger than any page could use") << project << "The file is too large: 385 MB, where the program reads at most 384 MB."
                                                    << qint64(384) * 1024 * 1024 + 1;
}

// A file that does not read as a project leaves the open project and its file as they were;
// the message says why, and the program goes on.
void TestMainWindow::failedLoadKeepsProject()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QFETCH(qint64, size);
    Fixture fixture;
    const QString good = fixture.project(QStringLiteral("good.qxf"), QStringLiteral("Good"));
    const QString bad = fixture.home(QStringLiteral("bad.qxf"));
    velmora::test::writeFile(bad, bytes);
    if (size > 0)
        QVERIFY(QFile::resize(bad, size));
    auto window = fixture.shownWindow();
    // The good file is opened first, so there is a project with a file for the failed load to
    // leave untouched.
    window->OpenFile(good);
    window->OpenFile(bad);
    // A failed load shows exactly one message: the language text, a line break and the reason, in
    // that order.
    QCOMPARE(fixture.seams.messages.size(), 1);
    const QString message = fixture.seams.messages.first();
    QVERIFY2(message.startsWith(velmora::languageText(QStringLiteral("txtMainFrmNoQXFile")) + u'\n'), qPrintable(message));
    QVERIFY2(message.endsWith(reason), qPrintable(message));
    QCOMPARE(window->Project().strSavePath, good);
    QCOMPARE(statusText(window.get()), good);
    QCOMPARE(titleShown(window.get()), QStringLiteral("Good"));

    // The next Save still writes to the good file, not over the bad one.
    const QByteArray badBytes = velmora::test::readFile(bad);
    QVERIFY(window->actSaveExecute());
    QCOMPARE(velmora::test::readFile(bad), badBytes);
}

void TestMainWindow::damagedListsAtStart_data()
{
    // An empty templates value means both lists become named pipes; link as the mailers value
    // means a dangling symbolic link.
    QTest::addColumn<QByteArray>("templates"); // empty: a named pipe in place of each list
    QTest::addColumn<QByteArray>("mailers");
    QTest::addColumn<QString>("templatesReason");
    QTest::addColumn<QString>("mailersReason");
    // A formmailers list with 90,000 nested f elements. The templates row below is the same text
    // with formmailers replaced by vorlagen.
    const QByteArray deep = "<xml><formmailers>" + QByteArray("<f>").repeated(90000) + QByteArray("</f>").repeated(90000) + "</formmailers></xml>";
    const QString tooDeep = QStringLiteral(": Line 1, column %1: The elements are nested more than 256 levels deep.");
    // The templates text's tag name is three characters shorter (8 against 11), so the depth error
    // there comes three columns earlier: 780 against 783.
    QTest::newRow("nested 90,000 deep") << QByteArray(deep).replace("formmailers", "vorlagen") << deep << tooDeep.arg(780)
                                        << tooDeep.arg(783);
    // Read, the byte would become U+FFFD, and the next write of the list would keep that.
    QTest::newRow("one Latin-1 byte")
        << QByteArray("<vorlagen><feld><typ>TZwField</typ><beschriftung>m\xFCnchen</beschriftung></feld></vorlagen>")
        << QByteArray("<xml><formmailers><formmail>https://m\xFCnchen.example/formmail.php</formmail></formmailers></xml>")
        << ": Line 1, column 51: The bytes here are not valid UTF-8." << ": Line 1, column 38: The bytes here are not valid UTF-8.";
    // Reading one would wait for a writer, before the window comes up.
    const QString pipe = QStringLiteral(": This is a named pipe, not a file; only files are read.");
    QTest::newRow("named pipes") << QByteArray() << QByteArray() << pipe << pipe;
    // A list put where the templates belong, and a list that is a link to nothing (a drive not
    // mounted): both the user's, both left as they are.
    QTest::newRow("wrong file, dangling link")
        << QByteArray("<xml><formmailers><formmail>https://a.example/</formmail></formmailers></xml>") << QByteArray("link")
        << ": This file holds no field templates." << ": No such file or directory";
    QTest::newRow("lone CR line ends")
        << QByteArray("<vorlagen>\r<feld>\r<typ>TZwField</typ>\r<beschriftung>m\xFCnchen</beschriftung></feld></vorlagen>")
        << QByteArray("<xml>\r\r<formmailers><formmail>https://m\xFCnchen.example/formmail.php</formmail></formmailers></xml>")
        << ": Line 4, column 16: The bytes here are not valid UTF-8." << ": Line 3, column 33: The bytes here are not valid UTF-8.";
}

// Damaged lists in the data folder are told of at start, with the file and the line, and left
// as they are; the program comes up all the same.
void TestMainWindow::damagedListsAtStart()
{
    QFETCH(QByteArray, templates);
    QFETCH(QByteArray, mailers);
    QFETCH(QString, templatesReason);
    QFETCH(QString, mailersReason);
    Fixture fixture;
    const QString data = TQXPlatform::GetApplicationDataFolder();
    const QString templatesPath = data + QStringLiteral("/vorlagen.xml");
    const QString mailersPath = data + QStringLiteral("/formmailers.xml");
    // A writer is made only for the pipe row; in the other rows the optional stays empty.
    std::optional<velmora::test::PipeWriter> writer;
    if (templates.isEmpty()) {
        for (const QString &path : {templatesPath, mailersPath})
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Should the program read a pipe after all, a writer that closes at once ends its wait.
        writer.emplace(QStringList{templatesPath, mailersPath});
    } else {
        velmora::test::writeFile(templatesPath, templates);
        if (mailers == "link")
            QVERIFY(QFile::link(data + QStringLiteral("/gone/formmailers.xml"), mailersPath));
        else
            velmora::test::writeFile(mailersPath, mailers);
    }
    auto window = fixture.shownWindow();
    QVERIFY(window->isVisible());

    // The templates are told of once: not again on saving a field as a template, nor on opening
    // the template manager, nor when it closes.
    const QString unavailable = QStringLiteral("The field templates are not available: \"%1\" cannot be read, and it is left as it is.\n")
                                    .arg(QDir::toNativeSeparators(templatesPath));
    // A field is added and selected so that the save-as-template command has something to save,
    // and so can reach the unavailable templates.
    window->ListField().append(velmora::test::field(std::make_unique<TEinzField>(), "a", "A"));
    window->UpDateGrid();
    window->selectRow(0);
    child<QAction>(window.get(), "mnuVorlage")->trigger();
    // Saving a field as a template shows its notice in the status bar, not as a further message.
    QVERIFY2(window->statusBar()->currentMessage().startsWith(unavailable), qPrintable(window->statusBar()->currentMessage()));
    velmora::test::whileOpen<TfrmVorlagen>([&] { child<QAction>(window.get(), "actVorlagen")->trigger(); },
                            [&](TfrmVorlagen *dialog) {
                                // The template manager opens with an empty list and is closed by
                                // accept.
                                QCOMPARE(child<QListWidget>(dialog, "listVorlagen")->count(), 0);
                                dialog->accept();
                            });
    QCOMPARE(child<QComboBox>(window.get(), "cboVorlagen")->count(), 0);

    // No box is shown, and exactly two messages are sent: the templates first, then the mailers,
    // each with the file's path and its reason.
    QCOMPARE(ModalSeam::shown().size(), 0);
    QCOMPARE(fixture.seams.messages.size(), 2);
    const QString templatesTold = fixture.seams.messages.at(0);
    QVERIFY2(templatesTold.startsWith(unavailable), qPrintable(templatesTold));
    QVERIFY2(templatesTold.contains(QDir::toNativeSeparators(templatesPath) + templatesReason), qPrintable(templatesTold));
    QVERIFY2(fixture.seams.messages.at(1).contains(QDir::toNativeSeparators(mailersPath) + mailersReason),
             qPrintable(fixture.seams.messages.at(1)));
    if (templates.isEmpty()) {
        // The pipes are still there as pipes: nothing read them and nothing replaced them with
        // files.
        QVERIFY(QFileInfo(templatesPath).isFile() == false && QFileInfo(mailersPath).isFile() == false);
    } else {
        QCOMPARE(velmora::test::readFile(templatesPath), templates);
        if (mailers == "link")
            QVERIFY(QFileInfo(mailersPath).isSymLink() && !QFileInfo::exists(mailersPath));
        else
            QCOMPARE(velmora::test::readFile(mailersPath), mailers);
    }
    QCOMPARE(titleShown(window.get()), kDefaultTitle);
}

void TestMainWindow::damagedProgramFilesAtStart_data()
{
    QTest::addColumn<QString>("file"); // "settings", "language" or "home"
    // file writes the bytes, and folder or pipe puts that kind of entry at the path; home rows
    // take no kind.
    QTest::addColumn<QString>("kind"); // as putDamaged() takes it
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("settings: empty") << "settings" << "file" << QByteArray();
    QTest::newRow("settings: NUL bytes") << "settings" << "file" << QByteArray(512, '\0');
    // The encoder writes UTF-16 little-endian without a byte order mark, so the file gives no sign
    // of its encoding.
    QStringEncoder unmarked(QStringEncoder::Utf16LE);
    QTest::newRow("settings: UTF-16 without a mark") << "settings" << "file"
                                                     << QByteArray(unmarked.encode(u"[Language]\nlang=English\n"));
    QTest::newRow("settings: unknown language") << "settings" << "file" << QByteArray("[Language]\nlang=Klingon\n");
    QTest::newRow("settings: a folder") << "settings" << "folder" << QByteArray();
    QTest::newRow("settings: a pipe") << "settings" << "pipe" << QByteArray();
    // The shipped language file is read from the resource folder so that parts of it can be cut
    // off below.
    const QByteArray shipped = velmora::test::readFile(QStringLiteral(VELMORA_RESOURCES "/lang.ini"));
    QTest::newRow("language file: empty") << "language" << "file" << QByteArray();
    QTest::newRow("language file: bytes that are no UTF-8") << "language" << "file" << QByteArray("\x80\x81\x82\n[English]\n");
    // The first two thirds of the shipped file, cut off mid-content.
    QTest::newRow("language file: cut short") << "language" << "file" << shipped.left(shipped.size() * 2 / 3);
    // Everything before the [English] section, so that section is missing.
    QTest::newRow("language file: without [English]") << "language" << "file" << shipped.left(shipped.indexOf("[English]"));
    QTest::newRow("home folder missing") << "home" << "" << QByteArray();
}

// Whatever the settings or the language file hold, and without a home folder, the window comes up
// as it does with sound files (it read "Text-Error!", blank or German), and one box says which
// file is damaged and what the program does; the file stays as it was.
void TestMainWindow::damagedProgramFilesAtStart()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    // The window counts as labelled once the Help menu's title matches the language text for key
    // 22.
    const auto helpMenuTitled = [](QWidget *window) {
        return velmora::plainMenuText(child<QMenu>(window, "Hilfe1")->title()) == velmora::languageText(QStringLiteral("22"));
    };
    QStringList sound;
    {
        Fixture fixture;
        auto window = fixture.shownWindow();
        QTRY_VERIFY(helpMenuTitled(window.get()));
        sound = captionsAtStart(window.get());
        QVERIFY2(ModalSeam::shown().isEmpty(), qPrintable(shownBoxes()));
    }
    // The reference itself must have no empty caption, or a blank start could match it.
    QVERIFY(!sound.contains(QString()));

    Fixture fixture;
    // HOME is saved here and restored after the window is gone, so the following tests see the
    // real home again.
    const QByteArray home = qgetenv("HOME");
    QString path;
    if (file == u"home") {
        // HOME now names a folder that does not exist, and the data folder path that follows from
        // it is what the box must name.
        qputenv("HOME", QFile::encodeName(fixture.home(QStringLiteral("gone"))));
        path = TQXPlatform::GetApplicationDataFolder();
    } else {
        path = file == u"settings" ? TQXPlatform::GetApplicationDataFolder(QStringLiteral("ProgramSettings.ini"))
                                   : fixture.resource(QStringLiteral("lang.ini"));
        velmora::test::putDamaged(path, kind, bytes);
    }
    // whatIsAt records what is at the path before the start, for the comparison after it.
    const QByteArray before = velmora::test::whatIsAt(path);
    auto window = fixture.shownWindow();
    // QTRY_COMPARE waits until the one warning box has been shown.
    QTRY_COMPARE(ModalSeam::shown().size(), 1);
    QTRY_VERIFY(helpMenuTitled(window.get()));
    // The damaged start shows the same captions as the sound one.
    QCOMPARE(captionsAtStart(window.get()), sound);
    const ModalRecord box = ModalSeam::shown().first();
    QCOMPARE(box.icon, int(QMessageBox::Warning));
    QVERIFY2(box.text.contains(QDir::toNativeSeparators(path)), qPrintable(box.text));
    // The warning goes to a box, not to the messages.
    QVERIFY(fixture.seams.messages.isEmpty());
    QCOMPARE(velmora::test::whatIsAt(path), before);
    window.reset();
    qputenv("HOME", home);
    // Destroying the window adds no second box.
    QCOMPARE(ModalSeam::shown().size(), 1);
}

// A file the desktop asks to open while a dialog runs waits until the dialog has closed.
void TestMainWindow::openRequestWaitsForDialog()
{
    Fixture fixture;
    const QString path = fixture.project(QStringLiteral("desk.qxf"), QStringLiteral("Desktop"));
    auto window = fixture.shownWindow();
    QDialog dialog(window.get());
    bool replacedWhileOpen = true;
    // The zero-time timer fires inside the dialog's own event loop, so the open request arrives
    // while the dialog is running.
    QTimer::singleShot(0, &dialog, [&] {
        QFileOpenEvent request(path);
        QCoreApplication::sendEvent(qApp, &request);
        // 250 ms later the title must still be the default one; then the dialog is closed.
        QTimer::singleShot(250, &dialog, [&] {
            replacedWhileOpen = titleShown(window.get()) != kDefaultTitle;
            dialog.accept();
        });
    });
    dialog.exec();
    QVERIFY(!replacedWhileOpen);
    // Once the dialog has closed, the delayed request opens the file.
    QTRY_COMPARE(titleShown(window.get()), QStringLiteral("Desktop"));
    QCOMPARE(statusText(window.get()), path);
    QVERIFY2(ModalSeam::shown().isEmpty(), qPrintable(shownBoxes())); // no save question
}

void TestMainWindow::drops_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("title");
    QTest::newRow("one project") << QStringList{"drop.qxf"} << true << "Dropped";
    // Two files at once are refused at the drag enter, and nothing opens.
    QTest::newRow("two projects") << QStringList{"drop.qxf", "drop2.qxf"} << false << kDefaultTitle;
    // A text file is accepted at the drag enter but refused on the drop with the unknown-extension
    // message.
    QTest::newRow("text file") << QStringList{"notes.txt"} << true << kDefaultTitle;
}

void TestMainWindow::drops()
{
    QFETCH(QStringList, names);
    QFETCH(bool, accepted);
    QFETCH(QString, title);

    Fixture fixture;
    QList<QUrl> urls;
    for (const QString &name : names)
        urls.append(QUrl::fromLocalFile(fixture.project(name, QStringLiteral("Dropped"))));
    auto window = fixture.shownWindow();
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    // Whether the drag is accepted depends only on the count of files, not on their extension.
    QCOMPARE(enter.isAccepted(), accepted);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    QTRY_COMPARE(titleShown(window.get()), title);
    // The short wait gives a late or second open the chance to change the title, so the check
    // below catches it.
    QTest::qWait(20);
    QCOMPARE(titleShown(window.get()), title);
    if (names.first().endsWith(u".txt"))
        QCOMPARE(fixture.seams.messages, QStringList{velmora::languageText(QStringLiteral("txtMainFrmExtUnknown"))});
    QVERIFY2(ModalSeam::shown().isEmpty(), qPrintable(shownBoxes()));
}

// The status bar names the project's file; a long path shows with its middle left out and does
// not widen the window past the screen. The label's text stays the whole path.
void TestMainWindow::longPathKeepsTheWindowsWidth()
{
    Fixture fixture;
    auto window = fixture.shownWindow();
    const int minimumWidth = window->minimumSizeHint().width();
    const int width = window->width();
    // Two folders of 200 characters each, so every name stays within a name's limit while the path
    // grows long.
    const QString folders = QString(200, u'a') + u'/' + QString(200, u'b');
    QVERIFY(QDir().mkpath(fixture.home(folders)));
    const QString path = fixture.project(folders + QStringLiteral("/long.qxf"), QStringLiteral("Long"));
    window->OpenFile(path);
    // The label is laid out only after the events are processed, so the sizes are compared after
    // that.
    QApplication::processEvents();
    QCOMPARE(window->minimumSizeHint().width(), minimumWidth);
    QCOMPARE(window->width(), width);
    QCOMPARE(statusText(window.get()), path);
    const auto *label = child<velmora::ElidedLabel>(window.get(), "labelStatusBar");
    // The shown text has U+2026 in place of its middle and still ends in the file name.
    QVERIFY2(label->shownText().contains(QChar(0x2026)) && label->shownText().endsWith(QStringLiteral("long.qxf")),
             qPrintable(label->shownText()));
}

void TestMainWindow::commandLineFiles()
{
    const QStringList arguments{QStringLiteral("velmora"), QStringLiteral("-platform"), QStringLiteral("/abs/a.qxf")};
    // "-platform" is the toolkit's; its value is taken by the toolkit before we see the list.
    QCOMPARE(velmora::filesToOpen(arguments), QStringList{QStringLiteral("/abs/a.qxf")});
    // A relative name is made absolute against the current folder.
    QCOMPARE(velmora::filesToOpen({QStringLiteral("velmora"), QStringLiteral("rel.qxf")}),
             QStringList{QDir::current().absoluteFilePath(QStringLiteral("rel.qxf"))});
    // With only the program's name, there is nothing to open.
    QVERIFY(velmora::filesToOpen({QStringLiteral("velmora")}).isEmpty());
}

void TestMainWindow::gridRows()
{
    Fixture fixture;
    auto window = fixture.shownWindow();
    TFieldList &fields = window->ListField();
    // The caption's HTML tags are stripped in the grid, so <b>First</b> field shows as First
    // field.
    fields.append(field(std::make_unique<TEinzField>(), QStringLiteral("A"), QStringLiteral("<b>First</b> field")));
    // Arguments after the caption give whether the field is mandatory and its error message. The
    // grid shows X for mandatory, and shows the message only when the field is mandatory, so the
    // message of D stays hidden.
    fields.append(field(std::make_unique<TEinzField>(), QStringLiteral("B"), QStringLiteral("Second"), true,
                        QStringLiteral("Fill in B")));
    fields.append(field(std::make_unique<TEinzField>(), QStringLiteral("C"), QStringLiteral("Third"), true));
    fields.append(field(std::make_unique<TEinzField>(), QStringLiteral("D"), QStringLiteral("Fourth"), false,
                        QStringLiteral("unused")));
    window->UpDateGrid();

    QCOMPARE(child<QTableWidget>(window.get(), "ItemList")->rowCount(), 4);
    const QStringList rows[] = {
        {"A", "First field", kindName(FieldKind::SingleLine), "", ""},
        {"B", "Second", kindName(FieldKind::SingleLine), "X", "Fill in B"},
        {"C", "Third", kindName(FieldKind::SingleLine), "X", ""},
        {"D", "Fourth", kindName(FieldKind::SingleLine), "", ""},
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column)
            QCOMPARE(cell(window.get(), row, column), rows[row].at(column));
    }
    // After UpDateGrid, the first row is selected.
    QCOMPARE(window->selectedRow(), 0);
    QVERIFY(window->IsFieldSelected());
}

void TestMainWindow::gridTypesAndPlaceholders()
{
    Fixture fixture;
    auto window = fixture.shownWindow();
    TFieldList &fields = window->ListField();
    fields.append(field(std::make_unique<TCalField>(), QStringLiteral("date")));
    fields.append(field(std::make_unique<TZwField>(), QString(), QStringLiteral("Text")));
    fields.append(field(std::make_unique<TFileField>(), QStringLiteral("upload")));
    fields.append(field(std::make_unique<TCheckBoxList>(), QStringLiteral("list")));
    fields.append(field(std::make_unique<TMehrzField>(), QStringLiteral("note")));
    window->UpDateGrid();

    QCOMPARE(cell(window.get(), 0, 2), kindName(FieldKind::Calendar));
    QCOMPARE(cell(window.get(), 3, 2), kindName(FieldKind::CheckBoxList));
    auto *placeholders = child<QComboBox>(window.get(), "cboPlatzhalter");
    QStringList names;
    for (int i = 0; i < placeholders->count(); ++i)
        names.append(placeholders->itemText(i));
    // Only the date and note fields become placeholders; the text row, the upload and the checkbox
    // list do not.
    QCOMPARE(names, (QStringList{"date", "note"}));
    // No placeholder is preselected.
    QCOMPARE(placeholders->currentIndex(), -1);
}

void TestMainWindow::gridDelete_data()
{
    QTest::addColumn<int>("fieldCount");
    QTest::addColumn<int>("row");
    QTest::addColumn<ModalAnswer>("answer");
    QTest::addColumn<QString>("names"); // names left, in order
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("asked");

    QTest::newRow("middle, yes") << 3 << 1 << ModalAnswer::Button1 << "A C" << 1 << true;
    // With A, B and C, deleting row 2 leaves A B, and the selection moves up to row 1, the new
    // last row.
    QTest::newRow("last, yes: selection moves up") << 3 << 2 << ModalAnswer::Button1 << "A B" << 1 << true;
    QTest::newRow("middle, no") << 3 << 1 << ModalAnswer::Button2 << "A B C" << 1 << true;
    // Deleting the only field leaves no row, so no row is selected (-1).
    QTest::newRow("only field") << 1 << 0 << ModalAnswer::Button1 << "" << -1 << true;
    // With no fields nothing is selected, and no question is asked.
    QTest::newRow("empty list") << 0 << -1 << ModalAnswer::Button1 << "" << -1 << false;
}

void TestMainWindow::gridDelete()
{
    QFETCH(int, fieldCount);
    QFETCH(int, row);
    QFETCH(ModalAnswer, answer);
    QFETCH(QString, names);
    QFETCH(int, selected);
    QFETCH(bool, asked);

    Fixture fixture;
    auto window = fixture.shownWindow();
    for (int i = 0; i < fieldCount; ++i)
        window->ListField().append(field(std::make_unique<TEinzField>(), QString(QChar(u'A' + i))));
    window->UpDateGrid();
    window->selectRow(row);
    ModalSeam::setNextAnswer(answer);
    window->sbDelFieldClick();

    QStringList left;
    for (const auto &f : window->ListField())
        left.append(f->Name);
    QCOMPARE(left.join(u' '), names);
    QCOMPARE(child<QTableWidget>(window.get(), "ItemList")->rowCount(), window->ListField().count());
    QCOMPARE(window->selectedRow(), selected);
    QCOMPARE(ModalSeam::shown().size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(ModalSeam::shown().first().text, velmora::languageText(QStringLiteral("txtMainFrmDelete")));
}

void TestMainWindow::gridMove_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("selected");

    QTest::newRow("up from 2") << true << 2 << "A C B" << 1;
    // Up from the first row and down from the last leave the order and the selection as they were.
    QTest::newRow("up from 0") << true << 0 << "A B C" << 0;
    QTest::newRow("down from 0") << false << 0 << "B A C" << 1;
    QTest::newRow("down from last") << false << 2 << "A B C" << 2;
}

void TestMainWindow::gridMove()
{
    QFETCH(bool, up);
    QFETCH(int, row);
    QFETCH(QString, names);
    QFETCH(int, selected);

    Fixture fixture;
    auto window = fixture.shownWindow();
    for (const char *name : {"A", "B", "C"})
        window->ListField().append(field(std::make_unique<TEinzField>(), QString::fromLatin1(name)));
    window->UpDateGrid();
    window->selectRow(row);
    // The result of the conditional is unused; it only picks which button handler runs.
    up ? window->sbUpClick() : window->sbDownClick();
    QStringList shown;
    for (int r = 0; r < 3; ++r)
        shown.append(cell(window.get(), r, 0));
    QCOMPARE(shown.join(u' '), names);
    QCOMPARE(window->selectedRow(), selected);
}

void TestMainWindow::gridKeys_data()
{
    QTest::addColumn<int>("fieldCount");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("names"); // the fields left
    QTest::addColumn<int>("edits");     // openings of the field dialog
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("menu");     // the pop-up opened, at the row
    QTest::newRow("Return") << 3 << int(Qt::Key_Return) << 0 << "A B C" << 1 << 0 << false;
    QTest::newRow("Enter") << 3 << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "A B C" << 1 << 0 << false;
    QTest::newRow("Delete, yes") << 3 << int(Qt::Key_Delete) << 0 << "A C" << 0 << 1 << false;
    // A negative key means the same key answered No: the sign picks the answer, and std::abs below
    // gives the key that is pressed.
    QTest::newRow("Delete, no") << 3 << -int(Qt::Key_Delete) << 0 << "A B C" << 0 << 1 << false;
    QTest::newRow("Menu key") << 3 << int(Qt::Key_Menu) << 0 << "A B C" << 0 << 0 << true;
    QTest::newRow("Shift+F10") << 3 << int(Qt::Key_F10) << int(Qt::ShiftModifier) << "A B C" << 0 << 0 << true;
    QTest::newRow("Return, empty grid") << 0 << int(Qt::Key_Return) << 0 << "" << 0 << 0 << false;
    QTest::newRow("Delete, empty grid") << 0 << int(Qt::Key_Delete) << 0 << "" << 0 << 0 << false;
    // On an empty grid, the Menu key still opens the menu.
    QTest::newRow("Menu key, empty grid") << 0 << int(Qt::Key_Menu) << 0 << "" << 0 << 0 << true;
}

// The grid takes the keys users try first: Return edits the current field, Delete deletes it after
// the menu's question, the Menu key and Shift+F10 open the pop-up at the current row (at the top
// left of an empty grid, with Edit and Delete disabled).
void TestMainWindow::gridKeys()
{
    QFETCH(int, fieldCount);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, names);
    QFETCH(int, edits);
    QFETCH(int, questions);
    QFETCH(bool, menu);
    Fixture fixture;
    auto window = fixture.shownWindow();
    for (int i = 0; i < fieldCount; ++i)
        window->ListField().append(field(std::make_unique<TEinzField>(), QString(QChar(u'A' + i))));
    window->UpDateGrid();
    auto *grid = child<QTableWidget>(window.get(), "ItemList");
    // Where the menu fits: one that does not is moved onto the screen.
    window->move(window->screen()->availableGeometry().topLeft() + QPoint(50, 50));
    if (fieldCount > 0)
        window->selectRow(1);
    QApplication::setActiveWindow(window.get());
    // Key events reach the grid only when the window is active, so the test waits for that.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    grid->setFocus();
    ModalSeam::setNextAnswer(key < 0 ? ModalAnswer::Button2 : ModalAnswer::Button1);
    // The driver watches the single-line dialog made at start and cancels it; its count of shows
    // is the number of edits.
    velmora::test::DialogDriver single(window->fieldEditor().keptDialog(FieldKind::SingleLine));
    single.then(velmora::test::press(QStringLiteral("buttonCancel")));
    auto *popup = child<QMenu>(window.get(), "PopupFelder");
    // The key comes with the modifiers from the row, for example Shift with F10.
    QTest::keyClick(grid, Qt::Key(std::abs(key)), Qt::KeyboardModifiers(modifiers));

    QStringList left;
    for (const auto &f : window->ListField())
        left.append(f->Name);
    QCOMPARE(left.join(u' '), names);
    QCOMPARE(single.shows, edits);
    QCOMPARE(ModalSeam::shown().size(), questions);
    if (questions)
        QCOMPARE(ModalSeam::shown().first().text, velmora::languageText(QStringLiteral("txtMainFrmDelete")));
    QCOMPARE(popup->isVisible(), menu);
    if (menu) {
        const QRect row = grid->visualRect(grid->currentIndex());
        // The menu opens at the bottom left of the current row, or at the viewport's top left when
        // the grid is empty.
        QCOMPARE(popup->pos(), grid->viewport()->mapToGlobal(fieldCount ? row.bottomLeft() : QPoint(0, 0)));
        // On an empty grid, Edit and Delete are disabled, while New stays enabled.
        QCOMPARE(child<QAction>(window.get(), "Bearbeiten2")->isEnabled(), fieldCount > 0);
        QCOMPARE(child<QAction>(window.get(), "Lschen1")->isEnabled(), fieldCount > 0);
        QVERIFY(child<QAction>(window.get(), "Neu2")->isEnabled());
        popup->hide();
    }
}

void TestMainWindow::bindingShowsAndTakesEdits()
{
    Fixture fixture;
    TProject project;
    // The project is saved to a file and opened, so the values reach the window through loading.
    project.MainSettings.memoEinleitung = QStringLiteral("one\r\ntwo");
    project.MainSettings.chkCaptcha = true;
    project.MainSettings.cboTabAusrichtung = 2;
    project.MainSettings.edtSizeHeader = QStringLiteral("18");
    project.MainSettings.cboFontForm = QStringLiteral("Verdana,Arial,Geneva");
    project.MainSettings.edtHGColor = QStringLiteral("FFCC00");
    const QString path = fixture.home(QStringLiteral("bound.qxf"));
    SaveFile(project, path);

    auto window = fixture.shownWindow();
    window->OpenFile(path);
    QWidget *w = window.get();
    // The memo shows the stored CR LF as a plain line break.
    QCOMPARE(child<QPlainTextEdit>(w, "memoEinleitung")->toPlainText(), QStringLiteral("one\ntwo"));
    QVERIFY(child<QCheckBox>(w, "chkCaptcha")->isChecked());
    QCOMPARE(child<QComboBox>(w, "cboTabAusrichtung")->currentIndex(), 2);
    QCOMPARE(child<QLineEdit>(w, "edtSizeHeader")->text(), QStringLiteral("18"));
    QCOMPARE(child<QComboBox>(w, "cboFontForm")->currentText(), QStringLiteral("Verdana,Arial,Geneva"));
    // The colour control is read through its Text property.
    QCOMPARE(child<QWidget>(w, "edtHGColor")->property("Text").toString(), QStringLiteral("FFCC00"));

    // Edits reach the model at once; a memo's lines are kept with CR LF.
    child<QPlainTextEdit>(w, "memoMailtext")->setPlainText(QStringLiteral("a\nb\n"));
    child<QCheckBox>(w, "chkCaptcha")->setChecked(false);
    child<QComboBox>(w, "cboMailFormat")->setCurrentIndex(1);
    child<QLineEdit>(w, "edtSizeForm")->setText(QStringLiteral("11"));
    child<QComboBox>(w, "cboTarget")->setEditText(QStringLiteral("_blank"));
    const TMainSettings &model = window->Project().MainSettings;
    // The memo's LF line ends are stored as CR LF.
    QCOMPARE(model.memoMailtext, QStringLiteral("a\r\nb\r\n"));
    QVERIFY(!model.chkCaptcha);
    // Index 1 of the mail format combo gives plain.
    QCOMPARE(model.cboMailFormatText(), QStringLiteral("plain"));
    QCOMPARE(model.edtSizeForm, QStringLiteral("11"));
    QCOMPARE(model.cboTarget, QStringLiteral("_blank"));

    // The localisation pass replaces the alignment texts and keeps the choice.
    SetLanguage();
    QCOMPARE(child<QComboBox>(w, "cboTabAusrichtung")->currentIndex(), 2);
    QCOMPARE(model.cboTabAusrichtung, 2);
}

// Each style panel shows exactly when its box is off, after every load too.
void TestMainWindow::stylePanelsFollowBoxes()
{
    Fixture fixture;
    TProject project;
    project.MainSettings.cboStandardFeld = true;
    const QString standardFields = fixture.home(QStringLiteral("std.qxf"));
    SaveFile(project, standardFields);

    auto window = fixture.shownWindow();
    auto *buttonPanel = child<QWidget>(window.get(), "pButtonDesign");
    auto *fieldPanel = child<QWidget>(window.get(), "pCSSFormularfeld");
    // With both boxes off, both panels show.
    QVERIFY(!buttonPanel->isHidden());
    QVERIFY(!fieldPanel->isHidden());

    window->OpenFile(standardFields);
    QVERIFY(!buttonPanel->isHidden());
    // Loading a project with the standard-field box on hides the field panel.
    QVERIFY(fieldPanel->isHidden());
    child<QCheckBox>(window.get(), "cboStandardFeld")->setChecked(false);
    QVERIFY(!fieldPanel->isHidden());
    child<QCheckBox>(window.get(), "cboStandardButton")->setChecked(true);
    // Checking the standard-button box hides the button panel at once, without a load.
    QVERIFY(buttonPanel->isHidden());
}

void TestMainWindow::everySettingHasItsControl()
{
    Fixture fixture;
    const auto made = fixture.window();
    TfrmMain &window = *made;
    // A new binding is made over the window's own settings; unboundSettings lists each setting for
    // which no control of that name was found.
    velmora::SettingsBinding binding(&window, &window.Project().MainSettings);
    const QStringList unbound = binding.unboundSettings();
    QVERIFY2(unbound.isEmpty(), qPrintable(QStringLiteral("settings without their control: ") + unbound.join(u", ")));
}

void TestMainWindow::menusAfterFirstTick()
{
    Fixture fixture;
    // The "Copy HTML Code" item's own key says something else than its action's.
    fixture.setLanguageText(QStringLiteral("English"), QStringLiteral("10"), QStringLiteral("Item text"));
    auto window = fixture.shownWindow();
    // After a pass of the language timer, however long a busy machine takes to come to it.
    QSignalSpy applied(child<velmora::LanguageTimer>(window.get(), "TimerLG"), &velmora::LanguageTimer::languageApplied);
    // wait returns true once the timer has applied the language, or false if it times out first.
    QVERIFY(applied.wait());
    // The captions carry their access keys (tst_menus); here only the texts count.
    const auto plain = [](const QString &text) { return velmora::plainMenuText(text); };
    QCOMPARE(plain(child<QMenu>(window.get(), "Bearbeiten1")->title()), velmora::languageText("9"));
    const QList<QAction *> menus = child<QMenuBar>(window.get(), "MainMenu1")->actions();
    // The menu bar holds five menus.
    QCOMPARE(menus.size(), 5);
    // The first menu is the desktop's "File" menu, in the user's language.
    QCOMPARE(plain(menus.first()->text()), velmora::languageText("1"));
    QCOMPARE(plain(child<QMenu>(window.get(), "Datei1")->title()), QStringLiteral("File"));
    QCOMPARE(plain(menus.at(1)->text()), velmora::languageText("9"));
    QCOMPARE(plain(child<QMenu>(window.get(), "Hilfe1")->title()), velmora::languageText("22"));
    // The menu item for checking for a new version is hidden.
    QVERIFY(!child<QAction>(window.get(), "mnuNewVersionCheck")->isVisible());
    // Menu items bound to an action show the action's caption.
    QCOMPARE(plain(child<QAction>(window.get(), "Quelltextkopieren1")->text()), child<QAction>(window.get(), "actCopyHtml")->text());
    QCOMPARE(child<QAction>(window.get(), "actCopyHtml")->text(), velmora::languageText("0"));
    // The English caption is Copy HTML Code, not the Item text set for the item's key.
    QCOMPARE(plain(child<QAction>(window.get(), "Quelltextkopieren1")->text()), QStringLiteral("Copy HTML Code"));
}

void TestMainWindow::firstPaintShowsTheWindowAsItStays_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("Deutsch") << "Deutsch";
}

// The first paint shows the window as it stays: the menu bar with every menu's caption, and no
// pass of the language timer afterwards moves or changes anything.
void TestMainWindow::firstPaintShowsTheWindowAsItStays()
{
    QFETCH(QString, language);
    Fixture fixture(language);
    const auto made = fixture.window();
    TfrmMain &window = *made;
    auto *bar = child<QMenuBar>(&window, "MainMenu1");
    QStringList captions;
    QRect content;
    QRect barPlace;
    // An invisible menu counts as an empty caption, so a menu that appears after the first paint
    // would change what look gives.
    const auto look = [&] {
        QStringList shown;
        for (const QAction *menu : bar->actions())
            shown.append(menu->isVisible() ? menu->text() : QString());
        return shown;
    };
    // The captions and geometries are captured when the window reports its first paint.
    connect(&window, &TfrmMain::firstPainted, this, [&] {
        captions = look();
        content = window.centralWidget()->geometry();
        barPlace = bar->geometry();
    });
    window.show();
    // The content geometry is set only by the handler, so waiting until it is no longer null waits
    // for the first paint.
    QTRY_VERIFY(!content.isNull());
    QCOMPARE(captions.size(), 5);
    for (const QString &caption : std::as_const(captions))
        QVERIFY2(!caption.isEmpty(), qPrintable(captions.join(u'|')));
    QVERIFY(bar->isVisible());
    QVERIFY(barPlace.height() > 0);
    // The content starts below the menu bar, not under it.
    QVERIFY(content.top() >= barPlace.bottom());

    // Three passes of the language timer.
    QSignalSpy applied(child<velmora::LanguageTimer>(&window, "TimerLG"), &velmora::LanguageTimer::languageApplied);
    // After three language passes, the captions and both geometries must equal those of the first
    // paint.
    QTRY_VERIFY(applied.size() >= 3);
    QCOMPARE(look(), captions);
    QCOMPARE(bar->geometry(), barPlace);
    QCOMPARE(window.centralWidget()->geometry(), content);
}

void TestMainWindow::languageChangeReachesEveryWindow()
{
    Fixture fixture(QStringLiteral("English"));
    velmora::ProgramObjects objects;
    const std::unique_ptr<TfrmMain> made = velmora::createMainWindow(objects);
    TfrmMain *const mainWindow = made.get();
    mainWindow->show();
    mainWindow->ListField().append(field(std::make_unique<TEinzField>(), QStringLiteral("name")));
    mainWindow->UpDateGrid();
    QTRY_COMPARE(velmora::plainMenuText(child<QLabel>(mainWindow, "LabelTemplate")->text()), QStringLiteral("Template"));
    QCOMPARE(cell(mainWindow, 0, 2), QStringLiteral("Single-line text"));
    const auto frameCheckBox = [](QWidget *dialog, const char *frame, const char *box) {
        return velmora::plainMenuText(child<QWidget>(dialog, frame)->findChild<QCheckBox *>(QLatin1String(box))->text());
    };
    // The standard context menu of a line edit carries the toolkit's own texts, so its first
    // action shows whether the toolkit's translation follows the language.
    const auto undoText = [mainWindow] {
        const std::unique_ptr<QMenu> menu(child<QLineEdit>(mainWindow, "edtTitel")->createStandardContextMenu());
        return menu->actions().first()->text();
    };
    QCOMPARE(undoText(), QStringLiteral("&Undo\tCtrl+Z"));
    // The windows made after the first paint are there before the language changes.
    QTRY_VERIFY(objects.windowsCreated());

    // The next pass of the language timer brings the new language.
    QSignalSpy applied(child<velmora::LanguageTimer>(mainWindow, "TimerLG"), &velmora::LanguageTimer::languageApplied);
    Settings->SetLanguage(QStringLiteral("Deutsch"));
    QVERIFY(applied.wait());
    QCOMPARE(velmora::plainMenuText(child<QLabel>(mainWindow, "LabelTemplate")->text()), QStringLiteral("Vorlage"));
    // The grid's type names, the frames of the field dialogs made at start and Qt's own texts follow.
    QCOMPARE(cell(mainWindow, 0, 2), QStringLiteral("Einzeiliges Textfeld"));
    // The kept field dialogs are checked through their frames; each frame holds the box of the
    // same or another name.
    QCOMPARE(frameCheckBox(mainWindow->fieldEditor().keptDialog(FieldKind::SingleLine), "chkCookie", "chkCookie"),
             QStringLiteral("Daten nach dem Absenden in einem Cookie speichern"));
    QCOMPARE(frameCheckBox(mainWindow->fieldEditor().keptDialog(FieldKind::Password), "MandatoryCheck", "chkPflicht"), QStringLiteral("Pflichtfeld"));
    // The toolkit's Undo text and its shortcut name are now German.
    QCOMPARE(undoText(), QStringLiteral("&R\u00FCckg\u00E4ngig\tStrg+Z"));
    QCOMPARE(velmora::plainMenuText(child<QToolButton>(mainWindow, "SpeedButtonDeleteFormField")->text()), QStringLiteral("L\u00F6schen"));
    auto *tabs = child<QTabWidget>(mainWindow, "PageControl1");
    QCOMPARE(tabs->tabText(0), QStringLiteral("Felder"));
    QCOMPARE(child<QGroupBox>(mainWindow, "GroupBoxColors")->title(), QStringLiteral("Farben"));
    QCOMPARE(child<QTableWidget>(mainWindow, "ItemList")->horizontalHeaderItem(4)->text(), QStringLiteral("Fehlermeldung"));
    QCOMPARE(child<QComboBox>(mainWindow, "cboTabAusrichtung")->itemText(0), QStringLiteral("zentriert"));
    QCOMPARE(child<QToolButton>(mainWindow, "ToolbarNew")->text(), QStringLiteral("Neu"));
    // The program settings window is owned by the objects and still takes the change.
    QCOMPARE(objects.programSettingsWindow().windowTitle(), velmora::languageText(QStringLiteral("269")));
}

// The main window comes on screen first; the other windows are built right after its first paint,
// and a command that needs one of them before that builds them itself.
void TestMainWindow::otherWindowsAfterTheFirstPaint()
{
    Fixture fixture;
    const auto dialogs = [] {
        int count = 0;
        // Each top-level single-line or radio-button dialog adds one to the count.
        for (QWidget *window : QApplication::topLevelWidgets())
            count += qobject_cast<TfrmEinzField *>(window) || qobject_cast<TfrmRadioButtons *>(window);
        return count;
    };
    {
        velmora::ProgramObjects objects;
        const std::unique_ptr<TfrmMain> window = velmora::createMainWindow(objects);
        // Before show, no other window has been built.
        QVERIFY(!objects.windowsCreated());
        QCOMPARE(dialogs(), 0);
        window->show();
        QTRY_VERIFY(objects.windowsCreated());
        // After the first paint, one dialog of each of the two kinds exists.
        QCOMPARE(dialogs(), 2);
    }
    velmora::ProgramObjects objects;
    const std::unique_ptr<TfrmMain> window = velmora::createMainWindow(objects);
    bool missing = false;
    bool shown = false;
    // missing stays false only if the about box was shown, although the window was never shown and
    // the other windows were never built.
    velmora::test::onModal<TAboutBox>([&](TAboutBox *about) { shown = true; about->reject(); }, &missing);
    child<QAction>(window.get(), "actInfo")->trigger();
    QVERIFY(shown);
    QVERIFY(!missing);
}

void TestMainWindow::everyCaptionHasText()
{
    Fixture fixture;
    const auto made = fixture.window();
    TfrmMain &window = *made;
    // verifyLanguageTexts walks the window and checks that every caption that takes a language
    // text has one.
    velmora::test::verifyLanguageTexts(&window);
}

void TestMainWindow::tabOrder_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("fields") << "TabSheetFelder"
                            << QStringList{"SpeedButtonNew", "SpeedButtonEdit", "SpeedButtonDeleteFormField", "SpeedButtonUp",
                                           "SpeedButtonDown", "ItemList", "cboVorlagen", "SpeedButtonInsertTemplate"};
    QTest::newRow("settings") << "TabSheetSettings"
                              << QStringList{"edtEMail", "edtEMail1", "edtEMail2", "edtBetreff", "cbCryptAddr",
                                             "chkAbsender", "cboMailFormat", "btErwEinstellungen", "edtTitel",
                                             "cboTabAusrichtung", "edtDanke", "SpeedButtonPreviewThankYouPage", "cboTarget",
                                             "edtTabWidth", "cboFormMailer", "SpeedButtonPrevFormmail", "btHelpFormmail"};
    QStringList design = {"edtFormTitel", "cboFontHeader", "edtSizeHeader", "cboFontForm", "edtSizeForm",
                          "edtBGPicture", "memoEinleitung", "memoTextEnde"};
    // The error colour has no control of its own.
    for (const char *frame : {"edtHGColor", "edtHeaderColor", "edtTextColor", "edtTabColor"})
        design << QLatin1String(frame) + QStringLiteral("/ColorText") << QLatin1String(frame) + QStringLiteral("/ComboBox");
    QTest::newRow("design") << "TabSheetDesign" << design;
    // The colour frames share the number of the control before them and follow it.
    const auto colour = [](const char *frame) {
        return QStringList{QLatin1String(frame) + QStringLiteral("/ColorText"), QLatin1String(frame) + QStringLiteral("/ComboBox")};
    };
    QTest::newRow("CSS") << "TabSheet3"
                         << QStringList{"cboStandardButton"} + colour("edtHintergrundButton") + colour("edtFarbeButton")
                                + QStringList{"cboRahmenButton", "edtStaerkeButton", "cboStaerkeRahmen", "edtSendenButton",
                                              "chkResetButton", "edtCancelButton", "chkPrintButton", "edtPrint",
                                              "cboStandardFeld"}
                                + colour("edtHGFormField") + colour("edtColorFormField")
                                + QStringList{"edtRahmenFormField", "edtStaerkeFormField", "cboRahmenFormField",
                                              "cboFontFormField", "edtSizeFormField", "cboSchriftFormEinheit"}
                                + colour("edtFontColorFormField");
    // The FTP group is hidden.
    QTest::newRow("spam protection") << "FTP" << QStringList{"chkCaptcha", "edtCaptchaText1"};
    // The placeholders come first, then the button that inserts one, then the mail text memo.
    QTest::newRow("mail text") << "TabSheet2" << QStringList{"cboPlatzhalter", "btPlatzhalter", "memoMailtext"};
    QTest::newRow("HTML code") << "tsHTML" << QStringList{"memoHtml"};
}

// Tab goes to the next larger help-context number, through the colour frames, and after the last
// control of the tab back to its first: no control of a tab is a dead end. Shift+Tab goes the
// same way back, from the first control to the last.
void TestMainWindow::tabOrder()
{
    QFETCH(QString, page);
    QFETCH(QStringList, order);
    Fixture fixture;
    auto window = fixture.shownWindow();
    window->ListField().append(field(std::make_unique<TEinzField>(), QStringLiteral("name")));
    window->UpDateGrid();
    // The row's page is shown before the walk, since focus passes only to visible controls.
    child<QTabWidget>(window.get(), "PageControl1")->setCurrentWidget(child<QWidget>(window.get(), qPrintable(page)));
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The walk starts at the first control of the row's order.
    window->findChild<QWidget *>(order.first())->setFocus();
    const auto walk = [](Qt::Key key, Qt::KeyboardModifiers modifiers, qsizetype steps) {
        // The list starts with the control that has focus and adds one entry per key press.
        QStringList visited = {velmora::test::focusedControl()};
        for (qsizetype i = 0; i < steps; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            visited.append(velmora::test::focusedControl());
        }
        return visited;
    };
    // Pressing Tab as many times as there are controls visits them all in order and then comes
    // back to the first.
    QCOMPARE(walk(Qt::Key_Tab, Qt::NoModifier, order.size()), order + QStringList{order.first()});
    QStringList back = order;
    std::reverse(back.begin(), back.end());
    // Shift+Tab from the first control goes to the last one and then back through the list, ending
    // at the first.
    QCOMPARE(walk(Qt::Key_Backtab, Qt::ShiftModifier, order.size()), QStringList{order.first()} + back);
    for (const char *memo : {"memoEinleitung", "memoTextEnde", "memoMailtext"})
        QVERIFY(!child<QPlainTextEdit>(window.get(), memo)->toPlainText().contains(u'\t'));
}

void TestMainWindow::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Deutsch") << "Deutsch";
    QTest::newRow("English") << "English";
}

// Pictures of every tab and of the about box, for a person to look at: run by hand with
// VELMORA_SCREENSHOTS set to a folder (under Xvfb for the real window system).
void TestMainWindow::screenshots()
{
    const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
    // The test is skipped unless the folder is given, so normal runs write no pictures.
    if (folder.isEmpty())
        QSKIP("VELMORA_SCREENSHOTS is not set");
    QFETCH(QString, language);
    Fixture fixture(language);
    velmora::ProgramObjects objects;
    const std::unique_ptr<TfrmMain> made = velmora::createMainWindow(objects);
    TfrmMain *const mainWindow = made.get();
    mainWindow->resize(980, 700);
    mainWindow->show();
    mainWindow->ListField().append(field(std::make_unique<TEinzField>(), QStringLiteral("name"), QStringLiteral("Your name"),
                                      true, QStringLiteral("Please enter your name")));
    mainWindow->ListField().append(field(std::make_unique<TCalField>(), QStringLiteral("date"), QStringLiteral("Date")));
    mainWindow->UpDateGrid();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
    // The wait lets the window finish its painting before the first picture.
    QTest::qWait(400);
    auto *tabs = child<QTabWidget>(mainWindow, "PageControl1");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QTest::qWait(100);
        // Files are named main-<language>-<tab index>.png, one for each tab.
        QVERIFY(mainWindow->grab().save(QStringLiteral("%1/main-%2-%3.png").arg(folder, language).arg(i)));
    }
    TAboutBox &about = objects.aboutBox();
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::qWait(200);
    QVERIFY(about.grab().save(QStringLiteral("%1/about-%2.png").arg(folder, language)));
    about.hide();
}

namespace {

// The "New" menu's items in their order, with the class each adds.
struct NewItem
{
    const char *action;
    FieldKind kind;
    const char *typ;
    const char *dialog;
};
// The items must follow the order of FieldKind; the static_assert below checks that when the file
// is built.
constexpr NewItem kNewItems[] = {
    {"EinzeiligesTextfeld1", FieldKind::SingleLine, "TEinzField", "TfrmEinzField"},
    {"Passwordfeld", FieldKind::Password, "TPassField", "TfrmPassField"},
    {"MehrzeiligesTextfeld1", FieldKind::MultiLine, "TMehrzField", "TfrmMehrzField"},
    {"ListeDropdownFeld1", FieldKind::DropDown, "TDropDownField", "TfrmListBox"},
    {"CheckBox1", FieldKind::CheckBox, "TCheckBoxField", "TfrmCheckBox"},
    {"Zwischentext1", FieldKind::TextRow, "TZwField", "TfrmZwText"},
    {"RadioButtons1", FieldKind::RadioButtons, "TRadioField", "TfrmRadioButtons"},
    {"DateiUploadFeld1", FieldKind::FileUpload, "TFileField", "TfrmFileUpload"},
    {"CheckboxListe1", FieldKind::CheckBoxList, "TCheckBoxList", "TfrmCheckBoxList"},
    {"KalenderFeld1", FieldKind::Calendar, "TCalField", "TfrmCalender"},
};
static_assert(velmora::oneRowPerKindInOrder(kNewItems), "a \"New\" item for every field kind, in the order of FieldKind");

// Plays the user in the dialog the window shows next: one made at start, or one made for this use.
class NextDialog
{
public:
    // A dialog made at start is driven at once. Otherwise a one-time connection drives the first
    // dialog the editor creates after this point.
    NextDialog(TfrmMain &window, FieldKind kind, std::vector<velmora::test::DialogDriver::Step> steps)
        : m_steps(std::move(steps))
    {
        velmora::FieldEditor &editor = window.fieldEditor();
        if (QDialog *startup = editor.keptDialog(kind)) {
            drive(startup);
            return;
        }
        QObject::connect(&editor, &velmora::FieldEditor::dialogCreated, &editor, [this](QDialog *made) {
            m_made = made;
            drive(made);
        }, Qt::SingleShotConnection);
    }
    // Both counts are 0 when no dialog was driven.
    int shows() const { return m_driver ? m_driver->shows : 0; }
    int unplanned() const { return m_driver ? m_driver->unplanned : 0; }
    // A dialog made for one use is gone once the command ends.
    bool madeForUseGone() const { return m_made.isNull(); }

private:
    void drive(QDialog *dialog)
    {
        // A new driver replaces any earlier one, and the stored steps are queued on it in order.
        m_driver = std::make_unique<velmora::test::DialogDriver>(dialog);
        for (const auto &step : m_steps)
            m_driver->then(step);
    }
    std::vector<velmora::test::DialogDriver::Step> m_steps;
    std::unique_ptr<velmora::test::DialogDriver> m_driver;
    // Set only for a dialog made for one use; it becomes null when that dialog is deleted.
    QPointer<QDialog> m_made;
};

void pressOk(QDialog *dialog)
{
    // Dialogs name their OK button btOk or btOK; the first one found is clicked and the search
    // stops.
    for (const char *name : {"btOk", "btOK"}) {
        if (auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(name)))
            return button->click();
    }
}

void pressCancel(QDialog *dialog)
{
    // The cancel buttons of the dialogs carry one of these three names; the first found is
    // clicked.
    for (const char *name : {"buttonCancel", "btCancel", "Button1"}) {
        if (auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(name)))
            return button->click();
    }
}

// Types a name (a text row takes a text instead) and presses OK.
velmora::test::DialogDriver::Step nameAndOk(const QString &name)
{
    return [name](QDialog *dialog) {
        // Each control is filled only if the dialog has it: a name edit for most kinds, a text
        // memo for a text row.
        if (auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("edtName")))
            edit->setText(name);
        if (auto *memo = dialog->findChild<QPlainTextEdit *>(QStringLiteral("edtZwischentext")))
            memo->setPlainText(name);
        pressOk(dialog);
    };
}

void newItemRows()
{
    QTest::addColumn<int>("index");
    // One row per New item, named by its class and carrying its index into kNewItems.
    for (int i = 0; i < int(std::size(kNewItems)); ++i)
        QTest::newRow(kNewItems[i].typ) << i;
}

// The user cancels after a refused OK (a text row's OK always closes, so there only Cancel).
std::vector<velmora::test::DialogDriver::Step> refusedThenCancelled(FieldKind kind)
{
    if (kind == FieldKind::TextRow)
        return {pressCancel};
    // An empty name makes OK refuse to close the dialog, so Cancel then ends it.
    return {nameAndOk(QString()), pressCancel};
}

} // namespace

// A "New" item the menu lacks fails the row that needs it, not the whole binary.
static QString missingNewItem(const NewItem &item)
{
    // The message names the action the menu lacks, so a failed row shows which item is missing.
    return QStringLiteral("the \"New\" menu has no item ") + QLatin1String(item.action);
}

void TestMainWindow::newMenuAddsEachKind_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("accept");
    for (int i = 0; i < int(std::size(kNewItems)); ++i) {
        QTest::addRow("%s", kNewItems[i].typ) << i << true;
        QTest::addRow("%s, cancelled", kNewItems[i].typ) << i << false;
    }
}

// Each item of the "New" menu adds its class after the fields there are and the grid shows it;
// a cancelled dialog adds nothing.
void TestMainWindow::newMenuAddsEachKind()
{
    QFETCH(int, index);
    QFETCH(bool, accept);
    const NewItem &item = kNewItems[index];
    Fixture fixture;
    auto window = fixture.shownWindow();
    // An existing field is added first, so that the new one must come after it, at row 1.
    window->ListField().append(field(std::make_unique<TEinzField>(), QStringLiteral("vorher")));
    window->UpDateGrid();
    auto *action = child<QAction>(window.get(), item.action);
    QVERIFY2(action, qPrintable(missingNewItem(item)));
    QVERIFY(action->isEnabled());
    // Each action carries its kind's key as its tag.
    QCOMPARE(velmora::tagOf(action), velmora::fieldKind(item.kind).key);

    NextDialog dialog(*window, item.kind, accept ? std::vector{nameAndOk(QStringLiteral("neu"))} : refusedThenCancelled(item.kind));
    action->trigger();
    QCOMPARE(dialog.shows(), 1);
    // No dialog showed beyond the planned steps.
    QCOMPARE(dialog.unplanned(), 0);
    QVERIFY(dialog.madeForUseGone());
    QCOMPARE(child<QTableWidget>(window.get(), "ItemList")->rowCount(), accept ? 2 : 1);
    QCOMPARE(window->ListField().count(), accept ? 2 : 1);
    if (!accept)
        return;
    // The new field's class matches the item's class name.
    QCOMPARE(window->ListField().at(1).typ(), QLatin1String(item.typ));
    QCOMPARE(cell(window.get(), 1, 2), kindName(item.kind));
    // A text row shows its text in column 1; other kinds show their name in column 0.
    QCOMPARE(cell(window.get(), 1, item.kind == FieldKind::TextRow ? 1 : 0), QStringLiteral("neu"));
}

void TestMainWindow::newDialogOpensCentredOnItsName_data()
{
    newItemRows();
}

// Each field dialog comes up centred over the main window at the size it shows with, on its first
// tab with the focus in the name (a text row has no name: in its text).
void TestMainWindow::newDialogOpensCentredOnItsName()
{
    QFETCH(int, index);
    const NewItem &item = kNewItems[index];
    Fixture fixture;
    auto window = fixture.shownWindow();
    // The larger window size gives the dialog room to come up fully over the main window.
    window->resize(1100, 800);
    QPoint offset;
    QString focused;
    NextDialog dialog(*window, item.kind, {[&](QDialog *d) {
                          offset = d->frameGeometry().center() - window->frameGeometry().center();
                          focused = d->focusWidget() ? d->focusWidget()->objectName() : QString();
                          pressCancel(d);
                      }});
    QAction *action = child<QAction>(window.get(), item.action);
    QVERIFY2(action, qPrintable(missingNewItem(item)));
    action->trigger();
    QCOMPARE(dialog.shows(), 1);
    // The centres may differ by one pixel either way, to allow for rounding.
    QVERIFY2(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2 from the centre").arg(offset.x()).arg(offset.y())));
    QCOMPARE(focused, item.kind == FieldKind::TextRow ? QStringLiteral("edtZwischentext") : QStringLiteral("edtName"));
}

void TestMainWindow::editOpensTheTypesDialog_data()
{
    newItemRows();
}

// Edit, a double click and the context menu's Edit open the selected field's own dialog; an
// accepted edit keeps the field at its row and the grid shows the change.
void TestMainWindow::editOpensTheTypesDialog()
{
    QFETCH(int, index);
    const NewItem &item = kNewItems[index];
    Fixture fixture;
    auto window = fixture.shownWindow();
    // One field of each kind is added, named feld followed by its kind's key, so each row's kind
    // is at the same index as in kNewItems.
    for (const NewItem &each : kNewItems) {
        NextDialog add(*window, each.kind, {nameAndOk(QStringLiteral("feld%1").arg(velmora::fieldKind(each.kind).key))});
        QAction *action = child<QAction>(window.get(), each.action);
        QVERIFY2(action, qPrintable(missingNewItem(each)));
        action->trigger();
    }
    QCOMPARE(window->ListField().count(), int(velmora::fieldKindCount));
    // The address is kept, so the test can show later that the edit changed the field in place
    // instead of replacing it.
    const TFormField *edited = &window->ListField().at(index);

    const auto edit = [&](const std::function<void()> &command) {
        QString shown;
        NextDialog dialog(*window, item.kind, {[&shown](QDialog *d) {
                              // The dialog's class name is returned, so each command can be
                              // compared with the item's dialog.
                              shown = QLatin1String(d->metaObject()->className());
                              if (auto *caption = d->findChild<QLineEdit *>(QStringLiteral("edtBeschriftung")))
                                  caption->setText(QStringLiteral("<b>geändert</b>"));
                              if (auto *memo = d->findChild<QPlainTextEdit *>(QStringLiteral("edtZwischentext")))
                                  memo->setPlainText(QStringLiteral("<b>geändert</b>"));
                              pressOk(d);
                          }});
        window->selectRow(index);
        command();
        // A dialog made for one use that survives the command adds a note to the result, so the
        // comparison fails with a readable text.
        if (!dialog.madeForUseGone())
            shown += QStringLiteral(" (still there)");
        return shown;
    };
    QCOMPARE(edit([&] { child<QToolButton>(window.get(), "SpeedButtonEdit")->click(); }), QLatin1String(item.dialog));
    QCOMPARE(&window->ListField().at(index), edited);
    QCOMPARE(window->ListField().at(index).Beschriftung, QStringLiteral("<b>geändert</b>"));
    // The grid strips the tags from the changed caption.
    QCOMPARE(cell(window.get(), index, 1), QStringLiteral("geändert"));
    QCOMPARE(window->selectedRow(), index);
    QCOMPARE(edit([&] { child<QAction>(window.get(), "Bearbeiten2")->trigger(); }), QLatin1String(item.dialog));
    // The double click is emitted as the signal directly, at the selected row's first column.
    QCOMPARE(edit([&] { emit child<QTableWidget>(window.get(), "ItemList")->cellDoubleClicked(index, 0); }),
             QLatin1String(item.dialog));
    QCOMPARE(window->ListField().count(), int(velmora::fieldKindCount));
}

void TestMainWindow::editWithoutFieldsDoesNothing()
{
    Fixture fixture;
    auto window = fixture.shownWindow();
    QVERIFY(window->ListField().isEmpty());
    // The single-line dialog made at start must not be shown, since there is no field to edit.
    velmora::test::DialogDriver single(window->fieldEditor().keptDialog(FieldKind::SingleLine));
    child<QToolButton>(window.get(), "SpeedButtonEdit")->click();
    child<QAction>(window.get(), "Bearbeiten2")->trigger();
    QCOMPARE(single.shows, 0);
    QVERIFY2(ModalSeam::shown().isEmpty(), qPrintable(shownBoxes()));
}

// "New" on the button, by mouse or key, and in the grid's context menu opens the menu of the
// field kinds, under the button wherever the mouse pointer is.
void TestMainWindow::newOpensTheMenu()
{
    Fixture fixture;
    auto window = fixture.shownWindow();
    // Where the menu fits below the button: a menu that does not fit is moved onto the screen.
    window->move(window->screen()->availableGeometry().topLeft());
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto *menu = child<QMenu>(window.get(), "PopupNew");
    auto *button = child<QToolButton>(window.get(), "SpeedButtonNew");
    // The menu must open at the bottom left of the button in global coordinates.
    const QPoint underButton = button->mapToGlobal(QPoint(0, button->height()));
    QStringList items;
    for (const QAction *action : menu->actions())
        items.append(action->objectName());
    QStringList expected;
    for (const NewItem &item : kNewItems)
        expected.append(QLatin1String(item.action));
    QCOMPARE(items, expected);
    // One item a kind, in the order of the kinds, each tagged with its kind's key.
    QList<int> tags;
    for (const QAction *action : menu->actions())
        tags.append(velmora::tagOf(action));
    QList<int> keys;
    for (const velmora::FieldKindRow &kind : velmora::fieldKinds())
        keys.append(kind.key);
    // The action tags must equal the kind keys in the order of fieldKinds.
    QCOMPARE(tags, keys);
    for (const std::function<void()> &command : std::initializer_list<std::function<void()>>{
             [&] {
                 button->setFocus(Qt::TabFocusReason);
                 // Space on the focused button opens the menu.
                 QTest::keyClick(button, Qt::Key_Space);
             },
             [&] { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 3, 3)); },
             [&] { child<QAction>(window.get(), "Neu2")->trigger(); }}) {
        // The pointer is moved to the far corner before each command, so a menu that followed the
        // mouse would open in the wrong place.
        QCursor::setPos(window->mapToGlobal(QPoint(window->width() - 10, window->height() - 10)));
        QVERIFY(!menu->isVisible());
        command();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), underButton);
        // Escape closes the menu before the next command, which expects it closed.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }
}

void TestMainWindow::fieldButtonsAnswerToTheirCaption_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    const char *buttons[] = {"SpeedButtonNew", "SpeedButtonEdit", "SpeedButtonDeleteFormField"};
    const std::pair<const char *, QStringList> captions[] = {
        {"Deutsch", {"Neu", "Bearbeiten", QStringLiteral("L\u00F6schen")}},
        {"English", {"New", "Edit", "Delete"}},
    };
    // One row for each button in each language, with the caption expected there.
    for (const auto &[language, texts] : captions) {
        for (int i = 0; i < 3; ++i)
            QTest::addRow("%s, %s", buttons[i], language) << QString::fromLatin1(language) << QString::fromLatin1(buttons[i]) << texts.at(i);
    }
}

// "New", "Edit" and "Delete" above the grid are buttons with their icon and caption: a click on the
// word does what a click on the icon does.
void TestMainWindow::fieldButtonsAnswerToTheirCaption()
{
    QFETCH(QString, language);
    QFETCH(QString, button);
    QFETCH(QString, caption);
    Fixture fixture(language);
    auto window = fixture.shownWindow();
    window->ListField().append(field(std::make_unique<TEinzField>(), QStringLiteral("name")));
    window->UpDateGrid();
    auto *b = child<QToolButton>(window.get(), qPrintable(button));
    QCOMPARE(velmora::plainMenuText(b->text()), caption);
    QVERIFY(!b->icon().isNull());
    // The click point lies 4 pixels inside the right edge, at the middle of the height.
    const QPoint onCaption(b->width() - 4, b->height() / 2);
    // The point must be more than 4 pixels right of the icon, so the click lands on the caption.
    QVERIFY(onCaption.x() > b->iconSize().width() + 4);

    if (button == u"SpeedButtonNew") {
        auto *menu = child<QMenu>(window.get(), "PopupNew");
        QTest::mouseClick(b, Qt::LeftButton, {}, onCaption);
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
    } else if (button == u"SpeedButtonEdit") {
        NextDialog dialog(*window, FieldKind::SingleLine, {pressCancel});
        QTest::mouseClick(b, Qt::LeftButton, {}, onCaption);
        // Edit on the caption opens the single-line dialog once, which Cancel closes.
        QCOMPARE(dialog.shows(), 1);
    } else {
        // The delete question is answered No, so the one field stays after the single question.
        ModalSeam::setNextAnswer(ModalAnswer::Button2);
        QTest::mouseClick(b, Qt::LeftButton, {}, onCaption);
        QCOMPARE(ModalSeam::shown().size(), 1);
        QCOMPARE(window->ListField().count(), 1);
    }
}

VELMORA_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
