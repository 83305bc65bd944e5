/*
 * Tests how window captions follow the language file. Before each test, init gives it a fresh
 * Sandbox whose lang.ini is the small kLanguageFile, and SettingsScope picks the stored language.
 * Window builds one widget tree whose tags name text keys. The tests apply texts through
 * SetLanguage for one window or for all windows, and through LanguageTimer ticks. Further tests
 * cover Qt's own texts, the about box and splash window, and the program settings window. The last
 * ones switch to the real language file with useRealLanguageFile.
 */
#include "GuiTestSupport.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "platform/IniFile.h"
#include "platform/ProgramSettings.h"
#include "widgets/AboutBox.h"
#include "widgets/FormHelper.h"
#include "widgets/Localisation.h"
#include "widgets/Mnemonics.h"
#include "widgets/ModalSeam.h"
#include "widgets/ProgramSettingsWindow.h"
#include "widgets/SplashWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace velmora;
using velmora::test::Sandbox;
using velmora::test::SettingsScope;

namespace {
// A text of the program's own copy of the language file, which is the shipped one.
QString programsOwnText(const QString &language, const QString &key)
{
    // This reads the resource path itself, not the sandbox copy, so fallback expectations follow
    // the real shipped texts whatever kLanguageFile holds.
    return IniData::parse(velmora::test::readFile(QStringLiteral(VELMORA_RESOURCES "/lang.ini"))).value(language, key);
}

// Deutsch has a text for every tag Window uses, but English only has keys 0 (empty), 2, 6, 13 and
// cboCheckType2. English therefore tests the fallbacks: an empty text taken as it is, and captions
// with no text here taking the program's own. No section has keys 1, 57 or 9999.
const QByteArray kLanguageFile = QByteArrayLiteral("\xEF\xBB\xBF"
                                                   "[Deutsch]\n"
                                                   "0=HTML kopieren\n"
                                                   "2=Neu\n"
                                                   "5=Spalte B\n"
                                                   "6=Beschriftung\n"
                                                   "7=Merken\n"
                                                   "8=Knopf\n"
                                                   "9=Datei\n"
                                                   "10=Schliessen\n"
                                                   "11=Felder\n"
                                                   "12=Werkzeug\n"
                                                   "13=Spalte A\n"
                                                   "14=Hinweis\n"
                                                   "15=Gruppe\n"
                                                   "20=Fenster\n"
                                                   "cboCheckType0=Eingabe\n"
                                                   "cboCheckType1=E-Mail\n"
                                                   "cboCheckType2=Zahl\n"
                                                   "cboCheckType3=Mindestlaenge\n"
                                                   "[English]\n"
                                                   "0=\n"
                                                   "2=New\n"
                                                   "6=Caption\n"
                                                   "13=Column A\n"
                                                   "cboCheckType2=Number\n");

// A window with one tagged control of every kind, some that are never translated, and a frame.
struct Window
{
    QWidget window;
    QLabel *label = new QLabel(QStringLiteral("Label"));
    QLabel *untagged = new QLabel(QStringLiteral("Design"));
    QCheckBox *check = new QCheckBox(QStringLiteral("Check"));
    QPushButton *button = new QPushButton(QStringLiteral("Button"));
    // Tagged 8 like button, yet oneWindow expects it to keep "Radio".
    QRadioButton *radio = new QRadioButton(QStringLiteral("Radio"));
    // Tagged 6 like label, yet oneWindow expects the text to stay "Edit".
    QLineEdit *edit = new QLineEdit(QStringLiteral("Edit"));
    QToolButton *tool = new QToolButton;
    QTabWidget *tabs = new QTabWidget;
    QWidget *page = new QWidget;
    QTableWidget *grid = new QTableWidget(0, 3);
    QTableWidget *untaggedGrid = new QTableWidget(0, 2);
    QPlainTextEdit *memo = new QPlainTextEdit(QStringLiteral("line 1\nline 2"));
    QComboBox *checkType = new QComboBox;
    QComboBox *otherCombo = new QComboBox;
    QGroupBox *group = new QGroupBox(QStringLiteral("Group"));
    QMenuBar *menuBar = new QMenuBar;
    QMenu *menu = nullptr;
    QAction *menuItem = nullptr;
    QAction *actNeu = new QAction(QStringLiteral("New"), &window);
    // Carries no tag, yet oneWindow expects the key "0" text, the same text the grid's untagged
    // third column gets.
    QAction *actCopyHtml = new QAction(QStringLiteral("Copy HTML Code"), &window);
    QAction *actUnknown = new QAction(QStringLiteral("Unknown"), &window); // a key no language has
    // The actions added to this list are the ones oneWindow checks for translation.
    ActionList *actions = new ActionList(&window);
    // Marked as a frame in the constructor, so the tests can show that both the one-window and the
    // all-windows passes reach its label.
    QWidget *frame = new QWidget;
    QLabel *frameLabel = new QLabel(QStringLiteral("Frame label"), frame);

    Window()
    {
        window.setObjectName(QStringLiteral("frmTest"));
        window.setWindowTitle(QStringLiteral("Design title"));
        // Key 20 gives the window title, "Fenster" in Deutsch.
        window.setProperty(kTagProperty, 20);
        auto *layout = new QVBoxLayout(&window);
        layout->setMenuBar(menuBar);
        for (QWidget *widget : std::initializer_list<QWidget *>{label, untagged, check, button, radio, edit, tool, tabs,
                                                                grid, untaggedGrid, memo, checkType, otherCombo, group,
                                                                frame})
            layout->addWidget(widget);
        label->setProperty(kTagProperty, 6);
        check->setProperty(kTagProperty, 7);
        button->setProperty(kTagProperty, 8);
        radio->setProperty(kTagProperty, 8);
        edit->setProperty(kTagProperty, 6);
        tool->setText(QStringLiteral("Tool"));
        tool->setProperty(kTagProperty, 12);
        // The hint key gives the tooltip and the accessible name, while tag 12 still gives the
        // caption.
        tool->setProperty(kHintProperty, QStringLiteral("6"));
        tabs->addTab(page, QStringLiteral("Fields"));
        // The tab text comes from the page's tag, so tab 0 reads key 11.
        page->setProperty(kTagProperty, 11);
        grid->setHorizontalHeaderLabels({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        grid->setProperty(kTagProperty, 1);
        // Columns take tags in order: column 0 takes 13 ("Spalte A"), column 1 takes 5 ("Spalte
        // B"), and column 2 has none and falls back to key "0" ("HTML kopieren"). untaggedGrid has
        // the same column tags but no tag of its own, and keeps "x".
        grid->setProperty(kColumnTagsProperty, QStringLiteral("13,5"));
        untaggedGrid->setHorizontalHeaderLabels({QStringLiteral("x"), QStringLiteral("y")});
        untaggedGrid->setProperty(kColumnTagsProperty, QStringLiteral("13,5"));
        memo->setProperty(kTagProperty, 14);
        checkType->addItems({QStringLiteral("Input"), QStringLiteral("E-mail"), QStringLiteral("Number"),
                             QStringLiteral("Minimum length")});
        // Index 2 must survive the item texts being replaced; oneWindow checks it in both
        // languages.
        checkType->setCurrentIndex(2);
        // With this tag the items come from the cboCheckType keys, as oneWindow shows.
        checkType->setProperty(kTagProperty, 267);
        otherCombo->addItems({QStringLiteral("one"), QStringLiteral("two")});
        // Tagged 6, yet its items are expected to stay "one" and "two".
        otherCombo->setProperty(kTagProperty, 6);
        group->setProperty(kTagProperty, 15);
        menu = menuBar->addMenu(QStringLiteral("File"));
        menu->setProperty(kTagProperty, 9);
        menuItem = menu->addAction(QStringLiteral("Close"));
        menuItem->setProperty(kTagProperty, 10);
        menu->addAction(actNeu);
        menu->addAction(actCopyHtml);
        actNeu->setProperty(kTagProperty, 2);
        actions->setProperty(kTagProperty, 57);
        actions->addAction(actNeu);
        actions->addAction(actCopyHtml);
        // No section has key 9999, so this action shows the "Text-Error!" case.
        actUnknown->setProperty(kTagProperty, 9999);
        actions->addAction(actUnknown);
        markAsFrame(frame);
        frameLabel->setProperty(kTagProperty, 6);
    }
};
} // namespace

// Window captions from the language file: one window, all windows, the language timer, and the
// windows of this unit.
class TestLocalisation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void oneWindow();
    void missingSection();
    void allWindows();
    void textsSetOnlyWhenDifferent();
    void timer();
    void idleTicksLeaveTheWindowsAlone();
    void qtTexts_data();
    void qtTexts();
    void aboutAndSplash_data();
    void aboutAndSplash();
    void programSettingsOpens_data();
    void programSettingsOpens();
    void programSettingsChangesLanguage_data();
    void programSettingsChangesLanguage();
    void shippedTexts();

private:
    // Held through a pointer so that init and cleanup, which QtTest runs around every test
    // function, can build and destroy it.
    std::unique_ptr<Sandbox> m_sandbox;
};

void TestLocalisation::init()
{
    ModalSeam::reset();
    m_sandbox = std::make_unique<Sandbox>();
    // Each test starts from this small file; tests that need another file overwrite or remove it
    // afterwards.
    velmora::test::writeFile(m_sandbox->resource(QStringLiteral("lang.ini")), kLanguageFile);
}

void TestLocalisation::cleanup()
{
    m_sandbox.reset();
}

void TestLocalisation::oneWindow()
{
    SettingsScope settings(QStringLiteral("Deutsch"));
    Window w;
    // The argument limits the pass to this window and the controls inside it, frames included.
    SetLanguage(&w.window);

    QCOMPARE(w.window.windowTitle(), QStringLiteral("Fenster"));
    QCOMPARE(w.label->text(), QStringLiteral("Beschriftung"));
    QCOMPARE(w.untagged->text(), QStringLiteral("Design"));
    QCOMPARE(plainMenuText(w.check->text()), QStringLiteral("Merken"));
    QCOMPARE(plainMenuText(w.button->text()), QStringLiteral("Knopf"));
    QCOMPARE(plainMenuText(w.radio->text()), QStringLiteral("Radio"));
    QCOMPARE(w.edit->text(), QStringLiteral("Edit"));
    QCOMPARE(plainMenuText(w.tool->text()), QStringLiteral("Werkzeug"));
    // The hint key gives the tooltip and the accessible name, beside the caption.
    QCOMPARE(w.tool->toolTip(), QStringLiteral("Beschriftung"));
    QCOMPARE(w.tool->accessibleName(), QStringLiteral("Beschriftung"));
    QCOMPARE(w.tabs->tabText(0), QStringLiteral("Felder"));
    // A tagged grid: every column from its own tag, a column without one from key "0".
    QCOMPARE(w.grid->horizontalHeaderItem(0)->text(), QStringLiteral("Spalte A"));
    QCOMPARE(w.grid->horizontalHeaderItem(1)->text(), QStringLiteral("Spalte B"));
    QCOMPARE(w.grid->horizontalHeaderItem(2)->text(), QStringLiteral("HTML kopieren"));
    QCOMPARE(w.untaggedGrid->horizontalHeaderItem(0)->text(), QStringLiteral("x"));
    QCOMPARE(w.memo->toPlainText(), QStringLiteral("Hinweis"));
    // Replacing the item texts must keep the selection at index 2.
    QCOMPARE(w.checkType->currentIndex(), 2);
    QCOMPARE(w.checkType->currentText(), QStringLiteral("Zahl"));
    QCOMPARE(w.checkType->itemText(3), QStringLiteral("Mindestlaenge"));
    QCOMPARE(w.otherCombo->itemText(0), QStringLiteral("one"));
    QCOMPARE(w.group->title(), QStringLiteral("Gruppe"));
    QCOMPARE(w.menu->title(), QStringLiteral("Datei"));
    QCOMPARE(w.menuItem->text(), QStringLiteral("Schliessen"));
    QCOMPARE(w.actNeu->text(), QStringLiteral("Neu"));
    QCOMPARE(w.actCopyHtml->text(), QStringLiteral("HTML kopieren"));
    // The one-window form enters frames.
    QCOMPARE(w.frameLabel->text(), QStringLiteral("Beschriftung"));

    // English holds key "0" with an empty text: the action takes it as it is (only a key that no
    // text has reads "Text-Error!"); a caption the file has no text for takes the program's own.
    Settings->SetLanguage(QStringLiteral("English"));
    // The second pass over the same window shows that switching language replaces the texts set by
    // the first pass.
    SetLanguage(&w.window);
    QCOMPARE(w.actCopyHtml->text(), QString());
    QCOMPARE(w.actNeu->text(), QStringLiteral("New"));
    QCOMPARE(w.actUnknown->text(), QStringLiteral("Text-Error!"));
    QCOMPARE(w.tool->toolTip(), QStringLiteral("Caption"));
    QCOMPARE(w.tool->accessibleName(), QStringLiteral("Caption"));
    // English has no key 7, so the check box takes the program's own English text.
    QCOMPARE(w.check->text(), programsOwnText(QStringLiteral("English"), QStringLiteral("7")));
    QCOMPARE(w.checkType->currentIndex(), 2);
    QCOMPARE(w.checkType->currentText(), QStringLiteral("Number"));
    QCOMPARE(w.checkType->itemText(0), programsOwnText(QStringLiteral("English"), QStringLiteral("cboCheckType0")));
    // Still 4 items: the items are replaced, not added to.
    QCOMPARE(w.checkType->count(), 4);
}

// A stored language that has no texts gives the system's (English, as the tests pin it), not blank
// captions and "Text-Error!" everywhere.
void TestLocalisation::missingSection()
{
    // Builds a fresh window under the given stored language and returns twelve of its captions, so
    // two languages can be compared whole.
    const auto captions = [](const QString &language) {
        SettingsScope settings(language);
        Window w;
        SetLanguage(&w.window);
        return QStringList{w.label->text(),     w.check->text(),    w.button->text(),         w.tabs->tabText(0),
                           w.menu->title(),     w.menuItem->text(), w.group->title(),         w.window.windowTitle(),
                           w.actNeu->text(),    w.memo->toPlainText(), w.untagged->text(),     w.actUnknown->text()};
    };
    const QStringList english = captions(QStringLiteral("English"));
    // "Caption" is English key 6, which shows that English texts were actually applied and not
    // left at the design text.
    QCOMPARE(english.first(), QStringLiteral("Caption"));
    // Klingon has no section, so every caption must equal the English result, "Text-Error!" for
    // the unknown action included.
    QCOMPARE(captions(QStringLiteral("Klingon")), english);
}

void TestLocalisation::allWindows()
{
    SettingsScope settings(QStringLiteral("Deutsch"));
    Window w;
    // A dialog owned by the main window; its label must keep "Owned" after the all-windows pass.
    QWidget ownedDialog(&w.window, Qt::Dialog);
    auto *ownedLabel = new QLabel(QStringLiteral("Owned"), &ownedDialog);
    ownedLabel->setProperty(kTagProperty, 6);
    // Called without an argument, so the pass goes over all windows instead of one.
    SetLanguage();
    QCOMPARE(w.label->text(), QStringLiteral("Beschriftung"));
    QCOMPARE(w.actCopyHtml->text(), QStringLiteral("HTML kopieren"));
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Fenster"));
    // Frames follow the language like every other control; windows owned by another window are
    // not reached.
    QCOMPARE(w.frameLabel->text(), QStringLiteral("Beschriftung"));
    QCOMPARE(ownedLabel->text(), QStringLiteral("Owned"));

    // A control added after a pass is found by the next one.
    auto *later = new QLabel(QStringLiteral("Later"), &w.window);
    later->setProperty(kTagProperty, 15);
    SetLanguage();
    QCOMPARE(later->text(), QStringLiteral("Gruppe"));

    // A language change reaches the frame too.
    Settings->SetLanguage(QStringLiteral("English"));
    SetLanguage();
    // English key 6 reaches the frame's label.
    QCOMPARE(w.frameLabel->text(), QStringLiteral("Caption"));
}

void TestLocalisation::qtTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("lookIn");
    QTest::newRow("Deutsch") << "Deutsch" << QStringLiteral("&R\u00FCckg\u00E4ngig\tStrg+Z") << "Suchen in:";
    QTest::newRow("English") << "English" << "&Undo\tCtrl+Z" << "Look in:";
    // With no Qt texts for Klingon, the expected strings are the English ones.
    QTest::newRow("a language Qt has no texts for") << "Klingon" << "&Undo\tCtrl+Z" << "Look in:";
}

// Qt's own texts follow the program's language: the edit menu of a text control and the file
// dialog, in the language of each pass.
void TestLocalisation::qtTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, undo);
    QFETCH(QString, lookIn);
    SettingsScope settings(language);
    // The second pass runs after switching to the other language and back. Texts that stuck to the
    // first language would fail here.
    for (int pass = 0; pass < 2; ++pass) {
        SetLanguage();
        QLineEdit edit;
        // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr
        // deletes it.
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QCOMPARE(menu->actions().first()->text(), undo);
        QFileDialog dialog;
        // The non-native dialog builds Qt's own widgets, which is what makes the "lookInLabel"
        // child findable.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"))->text(), lookIn);
        // Back and forth: the texts switch with the language.
        Settings->SetLanguage(language == u"Deutsch" ? QStringLiteral("English") : QStringLiteral("Deutsch"));
        SetLanguage();
        Settings->SetLanguage(language);
    }
}

void TestLocalisation::textsSetOnlyWhenDifferent()
{
    SettingsScope settings(QStringLiteral("Deutsch"));
    Window w;
    SetLanguage();
    // A memo set again would lose its cursor and undo history every 150 ms.
    QSignalSpy memoChanged(w.memo, &QPlainTextEdit::textChanged);
    SetLanguage();
    // No signal means the same texts were not set again.
    QCOMPARE(memoChanged.size(), 0);
}

void TestLocalisation::timer()
{
    SettingsScope settings(QStringLiteral("Deutsch"));
    Window w;
    LanguageTimer timer;
    QCOMPARE(timer.interval(), 150);
    // The tests below wait on this signal, once per pass; wait() gives up after QSignalSpy's
    // default timeout.
    QSignalSpy applied(&timer, &LanguageTimer::languageApplied);
    timer.start();
    QVERIFY(applied.wait());
    QCOMPARE(w.label->text(), QStringLiteral("Beschriftung"));

    // A text set at run time gives way to the language's text; a new language reaches the window.
    w.label->setText(QStringLiteral("set by the program"));
    Settings->SetLanguage(QStringLiteral("English"));
    QVERIFY(applied.wait());
    QCOMPARE(w.label->text(), QStringLiteral("Caption"));
    // English key "0" is empty, and the action takes it as it is.
    QCOMPARE(w.actCopyHtml->text(), QString());
}

// A tick that finds the same language, the same language file and no window shown or changed
// has nothing to do; any of those changes shows within one tick.
void TestLocalisation::idleTicksLeaveTheWindowsAlone()
{
    SettingsScope settings(QStringLiteral("Deutsch"));
    Window w;
    LanguageTimer timer;
    QSignalSpy applied(&timer, &LanguageTimer::languageApplied);
    timer.start();
    QVERIFY(applied.wait());
    QCOMPARE(w.label->text(), QStringLiteral("Beschriftung"));

    // Nothing changed: the ticks leave a text set at run time where it is.
    w.label->setText(QStringLiteral("set by the program"));
    // Only ticks after the label was changed are counted; three of them leaving it alone show that
    // idle ticks do nothing.
    applied.clear();
    QTRY_VERIFY(applied.size() >= 3);
    QCOMPARE(w.label->text(), QStringLiteral("set by the program"));

    // A changed language file reaches the window at the next tick.
    QByteArray changed = kLanguageFile;
    // Only the Deutsch key 6 line changes, so the window can only pick up the new text by reading
    // the file again.
    changed.replace("6=Beschriftung\n", "6=Neue Beschriftung\n");
    velmora::test::writeFile(m_sandbox->resource(QStringLiteral("lang.ini")), changed);
    applied.clear();
    QVERIFY(applied.wait());
    QCOMPARE(w.label->text(), QStringLiteral("Neue Beschriftung"));

    // So does a window shown since the last pass.
    QWidget later;
    auto *laterLabel = new QLabel(QStringLiteral("Later"), &later);
    laterLabel->setProperty(kTagProperty, 15);
    // The test builds a new top-level widget and shows it, and the next tick must reach it even
    // though nothing else changed.
    later.show();
    applied.clear();
    QVERIFY(applied.wait());
    QCOMPARE(laterLabel->text(), QStringLiteral("Gruppe"));
}

void TestLocalisation::aboutAndSplash_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("ok");
    // The shipped texts of the about box are the same in both languages; these are not, so each
    // row shows that the box reads its own language's section.
    QTest::newRow("Deutsch") << "Deutsch" << "\u00DCber Velmora" << "Schlie\u00DFen";
    QTest::newRow("English") << "English" << "About Velmora" << "Close";
    QTest::newRow("no section: the system's") << "Klingon" << "About Velmora" << "Close";
}

void TestLocalisation::aboutAndSplash()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, ok);
    // A file with only keys 24 and 155, whose texts differ per section, so each row shows which
    // section the about box read. The Deutsch row expects this file's Deutsch texts.
    velmora::test::writeFile(m_sandbox->resource(QStringLiteral("lang.ini")),
                             "[Deutsch]\n24=\xC3\x9C" "ber Velmora\n155=Schlie\xC3\x9F" "en\n"
                             "[English]\n24=About Velmora\n155=Close\n");
    SettingsScope settings(language);
    TAboutBox about;
    QCOMPARE(about.objectName(), QStringLiteral("AboutBox"));
    QCOMPARE(about.windowTitle(), title);
    QCOMPARE(plainMenuText(about.findChild<QPushButton *>(QStringLiteral("OKButton"))->text()), ok);
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lbProductName"))->text(), QStringLiteral("Velmora"));
    // The about box and the splash window are each expected to show a fixed version text.
    QCOMPARE(about.findChild<QLabel *>(QStringLiteral("lbVersion"))->text(), QStringLiteral("3.0.1"));
    QVERIFY(!about.findChild<QLabel *>(QStringLiteral("Image1"))->pixmap().isNull());

    TfrmSplash splash;
    QCOMPARE(splash.versionText(), QStringLiteral("Version 3.0.0"));
    // Constructing the splash window does not show it.
    QVERIFY(!splash.isVisible());
}

void TestLocalisation::programSettingsOpens_data()
{
    QTest::addColumn<bool>("languageFile");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("selected");
    QTest::newRow("stored language selected") << true << "Deutsch" << QStringList{"Deutsch", "English"} << 0;
    // Stored "english" still selects index 1, "English".
    QTest::newRow("letter case ignored") << true << "english" << QStringList{"Deutsch", "English"} << 1;
    // A language without texts is not in use: the system's is (English, as the tests pin it).
    QTest::newRow("language not in the list") << true << "Klingon" << QStringList{"Deutsch", "English"} << 1;
    // With lang.ini removed, the list still holds both languages and the stored Deutsch stays
    // selected.
    QTest::newRow("no language file: the program's own") << false << "Deutsch" << QStringList{"Deutsch", "English"} << 0;
}

void TestLocalisation::programSettingsOpens()
{
    QFETCH(bool, languageFile);
    QFETCH(QString, stored);
    QFETCH(QStringList, items);
    QFETCH(int, selected);
    if (!languageFile)
        QFile::remove(m_sandbox->resource(QStringLiteral("lang.ini")));
    SettingsScope settings(stored);
    TfrmProgramSet window;
    window.show();
    auto *combo = window.findChild<QComboBox *>(QStringLiteral("CmbLanguage"));
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i)
        shown.append(combo->itemText(i));
    QCOMPARE(shown, items);
    QCOMPARE(combo->currentIndex(), selected);

    // OK without a choice stores nothing.
    window.findChild<QPushButton *>(QStringLiteral("btOK"))->click();
    // Clicking OK closes the window; applyResult then acts on the result the window recorded.
    window.applyResult(window.result());
    if (selected < 0)
        QCOMPARE(Settings->Language(), stored);
}

void TestLocalisation::programSettingsChangesLanguage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("okCaption");
    QTest::newRow("OK") << "btOK" << "English" << "OK";
    QTest::newRow("Cancel") << "btCancel" << "Deutsch" << "OK";
}

void TestLocalisation::programSettingsChangesLanguage()
{
    QFETCH(QString, button);
    QFETCH(QString, language);
    // The real file supplies the texts checked below, such as "Abbrechen" and
    // "Programmeinstellungen".
    m_sandbox->useRealLanguageFile();
    SettingsScope settings(QStringLiteral("Deutsch"));
    TAboutBox about;
    TfrmProgramSet window;
    // Before any choice the window reads Deutsch, the stored language.
    QCOMPARE(plainMenuText(window.findChild<QPushButton *>(QStringLiteral("btCancel"))->text()), QStringLiteral("Abbrechen"));

    // The user picks English and presses the button while the window runs modally.
    QTimer::singleShot(0, &window, [&window, button] {
        window.findChild<QComboBox *>(QStringLiteral("CmbLanguage"))->setCurrentText(QStringLiteral("English"));
        QTest::mouseClick(window.findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QTimer::singleShot(5000, &window, &QDialog::reject); // never hang the run
    // Returns once the window closes. Either the clicked button or the 5-second reject closes it.
    window.chooseLanguage();

    // OK stores English, while Cancel leaves the stored Deutsch in place.
    QCOMPARE(Settings->Language(), language);
    const bool english = language == u"English";
    // The window's own captions follow the stored language after it closes: English after OK,
    // Deutsch after Cancel.
    QCOMPARE(plainMenuText(window.findChild<QPushButton *>(QStringLiteral("btCancel"))->text()),
             english ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"));
    QCOMPARE(plainMenuText(window.findChild<QLabel *>(QStringLiteral("Label1"))->text()),
             english ? QStringLiteral("Language") : QStringLiteral("Sprache"));
    QCOMPARE(window.windowTitle(), english ? QStringLiteral("Program settings") : QStringLiteral("Programmeinstellungen"));
    // Both rows expect the about box, made before the change, to read "Info".
    QCOMPARE(about.windowTitle(), QStringLiteral("Info"));
}

void TestLocalisation::shippedTexts()
{
    // The check runs on the shipped texts, not the sandbox sample, for both windows under Deutsch.
    m_sandbox->useRealLanguageFile();
    SettingsScope settings(QStringLiteral("Deutsch"));
    TAboutBox about;
    velmora::test::verifyLanguageTexts(&about);
    TfrmProgramSet programSet;
    velmora::test::verifyLanguageTexts(&programSet);
}

VELMORA_TEST_MAIN(TestLocalisation)
#include "tst_localisation.moc"
