/*
 * Drives the main window's commands through Qt Test. Each test builds a Fixture for a language,
 * opens a project or adds fields straight to the window's ListField, then triggers actions,
 * buttons or keys found by object name. It then checks the HTML tab's text, the files under the
 * fixture's home folder, the preview file, the clipboard, the status bar and what the fixture's
 * seams recorded as opened or told. Modal boxes and file dialogs go through ModalSeam: the next
 * answer and next file name are set before the command that asks, and its shown() list is filtered
 * below into error boxes and file dialogs. initTestCase points TMPDIR at a private folder once,
 * and init clears the preview file and the clipboard before every test function.
 */
#include "GuiTestSupport.h"
#include "TestMain.h"
#include "dialogs/ExtendedSettingsDialog.h"
#include "dialogs/HtmlEditor.h"
#include "fields/CalendarField.h"
#include "fields/CheckBoxItem.h"
#include "fields/CheckBoxListField.h"
#include "fields/MultiLineField.h"
#include "fields/SingleLineField.h"
#include "fields/TextRowField.h"
#include "MainWindowSupport.h"
#include "page/PageFile.h"
#include "platform/CurrentLanguage.h"
#include "platform/HelpAddresses.h"
#include "platform/PreviewFolder.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "widgets/FormHelper.h"
#include "widgets/Localisation.h"
#include "widgets/Mnemonics.h"
#include "widgets/ModalSeam.h"

#include <QAction>
#include <QCheckBox>
#include <QMimeData>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTest>

using namespace velmora;
using velmora::test::child;
using velmora::test::field;
using velmora::test::kDefaultTitle;
using velmora::test::whileOpen;
using velmora::test::Fixture;

namespace {

// The three bytes an exported page must begin with. exportWritesThePage compares the rest of the
// file, from byte 3 on, with the text of the HTML tab.
const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");

// Plain text of the editor on the HTML tab. Tests compare it with what exports, previews and
// copies produce, and an empty result shows that no page was put there.
QString memoText(QWidget *window)
{
    return child<QPlainTextEdit>(window, "memoHtml")->toPlainText();
}

// Clicks the centre of the header of the tab holding the named page, so the change goes through
// the tab bar as a user's click would, not through setCurrentWidget; a click on the tab that is
// already current is delivered too.
void clickTab(QWidget *window, const char *page)
{
    auto *tabs = child<QTabWidget>(window, "PageControl1");
    const int index = tabs->indexOf(child<QWidget>(window, page));
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

// The error boxes shown so far.
QStringList errorsShown()
{
    QStringList texts;
    // Only records with the Critical icon count, so questions, notices and file dialogs that
    // ModalSeam also records are left out.
    for (const ModalRecord &record : ModalSeam::shown()) {
        if (record.icon == QMessageBox::Critical)
            texts.append(record.text);
    }
    return texts;
}

// Keeps the file-dialog records in the order they were shown. Each record carries the proposed
// start file in file and the filter in text, as exportDialogStartsFromTheLastExport checks.
QList<ModalRecord> fileDialogs()
{
    QList<ModalRecord> dialogs;
    for (const ModalRecord &record : ModalSeam::shown()) {
        if (record.kind == ModalRecord::FileDialog)
            dialogs.append(record);
    }
    return dialogs;
}

// Three fields for several tests: email, a TEinzField whose label carries markup and whose call
// adds a flag and a message; a TZwField with an empty name holding a rule; and a plain field,
// name. The markup label lets tests find <b>E-Mail</b> in the generated page.
std::vector<std::unique_ptr<TFormField>> contactFields()
{
    std::vector<std::unique_ptr<TFormField>> fields;
    fields.push_back(field(std::make_unique<TEinzField>(), QStringLiteral("email"), QStringLiteral("<b>E-Mail</b>"), true,
                           QStringLiteral("Please give your address")));
    fields.push_back(field(std::make_unique<TZwField>(), QString(), QStringLiteral("<hr>")));
    fields.push_back(field(std::make_unique<TEinzField>(), QStringLiteral("name"), QStringLiteral("Name")));
    return fields;
}

} // namespace

// The commands of the main window that deliver the page, work with templates and the
// form-mailer address, insert placeholders and open help.
class TestMainCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    // Each _data slot fills the rows for the test slot of the same name, which Qt Test then runs
    // once per row.
    void htmlTabShowsTheNewPage_data();
    void htmlTabShowsTheNewPage();
    void htmlTabFollowsTheProject_data();
    void htmlTabFollowsTheProject();
    void hiddenHtmlTabIsLeftAlone_data();
    void hiddenHtmlTabIsLeftAlone();
    void generatorErrorReachesTheUser_data();
    void generatorErrorReachesTheUser();
    void projectWithPageNamesOpensWithOneMessage();
    void exportWritesThePage_data();
    void exportWritesThePage();
    void exportDialogStartsFromTheLastExport();
    void fileDialogsStartInTheProjectFolder_data();
    void fileDialogsStartInTheProjectFolder();
    void failedExportIsReported();
    void previewWritesAndOpensTheTemporaryPage();
    void failedPreviewOpensNothing();
    void copyPutsThePageOnTheClipboard();

    void fieldAsTemplateThenInsert_data();
    void fieldAsTemplateThenInsert();
    void formMailerSelfTest_data();
    void formMailerSelfTest();

    void placeholderAtTheCaret();
    void hiddenEditorButtonsKeepTheTexts();
    void thankYouPageAndHelp_data();
    void thankYouPageAndHelp();

    void menuItems_data();
    void menuItems();
    void actions_data();
    void actions();
    void toolbarButtons();

    void screenshots_data();
    void screenshots();

private:
    // Lives for the whole test case. initTestCase points TMPDIR at it, and the preview test puts
    // its link straight into it; QTemporaryDir removes the folder when the test object goes.
    QTemporaryDir m_temp;
};

void TestMainCommands::initTestCase()
{
    // Previews go to a temporary folder of the test's own; the preview folder is made in it.
    QVERIFY(m_temp.isValid());
    // Set before any window is made, so previewFolder() and previewFilePath() are taken from this
    // folder. The checks after it require the preview file to sit directly in the preview folder,
    // and that folder's name to begin with velmora- under this path.
    qputenv("TMPDIR", m_temp.path().toUtf8());
    QCOMPARE(QFileInfo(previewFilePath()).absolutePath(), previewFolder());
    QVERIFY(previewFolder().startsWith(m_temp.path() + QStringLiteral("/velmora-")));
}

void TestMainCommands::init()
{
    // Runs before every test function and data row. Removing the preview file lets the preview
    // tests tell a fresh write from an old one, and a cleared clipboard makes any text on it the
    // work of the command under test.
    QFile::remove(previewFilePath());
    QGuiApplication::clipboard()->clear();
}

// Three ways to bring up the tab: a click on its header, Ctrl+Tab from TabSheet2, and Ctrl+PageUp
// from index 0. That last key wraps round to tsHTML, so tsHTML must be the last tab.
void TestMainCommands::htmlTabShowsTheNewPage_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("click") << "click";
    QTest::newRow("Ctrl+Tab") << "Ctrl+Tab";
    QTest::newRow("Ctrl+Page Up past the first tab") << "Ctrl+PageUp";
}

// The tab "HTML Code" generates the page whenever it is brought up, by mouse or keyboard, and on a
// click while it is up; until then it shows the page it was last brought up with.
void TestMainCommands::htmlTabShowsTheNewPage()
{
    QFETCH(QString, way);
    // Each row gets a fresh English fixture and opens the contact project through OpenFile. The
    // tab stays empty after opening, because the page is only made when the tab comes up.
    Fixture fixture(QStringLiteral("English"), true);
    const QString path = fixture.project(QStringLiteral("contact.qxf"), QStringLiteral("Contact"), contactFields());
    auto window = fixture.shownWindow();
    window->OpenFile(path);
    QCOMPARE(memoText(window.get()), QString());
    auto *tabs = child<QTabWidget>(window.get(), "PageControl1");
    // Each keyboard way first moves to the tab from which its key leads to tsHTML, so generation
    // is shown to run on any change to the tab and not on a click only. In the click row the tab
    // is still current on the second call, which covers regeneration on a click while it is up.
    const auto showHtml = [&] {
        if (way == u"click") {
            clickTab(window.get(), "tsHTML");
        } else if (way == u"Ctrl+Tab") {
            tabs->setCurrentWidget(child<QWidget>(window.get(), "TabSheet2"));
            QTest::keyClick(window.get(), Qt::Key_Tab, Qt::ControlModifier);
        } else {
            tabs->setCurrentIndex(0);
            QTest::keyClick(window.get(), Qt::Key_PageUp, Qt::ControlModifier);
        }
    };

    showHtml();
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tsHTML"));
    QVERIFY(memoText(window.get()).contains(QStringLiteral("<b>E-Mail</b>")));
    QVERIFY(memoText(window.get()).contains(QStringLiteral("<title>Contact</title>")));

    // The label is changed in the list and the title in the line edit while the tab is already up.
    // The next check must still find the old label: nothing regenerates until showHtml runs again.
    window->ListField().at(0).Beschriftung = QStringLiteral("Your address");
    child<QLineEdit>(window.get(), "edtTitel")->setText(QStringLiteral("Write to us"));
    QVERIFY(memoText(window.get()).contains(QStringLiteral("<b>E-Mail</b>")));
    showHtml();
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tsHTML"));
    QVERIFY(!memoText(window.get()).contains(QStringLiteral("<b>E-Mail</b>")));
    QVERIFY(memoText(window.get()).contains(QStringLiteral("Your address")));
    QVERIFY(memoText(window.get()).contains(QStringLiteral("<title>Write to us</title>")));
    QVERIFY(errorsShown().isEmpty());
}

void TestMainCommands::htmlTabFollowsTheProject_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("File > New") << "new";
    QTest::newRow("File > Open") << "open";
    QTest::newRow("drop") << "drop";
    QTest::newRow("extended settings") << "extended";
}

// While the tab "HTML Code" is the current one, the project can change under it from the menu
// or by a drop: the tab then shows the page of the project as it is now, and that is what
// Ctrl+A and Ctrl+C on it copy.
void TestMainCommands::htmlTabFollowsTheProject()
{
    QFETCH(QString, way);
    Fixture fixture(QStringLiteral("English"), true);
    // 200 fields, old1 to old200, give the before project a page whose last field name, old200,
    // marks a stale page after the switch.
    std::vector<std::unique_ptr<TFormField>> many;
    for (int i = 1; i <= 200; ++i)
        many.push_back(field(std::make_unique<TEinzField>(), QStringLiteral("old%1").arg(i), QStringLiteral("Old %1").arg(i)));
    const QString before = fixture.project(QStringLiteral("before.qxf"), QStringLiteral("Before"), std::move(many));
    const QString after = fixture.project(QStringLiteral("after.qxf"), QStringLiteral("After"), contactFields());
    auto window = fixture.shownWindow();
    window->OpenFile(before);
    clickTab(window.get(), "tsHTML");
    QVERIFY(memoText(window.get()).contains(QStringLiteral("name=\"old200\"")));

    ModalSeam::reset();
    ModalSeam::setNextAnswer(ModalAnswer::Button2); // do not save the project before
    QString title = QStringLiteral("After");
    if (way == u"new") {
        // File > New gives the page the default title, kDefaultTitle, instead of After.
        child<QAction>(window.get(), "Neu1")->trigger();
        title = kDefaultTitle;
    } else if (way == u"open") {
        // The Open dialog is answered with the after project before the action runs.
        ModalSeam::setNextFileName(after);
        child<QAction>(window.get(), "ffnen1")->trigger();
    } else if (way == u"drop") {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(after)});
        // A drag-enter is sent before the drop so the window can accept it. The drop may be
        // handled later, so QTRY_COMPARE polls until the save path has become the after project.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &drop);
        QTRY_COMPARE(window->Project().strSavePath, after);
    } else {
        title = QStringLiteral("Before");
        // whileOpen triggers the extended settings action and, while that dialog is open, ticks
        // chkEmptyFields and clicks Button1. The project stays Before, so its old fields remain,
        // and the page must now post settings_hideemptyfields with the value -1.
        whileOpen<TfrmErwEinstellungen>([&] { child<QAction>(window.get(), "ErweiterteFormulareinstellungen1")->trigger(); },
                                        [](TfrmErwEinstellungen *dialog) {
                                            child<QCheckBox>(dialog, "chkEmptyFields")->setChecked(true);
                                            child<QPushButton>(dialog, "Button1")->click();
                                        });
    }
    QCOMPARE(child<QTabWidget>(window.get(), "PageControl1")->currentWidget()->objectName(), QStringLiteral("tsHTML"));
    const QString shown = memoText(window.get());
    QVERIFY(shown.contains(QStringLiteral("<title>%1</title>").arg(title)));
    if (way == u"extended")
        QVERIFY(shown.contains(QStringLiteral("name=\"settings_hideemptyfields\" value=\"-1\"")));
    else
        QVERIFY(!shown.contains(QStringLiteral("old200")));

    // Select all and copy are typed into the editor itself. The clipboard must equal the shown
    // page exactly, so the editor holds the page and nothing else.
    auto *memo = child<QPlainTextEdit>(window.get(), "memoHtml");
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    QVERIFY(errorsShown().isEmpty());
}

void TestMainCommands::hiddenHtmlTabIsLeftAlone_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("export") << "export";
    QTest::newRow("preview") << "preview";
    QTest::newRow("copy") << "copy";
}

// The page commands make the page without putting it on a tab nobody looks at: that took
// longer than making and writing the page. The tab makes it anew when it comes up.
void TestMainCommands::hiddenHtmlTabIsLeftAlone()
{
    QFETCH(QString, command);
    Fixture fixture(QStringLiteral("English"), true);
    auto window = fixture.shownWindow();
    // One field is added directly, and the tab is never brought up in this test.
    window->ListField().append(field(std::make_unique<TEinzField>(), QStringLiteral("first"), QStringLiteral("First")));
    // The file name answers the export row's dialog; the preview and copy rows ask for none.
    ModalSeam::setNextFileName(fixture.home(QStringLiteral("page.html")));
    if (command == u"export")
        child<QAction>(window.get(), "HTMLExport1")->trigger();
    else if (command == u"preview")
        child<QToolButton>(window.get(), "SpeedButtonPreview")->click();
    else
        child<QAction>(window.get(), "Quelltextkopieren1")->trigger();
    // The bools add as 0 or 1, so exactly one of three things happened: the preview was opened,
    // the export file was written, or the clipboard got text. Each row's command did its one job
    // and no other.
    QVERIFY(fixture.seams.opened.size() + QFile::exists(fixture.home(QStringLiteral("page.html")))
                + !QGuiApplication::clipboard()->text().isEmpty()
            == 1);
    // The page was made, yet the hidden tab is still empty. A click then brings it up and makes
    // the page, with the added field.
    QCOMPARE(memoText(window.get()), QString());
    clickTab(window.get(), "tsHTML");
    QVERIFY(memoText(window.get()).contains(QStringLiteral("name=\"first\"")));
    QVERIFY(errorsShown().isEmpty());
}

void TestMainCommands::generatorErrorReachesTheUser_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason"); // a part of the error's text
    // Twelve rows, each of four commands against each of three failures. reason is a piece of text
    // that the one error box must contain.
    for (const char *command : {"tab", "export", "preview", "copy"}) {
        QTest::addRow("%s, missing template", command) << command << "template" << "template.htm";
        QTest::addRow("%s, page too large", command) << command << "size" << "more than 67,108,864 characters";
        QTest::addRow("%s, a field named like a value the page posts", command) << command << "name"
                                                                                 << ": settings_recipient. ";
    }
}

// A missing template, or a project whose text repeats a placeholder so often that the page
// would take gigabytes: the user is told, and nothing is written, opened or copied.
void TestMainCommands::generatorErrorReachesTheUser()
{
    QFETCH(QString, command);
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    Fixture fixture(QStringLiteral("English"), true);
    auto window = fixture.shownWindow();
    // The tab is brought up first, before anything is broken, so its good page can be compared
    // afterwards: a failed generation must leave that text unchanged.
    clickTab(window.get(), "tsHTML");
    const QString before = memoText(window.get());
    QVERIFY(!before.isEmpty());
    if (failure == u"template") {
        // Deleting the fixture's template makes every command fail with an error that names
        // template.htm.
        QVERIFY(QFile::remove(fixture.resource(QStringLiteral("template.htm"))));
    } else if (failure == u"name") {
        // settings_recipient is one of the names the page posts itself, so a field of that name
        // stops generation.
        window->ListField().append(field(std::make_unique<TEinzField>(), QStringLiteral("settings_recipient")));
    } else {
        // Each copy becomes the calendar script, of some thousand characters.
        window->ListField().append(field(std::make_unique<TCalField>(), QStringLiteral("date")));
        // To pass 67,108,864 characters, 20000 copies of the placeholder need more than about
        // 3,355 characters each once expanded. The text is set in the project directly and then
        // shown with showProject().
        window->Project().MainSettings.memoEinleitung = QStringLiteral("<!-- JSCAL -->").repeated(20000);
        window->showProject();
    }
    ModalSeam::reset();
    // A file name is ready in case export asks for one. The later check that only one modal was
    // shown proves that the error came before any file dialog.
    ModalSeam::setNextFileName(fixture.home(QStringLiteral("page.html")));

    if (command == u"tab")
        clickTab(window.get(), "tsHTML");
    else if (command == u"export")
        child<QAction>(window.get(), "HTMLExport1")->trigger();
    else if (command == u"preview")
        child<QToolButton>(window.get(), "SpeedButtonPreview")->click();
    else
        child<QAction>(window.get(), "Quelltextkopieren1")->trigger();

    const QStringList errors = errorsShown();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(reason), qPrintable(errors.first()));
    QCOMPARE(ModalSeam::shown().size(), 1); // no file dialog, no notice
    // Every outlet is checked as untouched: the tab's text, the export file, the preview file, the
    // list of opened addresses and the clipboard.
    QCOMPARE(memoText(window.get()), before);
    QVERIFY(!QFile::exists(fixture.home(QStringLiteral("page.html"))));
    QVERIFY(!QFile::exists(previewFilePath()));
    QVERIFY(fixture.seams.opened.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

// A project whose fields bear names the page posts itself opens as it is, with one message that
// names them, also while the tab "HTML Code" is up; its page is then not made.
void TestMainCommands::projectWithPageNamesOpensWithOneMessage()
{
    Fixture fixture(QStringLiteral("English"), true);
    std::vector<std::unique_ptr<TFormField>> fields = contactFields();
    fields.push_back(field(std::make_unique<TEinzField>(), QStringLiteral("settings_recipient")));
    // A TMehrzField named msg with maxLaenge 20 and zeichenAnzeige set. The message below calls
    // its counter box's name anzeige_msg, which the next field then also uses.
    auto area = std::make_unique<TMehrzField>();
    area->maxLaenge = QStringLiteral("20");
    area->zeichenAnzeige = true;
    fields.push_back(field(std::move(area), QStringLiteral("msg")));
    fields.push_back(field(std::make_unique<TEinzField>(), QStringLiteral("anzeige_msg")));
    const QString path = fixture.project(QStringLiteral("names.qxf"), QStringLiteral("Names"), std::move(fields));
    auto window = fixture.shownWindow();
    // The tab is up with a good page when the clashing project is opened. The check that it ends
    // empty shows that opening cleared it instead of generating.
    clickTab(window.get(), "tsHTML");
    QVERIFY(!memoText(window.get()).isEmpty());
    ModalSeam::reset();
    // Clears the fixture's record of told messages, so only what the opening says is compared.
    fixture.seams.messages.clear();

    window->OpenFile(path);
    // Exactly one message, naming both clashing fields in field order, with the counter box
    // explained by its text area's name.
    QCOMPARE(fixture.seams.messages,
             QStringList{QStringLiteral("The page sends a value of its own to the form-mailer under the name of these fields, "
                                        "and a visitor's value would come as a second one: settings_recipient, anzeige_msg "
                                        "(the counter box of the text area msg). The project is opened as it is; its page "
                                        "can be made once the fields have other names.")});
    QVERIFY(errorsShown().isEmpty());
    QCOMPARE(memoText(window.get()), QString());
    QStringList names;
    for (const auto &f : window->ListField())
        names.append(f->Name);
    // The fields keep their names from the file, the clashing ones included; nothing is renamed on
    // opening.
    QCOMPARE(names, (QStringList{"email", "", "name", "settings_recipient", "msg", "anzeige_msg"}));
    QCOMPARE(window->Project().strSavePath, path);
}

void TestMainCommands::exportWritesThePage_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message"); // in the status bar afterwards
    // %1 is filled with the export path in native separators; the German row expects the German
    // status text.
    QTest::newRow("utf-8") << "utf-8" << "English" << "The page was written to %1";
    QTest::newRow("iso-8859-1") << "iso-8859-1" << "Deutsch" << "Die Seite wurde gespeichert: %1";
}

// Whatever the project's encoding: the byte-order mark, UTF-8, and one LF after every line, for
// the CR LF of the page and for a lone CR in a text of the project alike. The status bar says
// where the page went.
void TestMainCommands::exportWritesThePage()
{
    QFETCH(QString, encoding);
    QFETCH(QString, language);
    QFETCH(QString, message);
    Fixture fixture(language, true);
    auto window = fixture.shownWindow();
    window->Project().ExtSettings.encoding = encoding;
    // A lone CR between one and two; the written file must hold an LF there.
    window->Project().MainSettings.memoEinleitung = QStringLiteral("one\rtwo");
    window->ListField().append(field(std::make_unique<TEinzField>(), QStringLiteral("ort"), QStringLiteral("Straße ä")));
    // The tab is made current before the export, so its text can be compared with the file
    // afterwards.
    clickTab(window.get(), "tsHTML");
    const QString path = fixture.home(QStringLiteral("export.html"));
    ModalSeam::setNextFileName(path);
    child<QAction>(window.get(), "HTMLExport1")->trigger();

    const QByteArray bytes = velmora::test::readFile(path);
    QVERIFY(bytes.startsWith(kBom));
    QVERIFY(!bytes.contains('\r'));
    // The label's ß and ä are looked for as raw UTF-8 bytes, which holds for the iso-8859-1 row as
    // well.
    QVERIFY(bytes.contains("Stra\xC3\x9F" "e \xC3\xA4"));
    QVERIFY(bytes.contains("one\ntwo"));
    // The project's encoding setting still appears in the page as an attribute value, even though
    // the bytes are UTF-8.
    QVERIFY(bytes.contains("value=\"" + encoding.toLatin1() + "\""));
    // Exactly the page the tab shows when it is the current one, line by line (its last line is
    // ended too).
    QVERIFY(memoText(window.get()).endsWith(QStringLiteral("</html>\n")));
    // mid(3) skips the three mark bytes. The rest must decode to exactly the tab's text, LF line
    // ends included.
    QCOMPARE(QString::fromUtf8(bytes.mid(3)), memoText(window.get()));
    // The confirmed path is kept as LastExportPath, from which the next export dialog starts.
    QCOMPARE(window->Project().LastExportPath, path);
    QVERIFY(errorsShown().isEmpty());
    // The status message quotes the path with native separators.
    QCOMPARE(window->statusBar()->currentMessage(), message.arg(QDir::toNativeSeparators(path)));
}

// The dialog starts with the last confirmed export; a cancel keeps it; "New" forgets it.
void TestMainCommands::exportDialogStartsFromTheLastExport()
{
    Fixture fixture(QStringLiteral("English"), true);
    auto window = fixture.shownWindow();
    QAction *exportItem = child<QAction>(window.get(), "HTMLExport1");
    const QString first = fixture.home(QStringLiteral("first.html"));

    // Four dialogs in turn. The first is answered with first.html, which is written. The second
    // gets an empty name, a cancel. The third starts at first.html again because the cancel kept
    // it. After FileNew the fourth starts at form.html.
    ModalSeam::setNextFileName(first);
    exportItem->trigger();
    ModalSeam::setNextFileName(QString());
    exportItem->trigger();
    exportItem->trigger();
    window->FileNew();
    exportItem->trigger();

    const QList<ModalRecord> dialogs = fileDialogs();
    QCOMPARE(dialogs.size(), 4);
    // Only the file name of the first proposal is checked, since its folder depends on the
    // fixture; the filter text is HTML file (*.html).
    QCOMPARE(QFileInfo(dialogs.at(0).file).fileName(), QStringLiteral("form.html"));
    QCOMPARE(dialogs.at(0).text, QStringLiteral("HTML file (*.html)"));
    QCOMPARE(dialogs.at(1).file, first);
    QCOMPARE(dialogs.at(2).file, first); // the cancel kept it
    QCOMPARE(QFileInfo(dialogs.at(3).file).fileName(), QStringLiteral("form.html"));
    QCOMPARE(window->Project().LastExportPath, QString());
    // Only first.html exists in the home folder, so the cancelled exports wrote nothing.
    QCOMPARE(QDir(fixture.home(QString())).entryList({QStringLiteral("*.html")}), QStringList{QStringLiteral("first.html")});
}

void TestMainCommands::fileDialogsStartInTheProjectFolder_data()
{
    QTest::addColumn<bool>("documents"); // the user has a documents folder
    QTest::addColumn<bool>("opened");    // a project was opened from a folder of its own
    QTest::newRow("new project") << true << false;
    QTest::newRow("new project, no documents folder") << false << false;
    QTest::newRow("opened project") << true << true;
}

// Open, the first Export and Save as start in the open project's folder, else in the documents
// folder (else the home folder), not in the folder the program was started from.
void TestMainCommands::fileDialogsStartInTheProjectFolder()
{
    QFETCH(bool, documents);
    QFETCH(bool, opened);
    Fixture fixture(QStringLiteral("English"), true);
    // The documents location must be known even in the row that leaves the folder uncreated; that
    // row expects the home path instead.
    const QString documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(!documentsFolder.isEmpty());
    if (documents)
        QVERIFY(QDir().mkpath(documentsFolder));
    auto window = fixture.shownWindow();
    QString expected = documents ? documentsFolder : QDir::homePath();
    if (opened) {
        QVERIFY(QDir().mkpath(fixture.home(QStringLiteral("forms"))));
        // The project lives in a forms subfolder, so the expected folder differs from both
        // documents and home.
        window->OpenFile(fixture.project(QStringLiteral("forms/contact.qxf"), QStringLiteral("Contact")));
        expected = fixture.home(QStringLiteral("forms"));
    }
    // The expected folder must differ from the working folder, or a dialog that started there
    // would pass unnoticed.
    QVERIFY(QDir::currentPath() != expected);
    ModalSeam::reset();

    // Each of the three dialogs is cancelled with an empty name, so nothing is opened, exported or
    // saved. Button2 answers the question about saving before Open.
    ModalSeam::setNextAnswer(ModalAnswer::Button2); // no save before opening
    ModalSeam::setNextFileName(QString());
    child<QAction>(window.get(), "ffnen1")->trigger();
    ModalSeam::setNextFileName(QString());
    child<QAction>(window.get(), "HTMLExport1")->trigger();
    ModalSeam::setNextFileName(QString());
    child<QAction>(window.get(), "Speichernunter1")->trigger();

    const QList<ModalRecord> dialogs = fileDialogs();
    QCOMPARE(dialogs.size(), 3);
    // Only the folder of each proposed start file is compared, since the dialogs may propose
    // different file names.
    for (const ModalRecord &dialog : dialogs)
        QCOMPARE(QFileInfo(dialog.file).absolutePath(), expected);
}

void TestMainCommands::failedExportIsReported()
{
    Fixture fixture(QStringLiteral("English"), true);
    auto window = fixture.shownWindow();
    const QString taken = fixture.home(QStringLiteral("taken.html"));
    // A folder with a subfolder inside stands where the page should go, so writing it there fails.
    // The one error box must name taken.html, and the folder must still be there afterwards.
    QVERIFY(QDir().mkpath(taken + QStringLiteral("/inside")));
    ModalSeam::setNextFileName(taken);
    child<QAction>(window.get(), "HTMLExport1")->trigger();
    const QStringList errors = errorsShown();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("taken.html")), qPrintable(errors.first()));
    QVERIFY(QFileInfo(taken + QStringLiteral("/inside")).isDir());
}

// Two previews reuse the one temporary page; the system is asked to open exactly it. It lies in
// the user's own preview folder: a link another user planted in the shared temporary folder
// under the page's name is left alone, and so is the file it points to.
void TestMainCommands::previewWritesAndOpensTheTemporaryPage()
{
    Fixture fixture(QStringLiteral("English"), true);
    const QString victim = fixture.home(QStringLiteral("victim.txt"));
    velmora::test::writeFile(victim, "the user's own file");
    // A symbolic link named like the preview page is put straight into the temporary folder and
    // points at a file in the home folder. Any earlier copy of it is removed first, since m_temp
    // is shared by every test function.
    const QString planted = m_temp.filePath(QStringLiteral("tempqxform.htm"));
    QFile::remove(planted);
    QVERIFY(QFile::link(victim, planted));
    auto window = fixture.shownWindow();
    window->ListField().append(field(std::make_unique<TEinzField>(), QStringLiteral("first"), QStringLiteral("First")));
    clickTab(window.get(), "tsHTML");
    child<QToolButton>(window.get(), "SpeedButtonPreview")->click();
    // The page opened is the one in previewFolder(), one level below the link, so the link's
    // target keeps its text and the link stays a link.
    QCOMPARE(fixture.seams.opened, QStringList{previewFolder() + QStringLiteral("/tempqxform.htm")});
    QCOMPARE(velmora::test::readFile(victim), QByteArray("the user's own file"));
    QVERIFY(QFileInfo(planted).isSymLink());
    // The preview file holds exactly the bytes that pageFileBytes makes from the tab's text.
    QCOMPARE(velmora::test::readFile(previewFilePath()), pageFileBytes(memoText(window.get())));
    QVERIFY(velmora::test::readFile(previewFilePath()).contains("First"));

    // The label changes and the preview runs again without a new click on the tab. The file must
    // now show Second and not First, so the preview makes the page anew instead of taking the
    // tab's text.
    window->ListField().at(0).Beschriftung = QStringLiteral("Second");
    child<QToolButton>(window.get(), "SpeedButtonPreview")->click();
    QCOMPARE(fixture.seams.opened.size(), 2);
    QCOMPARE(fixture.seams.opened.at(1), previewFilePath());
    const QByteArray second = velmora::test::readFile(previewFilePath());
    QVERIFY(second.contains("Second"));
    QVERIFY(!second.contains("First"));
    // The preview folder still holds just the one page; the second preview reused it.
    QCOMPARE(QDir(previewFolder()).entryList(QDir::Files), QStringList{QStringLiteral("tempqxform.htm")});
    QVERIFY(errorsShown().isEmpty());
    // The link is removed here so that it is not left in the shared folder for the tests that
    // follow.
    QVERIFY(QFile::remove(planted));
}

void TestMainCommands::failedPreviewOpensNothing()
{
    Fixture fixture(QStringLiteral("English"), true);
    auto window = fixture.shownWindow();
    // A folder at the preview file's path makes the write fail. Nothing is opened, one error box
    // is shown, and the folder is left alone; it is removed at the end so later tests can write
    // the preview.
    QVERIFY(QDir().mkpath(previewFilePath()));
    child<QToolButton>(window.get(), "SpeedButtonPreview")->click();
    QVERIFY(fixture.seams.opened.isEmpty());
    QCOMPARE(errorsShown().size(), 1);
    QVERIFY(QFileInfo(previewFilePath()).isDir());
    QVERIFY(QDir(previewFilePath()).removeRecursively());
}

void TestMainCommands::copyPutsThePageOnTheClipboard()
{
    Fixture fixture(QStringLiteral("Deutsch"), true);
    auto window = fixture.shownWindow();
    // The label holds ä, a no-break space and the euro sign, and the clipboard must keep all three
    // as they are.
    window->ListField().append(field(std::make_unique<TEinzField>(), QStringLiteral("ort"), QStringLiteral("Ort ä\u00A0€")));
    clickTab(window.get(), "tsHTML");
    child<QAction>(window.get(), "Quelltextkopieren1")->trigger();

    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY(copied.contains(QStringLiteral("Ort ä\u00A0€")));
    // The clipboard text uses CR LF line ends, from the doctype to the closing html tag, and its
    // last line is ended too.
    QVERIFY(copied.contains(QStringLiteral("\r\n")));
    QVERIFY(copied.startsWith(QStringLiteral("<!DOCTYPE html>")));
    QVERIFY(copied.endsWith(QStringLiteral("</html>\r\n")));
    // The current tab shows the same page.
    QCOMPARE(memoText(window.get()), QString(copied).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\u00A0', u' '));

    // Told in the status bar, as an export is: no box to close.
    QVERIFY(ModalSeam::shown().isEmpty());
    const QString told = child<QStatusBar>(window.get(), "StatusBar1")->currentMessage();
    // The German fixture's text for that key must be the status message, and must not be empty.
    QCOMPARE(told, languageText(QStringLiteral("txtMainFrmCopyToClipboard1")));
    QVERIFY(!told.isEmpty());
}

void TestMainCommands::fieldAsTemplateThenInsert_data()
{
    QTest::addColumn<int>("kind"); // 0 single-line with markup, 1 check-box list
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message"); // in the status bar after "Field as template"
    QTest::addColumn<QString>("renamed"); // in the status bar after the first "Insert"
    QTest::addColumn<QStringList>("names"); // of the inserted field, then its items
    // renamed lists each change as old → new in the chosen language: for the list, its own name
    // comes first and then each item's name.
    QTest::newRow("single-line") << 0 << "English" << "The field \"email\" was saved as a template."
                                 << QStringLiteral("Names already taken were given the next free ones: email \u2192 email2")
                                 << QStringList{"email2"};
    QTest::newRow("check-box list with items")
        << 1 << "Deutsch" << QStringLiteral("Das Feld \u201Etopics\u201C wurde als Vorlage gespeichert.")
        << QStringLiteral("Bereits vergebene Namen erhielten den n\u00E4chsten freien: topics \u2192 topics2, news \u2192 news2, "
                          "offers \u2192 offers2")
        << QStringList{"topics2", "news2", "offers2"};
}

// "Field as template" and "Insert" give a second field like the first; where a name is taken it
// gets the next free one (the name and 2, 3, ...), and the status bar says so: two controls of
// one name would share their posted values.
void TestMainCommands::fieldAsTemplateThenInsert()
{
    QFETCH(int, kind);
    QFETCH(QString, language);
    QFETCH(QString, message);
    QFETCH(QString, renamed);
    QFETCH(QStringList, names);
    // No second argument here, unlike most tests.
    Fixture fixture(language);
    auto window = fixture.shownWindow();
    if (kind == 0) {
        window->ListField().append(field(std::make_unique<TEinzField>(), QStringLiteral("email"),
                                         QStringLiteral("<b>E-Mail</b>"), true, QStringLiteral("Needed")));
    } else {
        // A TCheckBoxList named topics, with the same markup label as the single-line row, holding
        // two items, news and offers, labelled with their upper-case names.
        auto list = std::make_unique<TCheckBoxList>();
        list->Name = QStringLiteral("topics");
        list->Beschriftung = QStringLiteral("<b>E-Mail</b>");
        for (const QString name : {"news", "offers"}) {
            auto item = std::make_unique<TCheckBoxFieldSimple>();
            item->Name = name;
            item->Beschriftung = name.toUpper();
            list->ListCheckboxes.push_back(std::move(item));
        }
        window->ListField().append(std::move(list));
    }
    // The grid is refreshed after adding to ListField directly, before row 0 is selected.
    window->UpDateGrid();
    auto *templates = child<QComboBox>(window.get(), "cboVorlagen");
    QCOMPARE(templates->count(), 0);

    window->selectRow(0);
    QCOMPARE(window->statusBar()->currentMessage(), QString());
    // mnuVorlage saves the selected row. The combo then shows the template's label with its tags
    // and has nothing selected.
    child<QAction>(window.get(), "mnuVorlage")->trigger();
    QCOMPARE(window->statusBar()->currentMessage(), message);
    QCOMPARE(templates->count(), 1);
    QCOMPARE(templates->itemText(0), QStringLiteral("<b>E-Mail</b>")); // tags and all
    QCOMPARE(templates->currentIndex(), -1);

    // Nothing chosen after the refill: Insert does nothing.
    auto *insert = child<QPushButton>(window.get(), "SpeedButtonInsertTemplate");
    insert->click();
    QCOMPARE(window->ListField().count(), 1);

    // Choosing the template and inserting adds a second field. Only the names differ from the
    // original, each getting 2: email2, or topics2 with news2 and offers2.
    templates->setCurrentIndex(0);
    insert->click();
    QCOMPARE(window->ListField().count(), 2);
    QCOMPARE(window->statusBar()->currentMessage(), renamed);
    const TFormField &copy = window->ListField().at(1);
    const TFormField &original = window->ListField().at(0);
    QCOMPARE(copy.typ(), original.typ());
    QCOMPARE(copy.Name, names.first());
    QCOMPARE(copy.Beschriftung, original.Beschriftung);
    QCOMPARE(copy.Pflicht, original.Pflicht);
    QCOMPARE(copy.Meldung, original.Meldung);
    if (kind == 1) {
        const auto &items = static_cast<const TCheckBoxList &>(copy).ListCheckboxes;
        QCOMPARE(items.size(), size_t(2));
        QCOMPARE(items.at(0)->Name, names.at(1));
        QCOMPARE(items.at(1)->Name, names.at(2));
        QCOMPARE(items.at(1)->Beschriftung, QStringLiteral("OFFERS"));
    }
    // Once more: the next free name, and the grid shows it.
    templates->setCurrentIndex(0);
    insert->click();
    // Third insert: every 2 in the expected names becomes 3, so email2 turns into email3 and
    // offers2 into offers3. The status message must end with the last renamed name.
    QCOMPARE(window->ListField().at(2).Name, QString(names.first()).replace(u'2', u'3'));
    QCOMPARE(child<QTableWidget>(window.get(), "ItemList")->item(2, 0)->text(), window->ListField().at(2).Name);
    QVERIFY(window->statusBar()->currentMessage().endsWith(QString(names.last()).replace(u'2', u'3')));
    auto *grid = child<QTableWidget>(window.get(), "ItemList");
    QCOMPARE(grid->rowCount(), 3);
    // The grid's second column shows the label without its tags.
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("E-Mail"));

    // The template is a copy: it does not follow the field, and can be saved again.
    window->ListField().at(0).Beschriftung = QStringLiteral("Changed");
    // The original's label changes, then it is saved again. The first template keeps
    // <b>E-Mail</b>, and a second template, Changed, is appended.
    window->selectRow(0);
    child<QAction>(window.get(), "mnuVorlage")->trigger();
    QCOMPARE(templates->count(), 2);
    QCOMPARE(templates->itemText(0), QStringLiteral("<b>E-Mail</b>"));
    QCOMPARE(templates->itemText(1), QStringLiteral("Changed"));
    QVERIFY(errorsShown().isEmpty());
}

void TestMainCommands::formMailerSelfTest_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened"); // else refused with a notice
    QTest::newRow("address") << "https://www.example.com/cgi-bin/formmail.php" << true;
    // Spaces, a semicolon, quotes, $( ) and & stay in the address that is opened, unchanged.
    QTest::newRow("shell characters stay text") << "https://example.com/a b;rm -rf ~ \"$(x)\"&y=1" << true;
    QTest::newRow("one letter") << "x" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)//" << false;
}

// The address comes from the project, which may come from anyone: only a web address is opened.
void TestMainCommands::formMailerSelfTest()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    Fixture fixture;
    auto window = fixture.shownWindow();
    child<QComboBox>(window.get(), "cboFormMailer")->setEditText(address);
    child<QToolButton>(window.get(), "SpeedButtonPrevFormmail")->click();
    // The checked address is the edit text with ?action=checkurl appended, even when it is
    // refused. The notice quotes that same string: the one-letter row gives x?action=checkurl, and
    // the empty row gives just ?action=checkurl.
    const QString checked = address + QStringLiteral("?action=checkurl");
    QCOMPARE(formMailerCheckAddress(address), checked);
    QCOMPARE(fixture.seams.opened, opened ? QStringList{checked} : QStringList());
    QCOMPARE(fixture.seams.messages,
             opened ? QStringList() : QStringList{QStringLiteral("Only web addresses that begin with http:// or https:// are opened:\n") + checked});
}

// At the caret, selection or not; the caret ends behind the placeholder.
void TestMainCommands::placeholderAtTheCaret()
{
    Fixture fixture;
    const QString path = fixture.project(QStringLiteral("contact.qxf"), QStringLiteral("Contact"), contactFields());
    auto window = fixture.shownWindow();
    window->OpenFile(path);
    auto *fields = child<QComboBox>(window.get(), "cboPlatzhalter");
    auto *memo = child<QPlainTextEdit>(window.get(), "memoMailtext");
    auto *insert = child<QPushButton>(window.get(), "btPlatzhalter");
    memo->clear();

    // No placeholder is chosen yet, so Insert leaves the text empty.
    QCOMPARE(fields->currentIndex(), -1);
    insert->click();
    QCOMPARE(memo->toPlainText(), QString());

    fields->setCurrentIndex(fields->findText(QStringLiteral("email")));
    insert->click();
    QCOMPARE(memo->toPlainText(), QStringLiteral("{#email#}"));
    // {#email#} is 9 characters, so the caret ends at 9, and at 18 after a second insert.
    QCOMPARE(memo->textCursor().position(), 9);
    insert->click();
    QCOMPARE(memo->toPlainText(), QStringLiteral("{#email#}{#email#}"));
    QCOMPARE(memo->textCursor().position(), 18);

    memo->setPlainText(QStringLiteral("Hello world\nBye"));
    QTextCursor cursor = memo->textCursor();
    // With the selection from 2 to 5 and the caret at 5, the placeholder goes in at 5 and the
    // selected llo stays. The caret ends at 5 + 9 = 14, with no selection.
    cursor.setPosition(2);
    cursor.setPosition(5, QTextCursor::KeepAnchor); // "llo" selected, caret behind it
    memo->setTextCursor(cursor);
    insert->click();
    QCOMPARE(memo->toPlainText(), QStringLiteral("Hello{#email#} world\nBye"));
    QCOMPARE(memo->textCursor().position(), 14);
    QVERIFY(!memo->textCursor().hasSelection());

    cursor = memo->textCursor();
    // Anchor at 20, caret at 15. The insert goes at the caret, before the w of world, and nothing
    // selected is removed. {#name#} is 8 characters, so the caret ends at 23.
    cursor.setPosition(20);
    cursor.setPosition(15, QTextCursor::KeepAnchor); // caret before the selection
    memo->setTextCursor(cursor);
    fields->setCurrentIndex(fields->findText(QStringLiteral("name")));
    insert->click();
    QCOMPARE(memo->toPlainText(), QStringLiteral("Hello{#email#} {#name#}world\nBye"));
    QCOMPARE(memo->textCursor().position(), 23);
    // The mail text of the project follows, with its CR LF line ends.
    QCOMPARE(window->Project().MainSettings.memoMailtext, QStringLiteral("Hello{#email#} {#name#}world\r\nBye"));
}

// The two hidden "..." buttons of the Design tab open the editor, which changes nothing.
void TestMainCommands::hiddenEditorButtonsKeepTheTexts()
{
    Fixture fixture;
    auto window = fixture.shownWindow();
    auto *intro = child<QPlainTextEdit>(window.get(), "memoEinleitung");
    auto *closing = child<QPlainTextEdit>(window.get(), "memoTextEnde");
    intro->setPlainText(QStringLiteral("<p>Welcome</p>"));
    closing->setPlainText(QStringLiteral("<p>Thanks</p>"));
    // Both buttons are hidden but still take a click from code. Each click must open exactly one
    // TfrmHtmlEdit, which actExitExecute closes at once.
    for (const char *name : {"btEditEinleitungText", "btEditTextFormEnde"}) {
        auto *button = child<QPushButton>(window.get(), name);
        QVERIFY(button->isHidden());
        bool missing = false;
        int editors = 0;
        // The handler is armed before the click, and the test requires missing to stay false
        // afterwards.
        velmora::test::onModal<TfrmHtmlEdit>(
            [&editors](TfrmHtmlEdit *editor) {
                ++editors;
                editor->actExitExecute();
            },
            &missing);
        button->click();
        QVERIFY(!missing);
        QCOMPARE(editors, 1);
    }
    QCOMPARE(intro->toPlainText(), QStringLiteral("<p>Welcome</p>"));
    QCOMPARE(closing->toPlainText(), QStringLiteral("<p>Thanks</p>"));
}

void TestMainCommands::thankYouPageAndHelp_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("helpPage");
    QTest::addColumn<QString>("onlineHelp");
    // Each row gives the local help file and the online help address that language expects.
    QTest::newRow("Deutsch") << "Deutsch" << "de_formmailer.htm" << "https://www.example.com/velmora/help/de_osx/";
    QTest::newRow("English") << "English" << "en_formmailer.htm" << "https://www.example.com/velmora/help/en_osx/";
    // Francais has no help file of its own and gets the English one, yet keeps its own online help
    // folder.
    QTest::newRow("Francais") << "Francais" << "en_formmailer.htm" << "https://www.example.com/velmora/help/fr_osx/";
}

void TestMainCommands::thankYouPageAndHelp()
{
    QFETCH(QString, language);
    QFETCH(QString, helpPage);
    QFETCH(QString, onlineHelp);
    Fixture fixture(language);
    // A language of the user's own making: the language file has a section for it.
    fixture.setLanguageText(QStringLiteral("Francais"), QStringLiteral("1"), QStringLiteral("Fichier"));
    auto window = fixture.shownWindow();

    // The thank-you page is the project's text: what is no web address is not opened.
    const QStringList refused{QString(), QStringLiteral("file:///etc/passwd"), QStringLiteral("smb://host/share/x.htm"),
                              QStringLiteral("javascript:alert(1)"), QStringLiteral("/usr/share/applications/x.desktop")};
    // The accepted address comes first, then the five refused ones: empty, file, smb, javascript
    // and a bare path. Each is set in edtDanke and previewed in turn.
    for (const QString &address : QStringList{QStringLiteral("https://example.com/thanks.html?a=1&b=2")} + refused) {
        child<QLineEdit>(window.get(), "edtDanke")->setText(address);
        child<QToolButton>(window.get(), "SpeedButtonPreviewThankYouPage")->click();
    }
    // The form-mailer help button opens the local help file in the application folder. The toolbar
    // Help button and the Help menu item each open the online help.
    child<QPushButton>(window.get(), "btHelpFormmail")->click();
    child<QToolButton>(window.get(), "ToolbarHelp")->click();
    child<QAction>(window.get(), "Hilfe2")->trigger();

    // The expected list holds only the accepted thank-you address: none of the refused ones was
    // opened.
    const QStringList expected{QStringLiteral("https://example.com/thanks.html?a=1&b=2"),
                               TQXPlatform::GetApplicationFolder(helpPage), onlineHelp, onlineHelp};
    QCOMPARE(fixture.seams.opened, expected);
    QCOMPARE(QFileInfo(fixture.seams.opened.at(1)).fileName(), helpPage);
    // In the language's own words; a language without a text for it gets the English ones.
    const QString refusal = ownMessage(QStringLiteral("txtWebAddressesOnly"), "Only web addresses that begin with http:// or https:// are opened:");
    // One message per refused address, in order, each the refusal text, a line break and the
    // address. For the empty address that is the text followed by an empty line.
    QCOMPARE(fixture.seams.messages.size(), refused.size());
    for (int i = 0; i < refused.size(); ++i)
        QCOMPARE(fixture.seams.messages.at(i), refusal + u'\n' + refused.at(i));
    QVERIFY(ModalSeam::shown().isEmpty());
}

void TestMainCommands::menuItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("action"); // the action it runs; empty when none
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");

    // Object name, tag, bound action, visibility and enabled state for each item. Copy PHP Code,
    // PHP Export, FTP profiles and Check for new version are present but hidden and disabled.
    QTest::newRow("New") << "Neu1" << 2 << "actNeu" << true << true;
    QTest::newRow("Open") << "ffnen1" << 3 << "actLoad" << true << true;
    QTest::newRow("Save") << "Speichern1" << 4 << "actSave" << true << true;
    QTest::newRow("Save as") << "Speichernunter1" << 5 << "actSaveAs" << true << true;
    QTest::newRow("Properties") << "Eigenschaften1" << 6 << "" << true << true;
    QTest::newRow("Extended Settings") << "ErweiterteFormulareinstellungen1" << 7 << "" << true << true;
    QTest::newRow("Exit") << "Programmverlassen1" << 8 << "actExit" << true << true;
    QTest::newRow("Copy HTML Code") << "Quelltextkopieren1" << 10 << "actCopyHtml" << true << true;
    QTest::newRow("Copy PHP Code") << "PHPCodekopieren1" << 11 << "actCopyPHP" << false << false;
    QTest::newRow("HTML Export") << "HTMLExport1" << 13 << "actHTML" << true << true;
    QTest::newRow("Preview") << "Vorschau1" << 26 << "actPreview" << true << true;
    QTest::newRow("PHP Export") << "PHPExport2" << 15 << "actPHP" << false << false;
    QTest::newRow("Manage Templates") << "Vorlagenverwalten1" << 17 << "actVorlagen" << true << true;
    QTest::newRow("FTP profiles") << "FTPProfileverwalten1" << 18 << "" << false << false;
    QTest::newRow("Manage Formmailer Addresses") << "mnuEditFormmailTemplates" << 19 << "" << true << true;
    // Program settings carries tag 269.
    QTest::newRow("Program settings") << "mnProgramSettings" << 269 << "" << true << true;
    QTest::newRow("Help") << "Hilfe2" << 22 << "actHelp" << true << true;
    QTest::newRow("Check for new version") << "mnuNewVersionCheck" << 23 << "" << false << false;
    QTest::newRow("Info") << "Info1" << 24 << "actInfo" << true << true;
    QTest::newRow("Field as template") << "mnuVorlage" << 49 << "" << true << true;
}

// Each item carries its tag, shows its action's caption and state, and runs it.
void TestMainCommands::menuItems()
{
    QFETCH(QString, item);
    QFETCH(int, tag);
    QFETCH(QString, action);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    Fixture fixture(QStringLiteral("English"), true);
    // The item's own key holds a text of its own: an item bound to an action must still show
    // the action's caption.
    const QString ownText = QStringLiteral("Menu item %1").arg(tag);
    fixture.setLanguageText(QStringLiteral("English"), QString::number(tag), ownText);
    auto window = fixture.shownWindow();
    // Let the language timer pass over the window once, however long a busy machine takes.
    QSignalSpy applied(child<velmora::LanguageTimer>(window.get(), "TimerLG"), &velmora::LanguageTimer::languageApplied);
    QVERIFY(applied.wait());

    // A missing item gives a null pointer, which the next check catches before it is used.
    auto *menuItem = child<QAction>(window.get(), qPrintable(item));
    QVERIFY(menuItem);
    QCOMPARE(tagOf(menuItem), tag);
    QCOMPARE(menuItem->isVisible(), visible);
    QCOMPARE(menuItem->isEnabled(), enabled);
    QVERIFY(!menuItem->text().isEmpty());
    // Items with no bound action stop after the tag, state and non-empty text checks.
    if (action.isEmpty())
        return;
    auto *bound = child<QAction>(window.get(), qPrintable(action));
    // The item's own access key aside.
    QCOMPARE(plainMenuText(menuItem->text()), velmora::languageText(QString::number(tagOf(bound))));
    QCOMPARE(plainMenuText(menuItem->text()), bound->text());
    QCOMPARE(menuItem->isEnabled(), bound->isEnabled());
    if (!enabled)
        return;
    // The spy on the bound action proves that triggering the menu item runs that action once.
    QSignalSpy ran(bound, &QAction::triggered);
    // The template manager and the about box it opens are closed again at once.
    bool missing = false;
    if (action == QLatin1String("actVorlagen") || action == QLatin1String("actInfo"))
        velmora::test::onModal<QDialog>([](QDialog *dialog) { dialog->reject(); }, &missing);
    menuItem->trigger();
    QCOMPARE(ran.size(), 1);
    QVERIFY(!missing);
}

void TestMainCommands::actions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QKeySequence>("shortcut");
#ifdef Q_OS_MACOS
    // In Qt on macOS META is the Control key and CTRL is Command, so control is the physical
    // Control key on every platform. Exit uses CTRL on all of them.
    const auto control = Qt::META;
#else
    const auto control = Qt::CTRL;
#endif
    QTest::newRow("actNeu") << "actNeu" << 2 << QKeySequence(control | Qt::Key_N);
    QTest::newRow("actSave") << "actSave" << 4 << QKeySequence(control | Qt::Key_S);
    QTest::newRow("actLoad") << "actLoad" << 3 << QKeySequence(control | Qt::Key_O);
    QTest::newRow("actHTML") << "actHTML" << 13 << QKeySequence(control | Qt::SHIFT | Qt::Key_E);
    QTest::newRow("actHelp") << "actHelp" << 22 << QKeySequence(Qt::Key_F1);
    QTest::newRow("actInfo") << "actInfo" << 24 << QKeySequence();
    QTest::newRow("actExit") << "actExit" << 8 << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("actPHP") << "actPHP" << 15 << QKeySequence();
    QTest::newRow("actVorlagen") << "actVorlagen" << 17 << QKeySequence();
    // actCopyHtml has tag 0 and is looked up like any other.
    QTest::newRow("actCopyHtml") << "actCopyHtml" << 0 << QKeySequence();
    QTest::newRow("actSaveAs") << "actSaveAs" << 5 << QKeySequence(control | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("actUpload") << "actUpload" << 25 << QKeySequence();
    QTest::newRow("actCopyPHP") << "actCopyPHP" << 11 << QKeySequence();
    QTest::newRow("actPreview") << "actPreview" << 26 << QKeySequence(Qt::Key_F12);
}

// The action list's captions come from the language file by each action's tag, 0 included.
void TestMainCommands::actions()
{
    QFETCH(QString, action);
    QFETCH(int, tag);
    QFETCH(QKeySequence, shortcut);
    for (const QString language : {"Deutsch", "English"}) {
        Fixture fixture(language);
        // window() instead of shownWindow(): these checks need no shown window. The fixture is
        // made afresh for each language.
        const auto made = fixture.window();
        TfrmMain &window = *made;
        auto *a = child<QAction>(&window, qPrintable(action));
        QCOMPARE(tagOf(a), tag);
        QCOMPARE(a->shortcut(), shortcut);
        // The caption is the language text stored under the tag number, in each of the two
        // languages.
        QCOMPARE(a->text(), languageText(QString::number(tag)));
        QVERIFY(!a->text().isEmpty());
    }
}

// Left to right, each button runs its action.
void TestMainCommands::toolbarButtons()
{
    Fixture fixture(QStringLiteral("English"), true);
    auto window = fixture.shownWindow();
    const QList<QPair<const char *, const char *>> expected = {
        {"ToolbarNew", "actNeu"},         {"ToolbarOpen", "actLoad"}, {"ToolbarSave", "actSave"},
        {"SpeedButtonPreview", "actPreview"}, {"ToolbarHelp", "actHelp"}, {"ToolbarHTMLExport", "actHTML"},
        {"ToolbarExit", "actExit"},
    };
    // Each button's left edge in window coordinates must be right of the previous one, so the list
    // order is the order on screen from left to right.
    int lastX = -1;
    for (const auto &[name, actionName] : expected) {
        auto *button = child<QToolButton>(window.get(), name);
        QVERIFY(button);
        QVERIFY(button->isVisible());
        QVERIFY2(button->mapTo(window.get(), QPoint()).x() > lastX, name);
        lastX = button->mapTo(window.get(), QPoint()).x();
        auto *action = child<QAction>(window.get(), actionName);
        QCOMPARE(button->text(), action->text());
        QVERIFY(button->isEnabled());
        QSignalSpy ran(action, &QAction::triggered);
        // Every button, Exit included, is clicked, and the spy counts one run of its action.
        button->click();
        QCOMPARE(ran.size(), 1);
    }
}

void TestMainCommands::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Deutsch") << "Deutsch";
    QTest::newRow("English") << "English";
}

// Pictures for a person to look at: run by hand with VELMORA_SCREENSHOTS set to a folder.
void TestMainCommands::screenshots()
{
    const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
    // Without the variable the test is skipped, so normal runs write no pictures.
    if (folder.isEmpty())
        QSKIP("VELMORA_SCREENSHOTS is not set");
    QFETCH(QString, language);
    Fixture fixture(language, true);
    auto window = fixture.shownWindow();
    // A fixed window size for pictures that can be compared between the two languages.
    window->resize(980, 700);
    // Opens the default project of the row's language from the VELMORA_RESOURCES folder, named
    // default_<language>.qxf.
    window->OpenFile(QStringLiteral(VELMORA_RESOURCES "/default_%1.qxf").arg(language));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The waits give the window time to paint before each grab.
    QTest::qWait(400);
    clickTab(window.get(), "tsHTML");
    QTest::qWait(100);
    QVERIFY(window->grab().save(QStringLiteral("%1/html-code-%2.png").arg(folder, language)));
    clickTab(window.get(), "TabSheet2");
    QTest::qWait(100);
    QVERIFY(window->grab().save(QStringLiteral("%1/mail-text-%2.png").arg(folder, language)));

    // The open menus, one by one.
    int index = 0;
    for (const char *name : {"Datei1", "Bearbeiten1", "Export1", "Einstellungen1", "Hilfe1"}) {
        auto *menu = child<QMenu>(window.get(), name);
        // Each menu pops up 90 pixels to the right of the one before, starting at 10,30 in the
        // window, and is hidden again after its picture.
        menu->popup(window->mapToGlobal(QPoint(10 + 90 * index, 30)));
        QTest::qWait(150);
        QVERIFY(menu->grab().save(QStringLiteral("%1/menu-%2-%3.png").arg(folder, language, QLatin1String(name))));
        menu->hide();
        ++index;
    }

    // The editor is made on the stack and shown without a modal loop, so it can be grabbed
    // directly.
    TfrmHtmlEdit editor(window.get());
    editor.show();
    QTest::qWait(150);
    QVERIFY(editor.grab().save(QStringLiteral("%1/htmledit-%2.png").arg(folder, language)));
    // tbLink and ToolButton8 each open a dialog. It is grabbed under its own object name and
    // rejected, and missing must stay false.
    for (const char *button : {"tbLink", "ToolButton8"}) {
        bool missing = false;
        velmora::test::onModal<QDialog>(
            [&](QDialog *dialog) {
                QTest::qWait(150);
                QVERIFY(dialog->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, dialog->objectName(), language)));
                dialog->reject();
            },
            &missing);
        child<QToolButton>(&editor, button)->click();
        QVERIFY(!missing);
    }
}

// Builds the test program's main for this class. The moc include supplies the Q_OBJECT code for a
// class declared in a .cpp file.
VELMORA_TEST_MAIN(TestMainCommands)
#include "tst_maincommands.moc"
