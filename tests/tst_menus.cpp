#include "GuiTestSupport.h"
#include "MainWindowSupport.h"
#include "TestMain.h"
#include "platform/CurrentLanguage.h"
#include "platform/ProgramSettings.h"
#include "widgets/FormHelper.h"
#include "widgets/Localisation.h"
#include "widgets/Mnemonics.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace velmora;
using velmora::test::child;
using velmora::test::Fixture;
using velmora::test::SeamRecorder;

namespace {

// The main window's menu bar, its menus and the grid's two pop-up menus.
const char *const kMenus[] = {"MainMenu1", "Datei1", "Bearbeiten1", "Export1", "Einstellungen1", "Hilfe1", "PopupFelder", "PopupNew"};
const char *const kBarMenus[] = {"Datei1", "Bearbeiten1", "Export1", "Einstellungen1", "Hilfe1"};

// The key that the access key of a menu text stands for.
QKeySequence accessKey(const QString &text)
{
    return QKeySequence::mnemonic(text);
}

std::unique_ptr<TfrmMain> activeWindow(Fixture &fixture)
{
    auto window = fixture.shownWindow();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the main window did not become active");
    // The first tick of the language timer gives the menus their captions.
    if (!QTest::qWaitFor([&] { return !child<QMenu>(window.get(), "Datei1")->title().isEmpty(); }))
        qWarning("the menus got no captions");
    return window;
}

void closeMenus(QWidget *window)
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    child<QMenuBar>(window, "MainMenu1")->setActiveAction(nullptr);
}

} // namespace

// The menus from the keyboard: every menu and item has an access key of its own in its menu and
// language, Alt+letter, Alt and F10 open the menus, and the usual keys run their commands.
class TestMenus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withMnemonics_data();
    void withMnemonics();
    void everyMenuItemHasItsOwnKey_data();
    void everyMenuItemHasItsOwnKey();
    void altLetterOpensTheMenu_data();
    void altLetterOpensTheMenu();
    void itemLetterRunsTheCommand();
    void altAndF10ReachTheMenuBar();
    void shortcuts_data();
    void shortcuts();
};

void TestMenus::withMnemonics_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("first letters") << QStringList{"New", "Open"} << QStringList{"&New", "&Open"};
    QTest::newRow("first letter of another word") << QStringList{"Save", "Save as"} << QStringList{"&Save", "Save &as"};
    QTest::newRow("any other letter") << QStringList{"Extended", "Exit"} << QStringList{"&Extended", "E&xit"};
    QTest::newRow("letter case counts as one") << QStringList{"edit", "Export"} << QStringList{"&edit", "E&xport"};
    QTest::newRow("plain letters before others") << QStringList{"Öffnen"} << QStringList{"Ö&ffnen"};
    QTest::newRow("other letters when no plain one is free") << QStringList{"ab", "Öb"} << QStringList{"&ab", "Ö&b"};
    // "a" has no other letter: "ab" gives up its "a" for "b", and "Öb" its "b" for "Ö".
    QTest::newRow("a letter given up") << QStringList{"ab", "Öb", "a"} << QStringList{"a&b", "&Öb", "&a"};
    QTest::newRow("words after a hyphen") << QStringList{"Check box", "Check-box list"} << QStringList{"&Check box", "Check-&box list"};
    QTest::newRow("ampersand stands for itself") << QStringList{"& more", "A & B"} << QStringList{"&& &more", "&A && B"};
    QTest::newRow("no letter free") << QStringList{"ab", "ba", "ab"} << QStringList{"&ab", "&ba", "ab"};
    QTest::newRow("empty caption") << QStringList{"", "x"} << QStringList{"", "&x"};
}

void TestMenus::withMnemonics()
{
    QFETCH(QStringList, captions);
    QFETCH(QStringList, texts);
    QCOMPARE(velmora::withMnemonics(captions), texts);
    for (qsizetype i = 0; i < texts.size(); ++i)
        QCOMPARE(plainMenuText(texts.at(i)), captions.at(i));
}

void TestMenus::everyMenuItemHasItsOwnKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Deutsch") << "Deutsch";
    QTest::newRow("English") << "English";
}

// Each item shows its language text with one access key, which no other item of its menu has;
// the language's texts themselves carry none, so the buttons that show them have none either.
void TestMenus::everyMenuItemHasItsOwnKey()
{
    QFETCH(QString, language);
    Fixture fixture(language);
    auto window = activeWindow(fixture);
    for (const char *name : kMenus) {
        auto *menu = child<QWidget>(window.get(), name);
        QVERIFY(menu);
        QSet<QKeySequence> keys;
        for (const QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const QString where = QStringLiteral("%1 / %2: \"%3\"").arg(QLatin1String(name), item->objectName(), item->text());
            QVERIFY2(!item->text().isEmpty(), qPrintable(where));
            QCOMPARE(plainMenuText(item->text()), languageText(QString::number(tagOf(item->menu() ? static_cast<QObject *>(item->menu()) : item))));
            const QKeySequence key = accessKey(item->text());
            QVERIFY2(!key.isEmpty(), qPrintable(where));
            QVERIFY2(QString(item->text()).remove(QStringLiteral("&&")).count(u'&') == 1, qPrintable(where));
            QVERIFY2(!keys.contains(key), qPrintable(where));
            keys.insert(key);
        }
    }
    for (const char *name : {"ToolbarNew", "ToolbarOpen", "ToolbarSave", "SpeedButtonPreview", "ToolbarHelp", "ToolbarHTMLExport", "ToolbarExit"})
        QVERIFY2(!child<QToolButton>(window.get(), name)->text().contains(u'&'), name);

    // A new language brings new captions and new access keys.
    const QString other = language == u"Deutsch" ? QStringLiteral("English") : QStringLiteral("Deutsch");
    Settings->SetLanguage(other);
    QTRY_COMPARE(plainMenuText(child<QMenu>(window.get(), "Datei1")->title()), languageText(QStringLiteral("1")));
    for (const char *name : kMenus) {
        for (const QAction *item : child<QWidget>(window.get(), name)->actions()) {
            if (!item->isSeparator())
                QVERIFY2(!accessKey(item->text()).isEmpty(), qPrintable(item->text()));
        }
    }
}

void TestMenus::altLetterOpensTheMenu_data()
{
    everyMenuItemHasItsOwnKey_data();
}

// Alt and the access key open the menu; Escape closes it again.
void TestMenus::altLetterOpensTheMenu()
{
    QFETCH(QString, language);
    Fixture fixture(language);
    auto window = activeWindow(fixture);
    auto *bar = child<QMenuBar>(window.get(), "MainMenu1");
    for (const char *name : kBarMenus) {
        auto *menu = child<QMenu>(window.get(), name);
        const QKeySequence key = accessKey(menu->title());
        QVERIFY2(!key.isEmpty(), name);
        QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key(key[0].key()), Qt::AltModifier);
        QTRY_VERIFY2(menu->isVisible(), name);
        QCOMPARE(bar->activeAction(), menu->menuAction());
        closeMenus(window.get());
        QTRY_VERIFY(!menu->isVisible());
    }
}

// In an open menu the item's letter runs it: Alt+E, C copies the page and says so in the status
// bar, with no box to close.
void TestMenus::itemLetterRunsTheCommand()
{
    Fixture fixture(QStringLiteral("English"), true);
    QGuiApplication::clipboard()->clear();
    auto window = activeWindow(fixture);
    auto *menu = child<QMenu>(window.get(), "Bearbeiten1");
    auto *item = child<QAction>(window.get(), "Quelltextkopieren1");
    const QKeySequence menuKey = accessKey(menu->title());
    const QKeySequence itemKey = accessKey(item->text());
    QVERIFY(!menuKey.isEmpty() && !itemKey.isEmpty());
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key(menuKey[0].key()), Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    QSignalSpy ran(item, &QAction::triggered);
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key(itemKey[0].key()));
    QTRY_COMPARE(ran.size(), 1);
    QVERIFY(!menu->isVisible());
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("<!DOCTYPE html>")));
    QCOMPARE(child<QStatusBar>(window.get(), "StatusBar1")->currentMessage(), languageText(QStringLiteral("txtMainFrmCopyToClipboard1")));
    QVERIFY(ModalSeam::shown().isEmpty());
}

// Alt alone chooses the menu bar, Down then opens the first menu; F10 opens it at once with its
// first item chosen.
void TestMenus::altAndF10ReachTheMenuBar()
{
    Fixture fixture;
    auto window = activeWindow(fixture);
    auto *bar = child<QMenuBar>(window.get(), "MainMenu1");
    auto *file = child<QMenu>(window.get(), "Datei1");

    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Alt, Qt::AltModifier);
    QTRY_COMPARE(bar->activeAction(), file->menuAction());
    QVERIFY(!file->isVisible());
    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Down);
    QTRY_VERIFY(file->isVisible());
    closeMenus(window.get());
    QTRY_VERIFY(!file->isVisible());

    QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_F10);
    QTRY_VERIFY(file->isVisible());
    QCOMPARE(bar->activeAction(), file->menuAction());
    QCOMPARE(file->activeAction(), child<QAction>(window.get(), "Neu1"));
    closeMenus(window.get());
}

void TestMenus::shortcuts_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("item");   // the menu item that shows the key
    QTest::addColumn<QString>("action"); // what it runs
#ifdef Q_OS_MACOS
    const auto control = Qt::META;
#else
    const auto control = Qt::CTRL;
#endif
    QTest::newRow("Save as") << QKeySequence(control | Qt::SHIFT | Qt::Key_S) << "Speichernunter1" << "actSaveAs";
    QTest::newRow("Export") << QKeySequence(control | Qt::SHIFT | Qt::Key_E) << "HTMLExport1" << "actHTML";
    QTest::newRow("Preview") << QKeySequence(Qt::Key_F12) << "Vorschau1" << "actPreview";
    QTest::newRow("Help") << QKeySequence(Qt::Key_F1) << "Hilfe2" << "actHelp";
    QTest::newRow("Save") << QKeySequence(control | Qt::Key_S) << "Speichern1" << "actSave";
    QTest::newRow("Open") << QKeySequence(control | Qt::Key_O) << "ffnen1" << "actLoad";
}

// Each key runs its command, also while the cursor is in a text field, and its menu item shows it.
void TestMenus::shortcuts()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, item);
    QFETCH(QString, action);
    Fixture fixture(QStringLiteral("English"), true);
    SeamRecorder seams;
    auto window = activeWindow(fixture);
    child<QTabWidget>(window.get(), "PageControl1")->setCurrentWidget(child<QWidget>(window.get(), "TabSheetSettings"));
    auto *title = child<QLineEdit>(window.get(), "edtTitel");
    title->setFocus();
    QTRY_VERIFY(title->hasFocus());
    const QString typed = title->text();

    QCOMPARE(child<QAction>(window.get(), qPrintable(item))->shortcut(), key);
    // The save question and the file dialogs are answered "Cancel".
    ModalSeam::setNextAnswer(ModalAnswer::Button3);
    ModalSeam::setNextFileName(QString());
    QSignalSpy ran(child<QAction>(window.get(), qPrintable(action)), &QAction::triggered);
    QTest::keySequence(static_cast<QWidget *>(nullptr), key);
    QTRY_COMPARE(ran.size(), 1);
    QCOMPARE(title->text(), typed);
}

VELMORA_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
