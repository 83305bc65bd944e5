/*
 * Drives the program's settings dialogs through Qt Test, one data-driven slot per behaviour, each
 * row starting from a fresh fixture made in init. A test asks the fixture for a shown main window,
 * opens a dialog through its menu action or button inside whileOpen, and works the dialog from the
 * callback that runs while it is modal. Message boxes are answered ahead of time through
 * ModalSeam, which also records the questions shown. After the dialog closes, the test compares
 * the project's settings, the template or form-mailer file on disk, and the fixture's record of
 * opened addresses and notices. Some dialogs are instead built directly and tested without opening
 * them from the main window.
 */
#include "GuiTestSupport.h"
#include "TestMain.h"
#include "dialogs/CheckBoxDialog.h"
#include "dialogs/CheckBoxListDialog.h"
#include "dialogs/ExtendedSettingsDialog.h"
#include "dialogs/FormMailerAddressDialog.h"
#include "dialogs/FormMailerListWindow.h"
#include "dialogs/LinkDialog.h"
#include "dialogs/PopUpLinkDialog.h"
#include "dialogs/ProjectPropertiesDialog.h"
#include "dialogs/TemplateManager.h"
#include "fields/SingleLineField.h"
#include "MainWindowSupport.h"
#include "platform/CurrentLanguage.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "project/FieldTemplates.h"
#include "project/FormMailerList.h"
#include "widgets/Localisation.h"
#include "widgets/Mnemonics.h"
#include "widgets/ModalSeam.h"
#include "widgets/ProgramSettingsWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

#include <functional>

using namespace velmora;
using velmora::test::child;
using velmora::test::Fixture;
using velmora::test::onModal;
using velmora::test::whileOpen;
using velmora::test::readFile;
using velmora::test::writeFile;

// Lets ModalAnswer serve as a QFETCH column type, both alone and inside QList, as the answer
// columns of the data functions below need.
Q_DECLARE_METATYPE(velmora::ModalAnswer)

namespace {

// The form-mailer address the tests expect the main window to fall back on and to write back into
// the list file when the list lacks it or cannot be read.
const QString kDefaultAddress = QStringLiteral("https://www.example.com/cgi-bin/formmail.php");

// Builds one fixed set of extended settings with fields that differ from what a new project has,
// so a dialog that drops or alters a field shows up in a whole-struct comparison. The comment
// holds "\r\n", and the tests expect the dialog to show it as "\n". The captcha error page is left
// null, so the captcha edit is expected empty.
TExtSettings someExtSettings()
{
    // The five ProjectSettings values are, in order, author, comment, title, company and address,
    // as the checks in projectSettings read them back: "Ann" appears in edtAuthor and "Survey" in
    // edtTitle.
    TExtSettings settings;
    settings.kopie_absender = true;
    settings.ip_informationen = false;
    settings.hide_empty_fields = true;
    settings.encoding = QStringLiteral("utf-8");
    settings.HTMLExportFileName = QStringLiteral("export.html");
    settings.ProjectSettings = {QStringLiteral("Ann"), QStringLiteral("one\r\ntwo"), QStringLiteral("Survey"),
                                QStringLiteral("Firm"), QStringLiteral("https://firm.example/")};
    settings.ErrorPages = {QStringLiteral("https://e.example/ip.html"), QStringLiteral("file.html"), QString()};
    settings.ErrorMessages.CaptchaError = QStringLiteral("Wrong code.");
    settings.CalendarDesign.cboFont = QStringLiteral("Arial");
    return settings;
}

// Replaces the template file with an empty root element, then appends one single-line field for
// each caption in the given order, named by the lower-cased caption. The file then lists its
// templates in the order of the captions. An empty list leaves a file with no templates.
void writeTemplates(const QStringList &captions)
{
    const QString path = templateFilePath();
    writeFile(path, "<vorlagen/>");
    for (const QString &caption : captions)
        appendTemplate(path, *velmora::test::field(std::make_unique<TEinzField>(), caption.toLower(), caption));
}

// Gathers a combo's item texts in index order, so a test can compare them in one go with the names
// read from a file.
QStringList comboItems(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items.append(combo->itemText(i));
    return items;
}

// The notice for a text that is no web address.
QString refusal(const QString &text)
{
    // The text must match word for word, because the tests compare the fixture's whole list of
    // notices with these strings, one per refused click, in click order.
    return QStringLiteral("Only web addresses that begin with http:// or https:// are opened:\n") + text;
}

// Gathers the texts of a list widget in row order; an empty list gives an empty QStringList.
QStringList listEntries(const QListWidget *list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->item(i)->text());
    return entries;
}

} // namespace

// Qt Test runs each private slot as a test. A slot with a _data partner runs once per row that
// partner adds, and init and cleanup run around every row, so no state carries from one row to the
// next.
class TestSettingsDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void commandsOpenTheirDialogs_data();
    void commandsOpenTheirDialogs();
    void projectSettings_data();
    void projectSettings();
    void projectAddressButton();
    void projectAddressButtonByKeyboard();
    void buttonOrder_data();
    void buttonOrder();
    void projectSettingsButtons_data();
    void projectSettingsButtons();
    void projectSettingsOkByKeyboard_data();
    void projectSettingsOkByKeyboard();
    void extendedSettings_data();
    void extendedSettings();
    void opensAtFirstControl_data();
    void opensAtFirstControl();
    void addressButtonsLookPressable();
    void emptyFieldsSayWhatTheyDo_data();
    void emptyFieldsSayWhatTheyDo();
    void extendedAddressButtons_data();
    void extendedAddressButtons();
    void deleteTemplates_data();
    void deleteTemplates();
    void templatesChangedByAnotherWindow_data();
    void templatesChangedByAnotherWindow();
    void formMailerListChangedByAnotherWindow();
    void formMailerList_data();
    void formMailerList();
    void formMailerListByKeyboard();
    void formMailerCancelKeepsListOpen();
    void formMailerOtherElementNames();
    void formMailerSaveFailureKeepsWindowOpen();
    void formMailerListUnreadable();
    void formMailerListBecameUnreadable_data();
    void formMailerListBecameUnreadable();
    void formMailerSelfTest();
    void dialogsTakeTheirLanguage_data();
    void dialogsTakeTheirLanguage();
    void iconButtonsSayWhatTheyDo_data();
    void iconButtonsSayWhatTheyDo();
    void captionsSayWhatHappens_data();
    void captionsSayWhatHappens();

private:
    // Made anew for every row by init. Tests that need a user language replace it with a Fixture
    // built for that language before they ask for a window.
    std::unique_ptr<Fixture> m_fixture;
    // The main window taken from the fixture. It stays empty in tests that build their dialogs
    // directly without opening one from the main window.
    std::unique_ptr<TfrmMain> m_window;
};

void TestSettingsDialogs::init()
{
    m_fixture = std::make_unique<Fixture>();
}

void TestSettingsDialogs::cleanup()
{
    // The window goes first, so it is torn down while the fixture that produced it still exists.
    m_window.reset();
    m_fixture.reset();
}

// Each row names the object to press on the main window, either a push button or an action, and
// the object name of the dialog that press must open.
void TestSettingsDialogs::commandsOpenTheirDialogs_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Properties") << "Eigenschaften1" << "frmProjectSettings";
    QTest::newRow("Extended Settings menu") << "ErweiterteFormulareinstellungen1" << "frmErwEinstellungen";
    QTest::newRow("Extended Settings button") << "btErwEinstellungen" << "frmErwEinstellungen";
    QTest::newRow("Manage Templates") << "Vorlagenverwalten1" << "frmVorlagen";
    QTest::newRow("Manage Formmailer Addresses") << "mnuEditFormmailTemplates" << "frmFormMailerTemplates";
}

void TestSettingsDialogs::commandsOpenTheirDialogs()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    m_window = m_fixture->shownWindow();
    QString opened;
    whileOpen<QDialog>(
        [&] {
            // A command that is no push button on the main window is looked up as an action. One
            // row can therefore reach the same dialog from a menu entry and from a toolbar button.
            if (auto *button = m_window->findChild<QPushButton *>(command)) {
                QVERIFY(button->isEnabled());
                button->click();
            } else {
                auto *action = child<QAction>(m_window.get(), qPrintable(command));
                QVERIFY(action->isEnabled());
                action->trigger();
            }
        },
        [&](QDialog *shown) {
            // The name is kept in a captured variable and compared after whileOpen returns, once
            // the dialog has closed.
            opened = shown->objectName();
            QVERIFY(shown->isModal());
            ModalSeam::setNextAnswer(ModalAnswer::Button2); // the list window's save question: No
            shown->close();
        });
    // Matching by object name checks that the command opened this particular dialog and not merely
    // some modal window.
    QCOMPARE(opened, dialog);
}

void TestSettingsDialogs::projectSettings_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// Works the Form Properties dialog both ways. It checks that the stored fields come up in their
// edits, with the comment's "\r\n" shown as "\n". It then edits every field and checks what
// reaches the project: on OK the edits, with each typed "\n" stored as "\r\n", and on Cancel the
// settings unchanged.
void TestSettingsDialogs::projectSettings()
{
    QFETCH(bool, accept);
    m_window = m_fixture->shownWindow();
    const TExtSettings before = someExtSettings();
    // Fields outside ProjectSettings are set as well, so the comparison at the end also shows that
    // the dialog leaves them alone.
    m_window->Project().ExtSettings = before;

    whileOpen<TfrmProjectSettings>([&] { child<QAction>(m_window.get(), "Eigenschaften1")->trigger(); },
                                   [&](TfrmProjectSettings *dialog) {
                                       auto *title = child<QLineEdit>(dialog, "edtTitle");
                                       auto *comment = child<QPlainTextEdit>(dialog, "edtComment");
                                       QCOMPARE(title->text(), QStringLiteral("Survey"));
                                       QCOMPARE(child<QLineEdit>(dialog, "edtAuthor")->text(), QStringLiteral("Ann"));
                                       QCOMPARE(child<QLineEdit>(dialog, "edtCompany")->text(), QStringLiteral("Firm"));
                                       QCOMPARE(child<QLineEdit>(dialog, "edtURL")->text(), QStringLiteral("https://firm.example/"));
                                       QCOMPARE(comment->toPlainText(), QStringLiteral("one\ntwo"));
                                       title->setText(QStringLiteral("Poll"));
                                       child<QLineEdit>(dialog, "edtAuthor")->setText(QString());
                                       child<QLineEdit>(dialog, "edtCompany")->setText(QStringLiteral("Co"));
                                       // A bare file name is accepted as the address; the dialog
                                       // stores it as typed and does not ask for a web address
                                       // here.
                                       child<QLineEdit>(dialog, "edtURL")->setText(QStringLiteral("thanks.html"));
                                       comment->setPlainText(QStringLiteral("a\nb\n"));
                                       child<QPushButton>(dialog, accept ? "btOK" : "btCancel")->click();
                                   });

    // Starting from the settings before means that on OK only the ProjectSettings part may differ,
    // and on Cancel nothing may. A trailing newline in the comment is kept: "a\nb\n" becomes
    // "a\r\nb\r\n".
    TExtSettings expected = before;
    if (accept)
        expected.ProjectSettings = {QString(), QStringLiteral("a\r\nb\r\n"), QStringLiteral("Poll"), QStringLiteral("Co"),
                                    QStringLiteral("thanks.html")};
    QCOMPARE(m_window->Project().ExtSettings, expected);
}

// Builds the dialog directly and presses its address button for three texts. The address with a
// space and a query is handed over exactly as typed. The plain text and the empty text each give a
// refusal notice instead, and the notices come in the order of the clicks.
void TestSettingsDialogs::projectAddressButton()
{
    m_window = m_fixture->shownWindow();
    TfrmProjectSettings dialog(m_window->Project().ExtSettings.ProjectSettings, m_window.get());
    auto *address = child<QLineEdit>(&dialog, "edtURL");
    QCOMPARE(address->text(), QString()); // a new project has none
    for (const QString &text : {QStringLiteral("https://firm.example/a b?c"), QStringLiteral("a b?c"), QString()}) {
        address->setText(text);
        child<QToolButton>(&dialog, "SpeedButtonPreviewThankYouPage")->click();
    }
    // The address is the project's: only a web address is opened.
    QCOMPARE(m_fixture->seams.opened, QStringList({QStringLiteral("https://firm.example/a b?c")}));
    QCOMPARE(m_fixture->seams.messages, QStringList({refusal(QStringLiteral("a b?c")), refusal(QString())}));
}

// Tab reaches the address button right after the address, and Return on it opens the address.
void TestSettingsDialogs::projectAddressButtonByKeyboard()
{
    m_window = m_fixture->shownWindow();
    // Set before the dialog opens, so the dialog loads this address into its edit.
    m_window->Project().ExtSettings.ProjectSettings.url = QStringLiteral("https://firm.example/");
    QStringList order;
    whileOpen<TfrmProjectSettings>([&] { child<QAction>(m_window.get(), "Eigenschaften1")->trigger(); },
                                   [&](TfrmProjectSettings *dialog) {
                                       child<QLineEdit>(dialog, "edtCompany")->setFocus();
                                       // From the company edit, three Tabs are expected to reach
                                       // the address edit, its button and then the comment, in
                                       // that order.
                                       for (int i = 0; i < 3; ++i) {
                                           QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
                                           order.append(dialog->focusWidget()->objectName());
                                       }
                                       // Shift+Tab goes back from the comment to the address
                                       // button. Return there opens the address, and the dialog is
                                       // expected to stay open, which is recorded as "open".
                                       QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
                                       QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                                       order.append(dialog->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
                                       // Escape then closes the dialog, so whileOpen can return.
                                       QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
                                   });
    QCOMPARE(order, QStringList({"edtURL", "SpeedButtonPreviewThankYouPage", "edtComment", "open"}));
    QCOMPARE(m_fixture->seams.opened, QStringList({QStringLiteral("https://firm.example/")}));
}

// Crosses seven dialogs with two desktops, giving fourteen rows named like "link, KDE".
void TestSettingsDialogs::buttonOrder_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("desktop");
    for (const char *dialog : {"project properties", "extended settings", "form-mailer address", "link", "pop-up link",
                               "program settings", "question"}) {
        for (const char *desktop : {"GNOME", "KDE"})
            QTest::addRow("%s, %s", dialog, desktop) << QString::fromLatin1(dialog) << QString::fromLatin1(desktop);
    }
}

// Every dialog puts its buttons in the desktop's order, the questions too; Tab reaches them in it.
void TestSettingsDialogs::buttonOrder()
{
    QFETCH(QString, dialog);
    QFETCH(QString, desktop);
    m_window = m_fixture->shownWindow();
    // The scope object lives until the function returns, so it covers each dialog and question
    // made below.
    velmora::test::DesktopScope scope(desktop);
    const bool gnome = desktop == u"GNOME";
    if (dialog == u"question") {
        // The third of the three buttons is answered, and MessageDialog is expected to return
        // mrCancel for it. The question row stops here, since it has no OK and Cancel buttons of a
        // window to tab through.
        ModalSeam::setNextAnswer(ModalAnswer::Button3);
        QCOMPARE(TQXMessageBox::MessageDialog(QStringLiteral("?"), mtConfirmation, {mbYes, mbNo, mbCancel}, 0), mrCancel);
        const QStringList added = ModalSeam::shown().last().buttons;
        QCOMPARE(ModalSeam::shown().last().shownButtons,
                 gnome ? QStringList({added.at(2), added.at(1), added.at(0)}) : added);
        return;
    }
    TProjectSettings properties;
    std::unique_ptr<QDialog> window;
    QString ok = QStringLiteral("btOK");
    if (dialog == u"project properties") {
        window = std::make_unique<TfrmProjectSettings>(properties, m_window.get());
    } else if (dialog == u"extended settings") {
        window = std::make_unique<TfrmErwEinstellungen>(m_window.get());
        // The extended settings dialog names its OK button Button1, unlike the other dialogs here.
        ok = QStringLiteral("Button1");
    } else if (dialog == u"form-mailer address") {
        window = std::make_unique<TfrmFormMailLinkEdit>(m_window.get());
    } else if (dialog == u"link") {
        window = std::make_unique<TfrmLinkEdit>(m_window.get());
    } else if (dialog == u"pop-up link") {
        window = std::make_unique<TfrmPopUpLink>(m_window.get());
    } else {
        window = std::make_unique<TfrmProgramSet>(m_window.get());
    }
    window->show();
    // The window is made active and waited for, so that key clicks and focus changes reach it.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // GNOME puts Cancel before OK and KDE puts OK first. shownOrder is expected to report the two
    // names in the order they appear on screen.
    const QStringList expected = gnome ? QStringList({"btCancel", ok}) : QStringList({ok, "btCancel"});
    QCOMPARE(velmora::test::shownOrder(window.get(), expected), expected);
    // Tab from the first button shown must land on the second, so the tab order follows the order
    // on screen.
    window->findChild<QWidget *>(expected.first())->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), expected.last());
    // Return on the focused Cancel cancels, also where OK is the default button.
    auto *cancel = window->findChild<QPushButton *>(QStringLiteral("btCancel"));
    // Return is sent to the focused Cancel. The dialog must close without emitting accepted, even
    // though OK may be its default button.
    cancel->setFocus(Qt::TabFocusReason);
    bool accepted = false;
    connect(window.get(), &QDialog::accepted, window.get(), [&accepted] { accepted = true; });
    QTest::keyClick(cancel, Qt::Key_Return);
    QVERIFY(!accepted);
    QVERIFY(!window->isVisible());
}

// The expected caption of Cancel in each language; OK is expected to read "OK" in both.
void TestSettingsDialogs::projectSettingsButtons_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("Deutsch") << "Deutsch" << "Abbrechen";
    QTest::newRow("English") << "English" << "Cancel";
}

// Form properties puts OK and Cancel in the platform's order, as a standard button box does, and
// Tab goes from the comment to the buttons as they are shown, then back to the title. Escape
// cancels it.
void TestSettingsDialogs::projectSettingsButtons()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    // The fixture takes the language when it is built, so the old one is dropped first and a new
    // one made for this row.
    m_fixture.reset();
    m_fixture = std::make_unique<Fixture>(language);
    m_window = m_fixture->shownWindow();
    m_window->Project().ExtSettings = someExtSettings();
    // The order the platform gives OK and Cancel.
    QDialogButtonBox standard(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    standard.show();
    const bool okFirst = standard.button(QDialogButtonBox::Ok)->x() < standard.button(QDialogButtonBox::Cancel)->x();
    QStringList order;
    whileOpen<TfrmProjectSettings>([&] { child<QAction>(m_window.get(), "Eigenschaften1")->trigger(); },
                                   [&](TfrmProjectSettings *dialog) {
                                       auto *ok = child<QPushButton>(dialog, "btOK");
                                       auto *cancelButton = child<QPushButton>(dialog, "btCancel");
                                       QCOMPARE(plainMenuText(ok->text()), QStringLiteral("OK"));
                                       QCOMPARE(plainMenuText(cancelButton->text()), cancel);
                                       QCOMPARE(ok->x() < cancelButton->x(), okFirst);
                                       QCOMPARE(ok->y(), cancelButton->y());
                                       auto *title = child<QLineEdit>(dialog, "edtTitle");
                                       // From the comment, three Tabs are expected to reach the
                                       // two buttons in their order on screen and then wrap round
                                       // to the title.
                                       child<QPlainTextEdit>(dialog, "edtComment")->setFocus();
                                       for (int i = 0; i < 3; ++i) {
                                           QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
                                           order.append(dialog->focusWidget()->objectName());
                                       }
                                       // The title is changed just before Escape, and the settings
                                       // compared after the dialog closes must still be the
                                       // original ones, so Escape discards the edit.
                                       title->setText(QStringLiteral("changed"));
                                       QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
                                   });
    QCOMPARE(order, okFirst ? QStringList({"btOK", "btCancel", "edtTitle"}) : QStringList({"btCancel", "btOK", "edtTitle"}));
    QCOMPARE(m_window->Project().ExtSettings, someExtSettings());
}

// Seven key cases in each of two languages, fourteen rows in all. Return and Enter in a
// single-line edit, and Ctrl+Return or Ctrl+Enter in any control, are expected to accept. Return
// in the comment and Return on Cancel are not.
void TestSettingsDialogs::projectSettingsOkByKeyboard_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("accepted");
    for (const char *language : {"English", "Deutsch"}) {
        // The row name shows the language, the keys in QKeySequence text form, and the control,
        // for example "English, Ctrl+Return in edtTitle".
        const auto add = [language](const char *control, const QKeySequence &keys, bool accepted) {
            QTest::addRow("%s, %s in %s", language, qPrintable(keys.toString()), control)
                << QString::fromLatin1(language) << QString::fromLatin1(control) << keys << accepted;
        };
        add("edtURL", QKeySequence(Qt::Key_Return), true);
        add("edtTitle", QKeySequence(Qt::Key_Enter), true);
        add("edtTitle", QKeySequence(Qt::CTRL | Qt::Key_Return), true);
        add("edtComment", QKeySequence(Qt::CTRL | Qt::Key_Return), true);
        add("edtComment", QKeySequence(Qt::CTRL | Qt::Key_Enter), true);
        // The comment has several lines: Return starts a new one.
        add("edtComment", QKeySequence(Qt::Key_Return), false);
        // Return on a focused button presses that button.
        add("btCancel", QKeySequence(Qt::Key_Return), false);
    }
}

// OK is the default button of Form properties: Return in an edit and Ctrl+Return anywhere accept
// what was typed.
void TestSettingsDialogs::projectSettingsOkByKeyboard()
{
    QFETCH(QString, language);
    QFETCH(QString, control);
    QFETCH(QKeySequence, keys);
    QFETCH(bool, accepted);
    m_fixture.reset();
    m_fixture = std::make_unique<Fixture>(language);
    m_window = m_fixture->shownWindow();
    m_window->Project().ExtSettings = someExtSettings();
    bool closed = false;
    whileOpen<TfrmProjectSettings>([&] { child<QAction>(m_window.get(), "Eigenschaften1")->trigger(); },
                                   [&](TfrmProjectSettings *dialog) {
                                       QVERIFY(child<QPushButton>(dialog, "btOK")->isDefault());
                                       // Ctrl+Return is a shortcut of the window, which must be the active one.
                                       QApplication::setActiveWindow(dialog);
                                       QVERIFY(QTest::qWaitForWindowActive(dialog));
                                       auto *url = child<QLineEdit>(dialog, "edtURL");
                                       url->setFocus();
                                       QTest::keyClick(url, Qt::Key_End);
                                       QTest::keyClicks(url, QStringLiteral("thanks"));
                                       auto *target = child<QWidget>(dialog, qPrintable(control));
                                       target->setFocus();
                                       // Only the first chord of the key sequence is sent, with
                                       // its modifiers; each row's sequence holds one chord.
                                       QTest::keyClick(target, Qt::Key(keys[0].key()), keys[0].keyboardModifiers());
                                       // When the key left the dialog open, Escape closes it so
                                       // whileOpen can return; the test still records that the key
                                       // alone did not close it.
                                       closed = !dialog->isVisible();
                                       if (!closed)
                                           QTest::keyClick(dialog, Qt::Key_Escape);
                                   });
    // The dialog closes on each accepting key and on Return at Cancel. Only the comment row, where
    // Return adds a line, leaves it open until Escape.
    QCOMPARE(closed, accepted || control == u"btCancel");
    TExtSettings expected = someExtSettings();
    if (accepted)
        expected.ProjectSettings.url += QStringLiteral("thanks");
    QCOMPARE(m_window->Project().ExtSettings, expected);
}

// Each row gives the stored encoding, whether the controls are edited, whether OK is pressed, and
// the text the encoding combo is expected to show on opening.
void TestSettingsDialogs::extendedSettings_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("shownEncoding");
    QTest::newRow("OK unchanged") << "utf-8" << false << true << "utf-8";
    QTest::newRow("OK edited") << "utf-8" << true << true << "utf-8";
    QTest::newRow("Cancel edited") << "iso-8859-1" << true << false << "iso-8859-1";
    // A spelling no item has: the combo shows no item, and the stored text stays until the user
    // picks one.
    QTest::newRow("OK capitals") << "UTF-8" << false << true << "";
    QTest::newRow("Cancel capitals") << "UTF-8" << false << false << "";
    QTest::newRow("OK capitals, an item picked") << "UTF-8" << true << true << "";
}

void TestSettingsDialogs::extendedSettings()
{
    QFETCH(QString, encoding);
    QFETCH(bool, edit);
    QFETCH(bool, accept);
    QFETCH(QString, shownEncoding);
    m_window = m_fixture->shownWindow();
    TExtSettings before = someExtSettings();
    before.encoding = encoding;
    m_window->Project().ExtSettings = before;

    whileOpen<TfrmErwEinstellungen>(
        [&] { child<QPushButton>(m_window.get(), "btErwEinstellungen")->click(); },
        [&](TfrmErwEinstellungen *dialog) {
            // The dialog opens on its first tab, and GroupBox3 is not visible there.
            QCOMPARE(child<QTabWidget>(dialog, "PageControl1")->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
            QVERIFY(!child<QWidget>(dialog, "GroupBox3")->isVisible());
            QCOMPARE(child<QCheckBox>(dialog, "chkMailFelder")->isChecked(), true);
            QCOMPARE(child<QCheckBox>(dialog, "chkIP")->isChecked(), false);
            QCOMPARE(child<QCheckBox>(dialog, "chkEmptyFields")->isChecked(), true);
            QCOMPARE(child<QComboBox>(dialog, "cboEncoding")->currentText(), shownEncoding);
            QCOMPARE(child<QLineEdit>(dialog, "edtIPSperre")->text(), before.ErrorPages.IPErrorPage);
            QCOMPARE(child<QLineEdit>(dialog, "edtDateiUpload")->text(), before.ErrorPages.FileErrorPage);
            // The captcha page stored by someExtSettings is null, so its edit starts empty.
            QCOMPARE(child<QLineEdit>(dialog, "edtCaptcha")->text(), QString());
            QCOMPARE(child<QLineEdit>(dialog, "edtMeldungCaptcha")->text(), before.ErrorMessages.CaptchaError);
            if (edit) {
                child<QCheckBox>(dialog, "chkMailFelder")->setChecked(false);
                child<QCheckBox>(dialog, "chkIP")->setChecked(true);
                child<QCheckBox>(dialog, "chkEmptyFields")->setChecked(false);
                // The expected results below require item 0 to hold "iso-8859-1" and item 1
                // "utf-8". With "utf-8" shown item 0 is picked and iso-8859-1 is expected. With
                // nothing shown, as for "UTF-8", item 1 is picked and utf-8 is expected.
                child<QComboBox>(dialog, "cboEncoding")->setCurrentIndex(shownEncoding == QLatin1String("utf-8") ? 0 : 1);
                child<QLineEdit>(dialog, "edtIPSperre")->setText(QString());
                // The file-upload page keeps its leading and trailing spaces, since " up.html " is
                // expected back unchanged.
                child<QLineEdit>(dialog, "edtDateiUpload")->setText(QStringLiteral(" up.html "));
                child<QLineEdit>(dialog, "edtCaptcha")->setText(QStringLiteral("captcha.html"));
            }
            child<QPushButton>(dialog, accept ? "Button1" : "btCancel")->click();
        });

    TExtSettings expected = before;
    if (accept) {
        // On OK without edits the stored encoding comes back as it was, even "UTF-8", which no
        // item shows; an edit stores the picked item's text. On Cancel the settings stay as
        // before.
        expected.encoding = edit ? (shownEncoding == QLatin1String("utf-8") ? QStringLiteral("iso-8859-1")
                                                                             : QStringLiteral("utf-8"))
                                 : encoding;
        if (edit) {
            expected.kopie_absender = false;
            expected.ip_informationen = true;
            expected.hide_empty_fields = false;
            // The three error pages are, in order, the IP block page, the file-upload page and the
            // captcha page, matching the edits filled above.
            expected.ErrorPages = {QString(), QStringLiteral(" up.html "), QStringLiteral("captcha.html")};
        }
    }
    QCOMPARE(m_window->Project().ExtSettings, expected);
}

// Each row names the command that opens a dialog, the control that must have the focus at first,
// and the controls Tab must reach next; an empty list skips the Tab check.
void TestSettingsDialogs::opensAtFirstControl_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("tabs"); // the controls Tab reaches next, in reading order
    for (const char *language : {"English", "Deutsch"}) {
        QTest::addRow("%s, Extended Settings", language)
            << language << "btErwEinstellungen" << "chkMailFelder" << QStringList{"chkIP", "chkEmptyFields", "cboEncoding"};
        // Made once at start and kept, as the program does.
        QTest::addRow("%s, Program settings", language) << language << "TfrmProgramSet" << "CmbLanguage" << QStringList{};
        QTest::addRow("%s, Properties", language)
            << language << "Eigenschaften1" << "edtTitle" << QStringList{"edtAuthor", "edtCompany", "edtURL"};
        QTest::addRow("%s, Manage Templates", language) << language << "Vorlagenverwalten1" << "listVorlagen" << QStringList{};
        QTest::addRow("%s, Formmailer Addresses", language) << language << "mnuEditFormmailTemplates" << "lstLinks" << QStringList{};
    }
}

// Every opening of a dialog starts at its first control with the focus drawn, whatever the last
// use left focused (the windows kept between openings too), and Tab goes on in reading order.
void TestSettingsDialogs::opensAtFirstControl()
{
    QFETCH(QString, language);
    QFETCH(QString, command);
    QFETCH(QString, first);
    QFETCH(QStringList, tabs);
    m_fixture.reset();
    m_fixture = std::make_unique<Fixture>(language);
    writeTemplates({"Name"});
    m_window = m_fixture->shownWindow();
    // Only the program-settings row makes this window. It lives across both openings below, so the
    // second opening reuses the same window, and chooseLanguage opens it.
    const auto programSettings = command == u"TfrmProgramSet" ? std::make_unique<TfrmProgramSet>() : nullptr;
    const auto open = [&] {
        if (programSettings)
            programSettings->chooseLanguage();
        else if (auto *button = m_window->findChild<QPushButton *>(command))
            button->click();
        else
            child<QAction>(m_window.get(), qPrintable(command))->trigger();
    };
    // Two openings: the first ends with the focus on another control and another tab page, so the
    // second checks that the dialog resets its focus and does not start where the last use left
    // it.
    for (int opening = 1; opening <= 2; ++opening) {
        QString focused;
        bool drawn = false;
        QStringList reached;
        whileOpen<QDialog>(open, [&](QDialog *dialog) {
            QTRY_VERIFY(dialog->isActiveWindow());
            focused = velmora::test::focusedControl();
            QStyleOption option;
            option.initFrom(QApplication::focusWidget());
            // A focus frame is drawn when the focused widget's style state has both HasFocus and
            // KeyboardFocusChange, the look of focus that arrived by keyboard.
            drawn = (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
            for (qsizetype i = 0; i < tabs.size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                reached.append(velmora::test::focusedControl());
            }
            // The last use ends on another control, on another tab page where there is one.
            if (auto *pages = dialog->findChild<QTabWidget *>())
                pages->setCurrentIndex(pages->count() - 1);
            // The last push button found among the children gets the focus, so the next opening
            // must move it back to the first control.
            const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
            if (!buttons.isEmpty())
                buttons.last()->setFocus(Qt::TabFocusReason);
            ModalSeam::setNextAnswer(ModalAnswer::Button2); // the list window's save question: No
            dialog->reject();
        });
        QCOMPARE(focused, first);
        QVERIFY2(drawn, qPrintable(QStringLiteral("opening %1").arg(opening)));
        QCOMPARE(reached, tabs);
    }
}

// The arrow buttons that open an address beside its edit look like buttons one can press, under
// every style: a picture in full colour, unlike its disabled look.
void TestSettingsDialogs::addressButtonsLookPressable()
{
    // Builds seven address buttons across the two dialogs, the list editor and the main window,
    // and checks each icon's look at 16 by 16 pixels.
    m_window = m_fixture->shownWindow();
    TProjectSettings properties = someExtSettings().ProjectSettings;
    TfrmProjectSettings projectSettings(properties, m_window.get());
    TfrmErwEinstellungen extended;
    TfrmFormMailerTemplates formMailers;
    TfrmFormMailLinkEdit linkEdit(&formMailers);
    const QList<QToolButton *> buttons = {child<QToolButton>(&projectSettings, "SpeedButtonPreviewThankYouPage"),
                                          child<QToolButton>(&extended, "buttonLaunchIP"),
                                          child<QToolButton>(&extended, "buttonLaunchFileUpload"),
                                          child<QToolButton>(&extended, "buttonLaunchCaptcha"),
                                          child<QToolButton>(&linkEdit, "buttonLaunchLink"),
                                          child<QToolButton>(m_window.get(), "SpeedButtonPreviewThankYouPage"),
                                          child<QToolButton>(m_window.get(), "SpeedButtonPrevFormmail")};
    for (QToolButton *button : buttons) {
        QVERIFY(button->isEnabled());
        // The normal and disabled pictures must differ, so the button does not look disabled while
        // it is enabled.
        const QImage normal = button->icon().pixmap(16, 16, QIcon::Normal).toImage();
        const QImage disabled = button->icon().pixmap(16, 16, QIcon::Disabled).toImage();
        QVERIFY2(normal != disabled, qPrintable(button->objectName()));
        int darkest = 255;
        int mostColour = 0;
        for (int y = 0; y < normal.height(); ++y) {
            for (int x = 0; x < normal.width(); ++x) {
                const QColor c = normal.pixelColor(x, y);
                // Nearly transparent pixels, those with alpha below 200, are skipped so the
                // background does not count.
                if (c.alpha() < 200)
                    continue;
                darkest = std::min(darkest, c.lightness());
                mostColour = std::max(mostColour, c.hslSaturation());
            }
        }
        // On the 0 to 255 scales, some opaque pixel must be darker than 128 and some must have
        // saturation above 100. A grey arrow has saturation near 0 and fails, and a pale one fails
        // on lightness.
        QVERIFY2(darkest < 128 && mostColour > 100,
                 qPrintable(QStringLiteral("%1: lightness %2, saturation %3").arg(button->objectName()).arg(darkest).arg(mostColour)));
    }
}

void TestSettingsDialogs::emptyFieldsSayWhatTheyDo_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    // The help page's own wording, which the test looks for in the table row that documents this
    // setting.
    QTest::addColumn<QString>("meaning"); // as the form-mailer help page words it
    QTest::addColumn<QString>("helpPage");
    QTest::newRow("Deutsch") << "Deutsch" << "Leere Formularfelder in der E-Mail weglassen"
                             << "leere Felder in der E-Mail weglassen" << "de_formmailer.htm";
    QTest::newRow("English") << "English" << "Leave empty form fields out of the mail"
                             << "leave empty fields out of the mail" << "en_formmailer.htm";
}

// The box behind "hide_empty_fields" says what ticking it does: the page then asks the form-mailer
// to leave empty fields out, as the help page tells.
void TestSettingsDialogs::emptyFieldsSayWhatTheyDo()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QFETCH(QString, meaning);
    QFETCH(QString, helpPage);
    m_fixture.reset();
    m_fixture = std::make_unique<Fixture>(language, true);
    m_window = m_fixture->shownWindow();
    // The box starts unticked, so ticking it below is a real change that must reach the generated
    // page.
    m_window->Project().ExtSettings.hide_empty_fields = false;

    whileOpen<TfrmErwEinstellungen>([&] { child<QPushButton>(m_window.get(), "btErwEinstellungen")->click(); },
                                    [&](TfrmErwEinstellungen *dialog) {
                                        auto *box = child<QCheckBox>(dialog, "chkEmptyFields");
                                        QCOMPARE(plainMenuText(box->text()), caption);
                                        box->setChecked(true);
                                        child<QPushButton>(dialog, "Button1")->click();
                                    });
    // After OK, the page the main window generates must carry the hidden hide-empty-fields setting
    // with the value written when the box is ticked.
    QVERIFY(m_window->GenerateHTML().contains(QStringLiteral("name=\"settings_hideemptyfields\" value=\"-1\"")));
    const QString help = QString::fromUtf8(readFile(QStringLiteral(VELMORA_RESOURCES "/") + helpPage));
    // The search looks only at the help table row that starts at the setting's code element and
    // runs up to the next "</tr>", so the wording must sit in the row for this setting.
    const qsizetype row = help.indexOf(QStringLiteral("<code>settings_hideemptyfields</code>"));
    QVERIFY(row >= 0);
    QVERIFY(help.mid(row, help.indexOf(QStringLiteral("</tr>"), row) - row).contains(meaning));
}

// Each row pairs an error-page edit on the extended dialog with the button beside it.
void TestSettingsDialogs::extendedAddressButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("edit");
    QTest::newRow("IP lock") << "buttonLaunchIP" << "edtIPSperre";
    QTest::newRow("file upload") << "buttonLaunchFileUpload" << "edtDateiUpload";
    QTest::newRow("captcha") << "buttonLaunchCaptcha" << "edtCaptcha";
}

void TestSettingsDialogs::extendedAddressButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, edit);
    m_window = m_fixture->shownWindow();
    TfrmErwEinstellungen dialog;
    // Four texts, one click each. The scheme is accepted in capitals and the address is handed
    // over as typed. The relative name, the empty text and the file address are each refused with
    // a notice, in click order.
    for (const QString &text : {QStringLiteral("HTTP://Example.com/x y.html"), QStringLiteral("x y.html"), QString(),
                                QStringLiteral("file:///home/x.desktop")}) {
        child<QLineEdit>(&dialog, qPrintable(edit))->setText(text);
        child<QToolButton>(&dialog, qPrintable(button))->click();
    }
    // The error pages are the project's: only web addresses are opened.
    QCOMPARE(m_fixture->seams.opened, QStringList({QStringLiteral("HTTP://Example.com/x y.html")}));
    QCOMPARE(m_fixture->seams.messages, QStringList({refusal(QStringLiteral("x y.html")), refusal(QString()),
                                                     refusal(QStringLiteral("file:///home/x.desktop"))}));

    // From the keyboard: Tab goes from the address to its button, Space opens the address.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *address = child<QLineEdit>(&dialog, qPrintable(edit));
    // TabSheet2 is made current before the edit takes the focus; the three edits are placed on
    // that page, and it must show for them to receive keys.
    child<QTabWidget>(&dialog, "PageControl1")->setCurrentWidget(child<QWidget>(&dialog, "TabSheet2"));
    address->setText(QStringLiteral("https://example.org/error.html"));
    address->setFocus();
    QTest::keyClick(address, Qt::Key_Tab);
    QCOMPARE(velmora::test::focusedControl(), button);
    // Space on the focused tool button must open what the edit holds; the last opened address is
    // compared.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(m_fixture->seams.opened.last(), QStringLiteral("https://example.org/error.html"));
}

void TestSettingsDialogs::deleteTemplates_data()
{
    // The existing column comments give the encoding of rows. "same place twice" deletes row 0
    // twice: A goes, then B moves up to row 0 and goes, leaving C. "saved after start" appends D
    // after the main window has started, and deleting row 0 then leaves B, C and D.
    QTest::addColumn<QList<int>>("rows"); // the row selected before each Delete; -2: row 0 current, not chosen
    QTest::addColumn<QList<ModalAnswer>>("answers");     // the answer to each question asked
    QTest::addColumn<bool>("savedLater");                // a template "D" saved after start-up
    QTest::addColumn<QStringList>("remaining");          // in the file and in the main window's combo
    QTest::addColumn<QStringList>("listed");

    const QStringList abc = {"A", "B", "C"};
    QTest::newRow("no selection") << QList<int>{-1} << QList<ModalAnswer>{} << false << abc << abc;
    QTest::newRow("current, not chosen") << QList<int>{-2} << QList<ModalAnswer>{} << false << abc << abc;
    QTest::newRow("Yes") << QList<int>{1} << QList<ModalAnswer>{ModalAnswer::Button1} << false << QStringList{"A", "C"}
                         << QStringList{"A", "C"};
    QTest::newRow("No") << QList<int>{1} << QList<ModalAnswer>{ModalAnswer::Button2} << false << abc << abc;
    QTest::newRow("Escape") << QList<int>{0} << QList<ModalAnswer>{ModalAnswer::Escape} << false << abc << abc;
    QTest::newRow("same place twice") << QList<int>{0, 0} << QList<ModalAnswer>{ModalAnswer::Button1, ModalAnswer::Button1}
                                      << false << QStringList{"C"} << QStringList{"C"};
    QTest::newRow("saved after start") << QList<int>{0} << QList<ModalAnswer>{ModalAnswer::Button1} << true
                                       << QStringList{"B", "C", "D"} << QStringList{"B", "C", "D"};
}

void TestSettingsDialogs::deleteTemplates()
{
    QFETCH(QList<int>, rows);
    QFETCH(QList<ModalAnswer>, answers);
    QFETCH(bool, savedLater);
    QFETCH(QStringList, remaining);
    QFETCH(QStringList, listed);
    writeTemplates({"A", "B", "C"});
    m_window = m_fixture->shownWindow();
    if (savedLater)
        appendTemplate(templateFilePath(), *velmora::test::field(std::make_unique<TEinzField>(), "d", "D"));
    // The bytes and the modification time are taken before the window opens, so a run that deletes
    // nothing can show that the file was not even rewritten.
    const QByteArray before = readFile(templateFilePath());
    const QDateTime modified = QFileInfo(templateFilePath()).lastModified();

    whileOpen<TfrmVorlagen>([&] { child<QAction>(m_window.get(), "actVorlagen")->trigger(); },
                            [&](TfrmVorlagen *dialog) {
                                auto *list = child<QListWidget>(dialog, "listVorlagen");
                                // The list is the file as it is when the window opens.
                                const QStringList shown = savedLater ? QStringList{"A", "B", "C", "D"}
                                                                     : QStringList{"A", "B", "C"};
                                QCOMPARE(listEntries(list), shown);
                                // All answers are set before any Delete is pressed and are used by
                                // the questions in turn. Rows without a chosen template set none
                                // and must ask nothing.
                                for (const ModalAnswer answer : answers)
                                    ModalSeam::setNextAnswer(answer);
                                for (const int row : rows) {
                                    if (row == -2)
                                        list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
                                    else
                                        list->setCurrentRow(row);
                                    child<QPushButton>(dialog, "btDel")->click();
                                }
                                QCOMPARE(listEntries(list), listed);
                                child<QPushButton>(dialog, "btClose")->click();
                            });

    // One question per answer set, all with the same wording, so a Delete without a chosen
    // template asks nothing.
    QCOMPARE(ModalSeam::shown().size(), answers.size());
    for (const ModalRecord &question : ModalSeam::shown())
        QCOMPARE(question.text, QStringLiteral("Do you really want to delete the selected template?"));
    QCOMPARE(readTemplateNames(templateFilePath()), remaining);
    // The main window's template combo must follow the file at once, holding the same names in the
    // same order.
    QCOMPARE(comboItems(child<QComboBox>(m_window.get(), "cboVorlagen")), remaining);
    // When the count equals the templates at start, nothing was deleted, and the file must be byte
    // for byte and timestamp for timestamp as it was.
    if (remaining.size() == 3 + int(savedLater)) {
        QCOMPARE(readFile(templateFilePath()), before);
        QCOMPARE(QFileInfo(templateFilePath()).lastModified(), modified);
    }
}

// The file starts as Name, E-Mail, Website and Text, and picked 2 is Website in this window's
// older view. Another instance removes row 0 (Name) or row 2 (Website) first. If Website still
// exists it is the one acted on. If it is gone nothing is done, the list reloads, and the notice
// names it.
void TestSettingsDialogs::templatesChangedByAnotherWindow_data()
{
    QTest::addColumn<QString>("action"); // "delete" in the template manager, "insert" on the main window
    QTest::addColumn<int>("otherDeletes"); // the template another instance deleted meanwhile
    QTest::addColumn<int>("picked");
    QTest::addColumn<QStringList>("after"); // the file's templates, and both lists, afterwards
    QTest::addColumn<QString>("inserted"); // the caption of the field added; null: none
    QTest::addColumn<QString>("told");
    const QString changed = QStringLiteral("The template file was changed meanwhile; the list now shows the templates as they are.");
    const QString gone = QStringLiteral("The template \"Website\" is no longer in the template file, which was changed meanwhile, "
                                        "so nothing was done with it. The list now shows the templates as they are.");
    QTest::newRow("delete after the other deleted") << "delete" << 0 << 2 << QStringList{"E-Mail", "Text"} << QString() << changed;
    QTest::newRow("delete what the other deleted") << "delete" << 2 << 2 << QStringList{"Name", "E-Mail", "Text"} << QString() << gone;
    QTest::newRow("insert after the other deleted") << "insert" << 0 << 2 << QStringList{"E-Mail", "Website", "Text"} << "Website"
                                                    << changed;
    QTest::newRow("insert what the other deleted") << "insert" << 2 << 2 << QStringList{"Name", "E-Mail", "Text"} << QString() << gone;
}

// Another instance of the program on the same data folder deletes a template while this one
// lists them: the user's pick is the template acted on, or nothing is; the list shows the file
// as it is then, and the user hears why it changed.
void TestSettingsDialogs::templatesChangedByAnotherWindow()
{
    QFETCH(QString, action);
    QFETCH(int, otherDeletes);
    QFETCH(int, picked);
    QFETCH(QStringList, after);
    QFETCH(QString, inserted);
    QFETCH(QString, told);
    writeTemplates({"Name", "E-Mail", "Website", "Text"});
    m_window = m_fixture->shownWindow();
    auto *combo = child<QComboBox>(m_window.get(), "cboVorlagen");
    // A second template object on the same file reads it afresh and removes one template by index,
    // writing to the file behind the main window's back.
    const auto otherInstance = [otherDeletes] {
        TFieldTemplates other(templateFilePath());
        other.reload();
        QVERIFY(other.remove(otherDeletes));
    };

    if (action == u"delete") {
        whileOpen<TfrmVorlagen>([&] { child<QAction>(m_window.get(), "actVorlagen")->trigger(); },
                                [&](TfrmVorlagen *dialog) {
                                    auto *list = child<QListWidget>(dialog, "listVorlagen");
                                    // The other instance deletes after this window has listed the
                                    // four templates, so this window's rows are out of date when
                                    // the user picks.
                                    otherInstance();
                                    list->setCurrentRow(picked);
                                    ModalSeam::setNextAnswer(ModalAnswer::Button1);
                                    child<QPushButton>(dialog, "btDel")->click();
                                    QCOMPARE(listEntries(list), after);
                                    // reject closes the manager once the list has been checked,
                                    // without pressing its Close button.
                                    dialog->reject();
                                });
    } else {
        // On the main window the combo still lists the four templates loaded at start, so index 2
        // still means Website when the insert button is pressed.
        otherInstance();
        combo->setCurrentIndex(picked);
        child<QPushButton>(m_window.get(), "SpeedButtonInsertTemplate")->click();
        // One field is expected on the form when the template still exists, and none when it is
        // gone.
        QCOMPARE(m_window->ListField().count(), inserted.isNull() ? 0 : 1);
        if (!inserted.isNull())
            QCOMPARE(m_window->ListField().at(0).Beschriftung, inserted);
    }
    QCOMPARE(readTemplateNames(templateFilePath()), after);
    QCOMPARE(comboItems(combo), after);
    // Exactly one notice is expected, either that the file changed or that the picked template is
    // gone.
    QCOMPARE(m_fixture->seams.messages, QStringList{told});
}

void TestSettingsDialogs::formMailerList_data()
{
    // Steps: "new:TEXT" and "new-cancel:TEXT" type TEXT into a New editor; "edit:ROW:TEXT" and
    // "edit-cancel:ROW:TEXT" edit the entry at ROW (-1: none selected); "delete:ROW".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<ModalAnswer>("answer");     // to the save question on Exit
    QTest::addColumn<QStringList>("editorShowed"); // what each editor held when it came up
    QTest::addColumn<QStringList>("saved");      // the file's addresses after the window closed
    QTest::addColumn<QStringList>("suggested");  // the main window's suggestions after it closed

    const QString a = QStringLiteral("https://a.example/mail.php");
    const QStringList start = {a, kDefaultAddress};
    // Closing without changes still asks the save question, since each row expects exactly one
    // save question.
    QTest::newRow("close unchanged, Yes") << QStringList() << ModalAnswer::Button1 << QStringList() << start << start;
    QTest::newRow("new twice, Yes") << QStringList{"new:x", "new:x"} << ModalAnswer::Button1
                                    << QStringList{"http://", "x"} << QStringList{a, kDefaultAddress, "x", "x"}
                                    << QStringList{a, kDefaultAddress, "x", "x"};
    QTest::newRow("new cancelled") << QStringList{"new-cancel:y"} << ModalAnswer::Button1 << QStringList{"http://"}
                                   << start << start;
    QTest::newRow("edit then new") << QStringList{"edit:0:b", "new:"} << ModalAnswer::Button1
                                   << QStringList{a, "http://"} << QStringList{"b", kDefaultAddress, ""}
                                   << QStringList{"b", kDefaultAddress, ""};
    QTest::newRow("edit cancelled") << QStringList{"edit-cancel:1:z"} << ModalAnswer::Button1
                                    << QStringList{kDefaultAddress} << start << start;
    QTest::newRow("edit and delete without selection") << QStringList{"edit:-1:q", "delete:-1"} << ModalAnswer::Button1
                                                       << QStringList() << start << start;
    QTest::newRow("changes, No") << QStringList{"delete:0", "new:n"} << ModalAnswer::Button2 << QStringList{"http://"}
                                 << start << start;
    // The main window puts its default back into the file at once and offers it from the next reload.
    QTest::newRow("delete all, Yes") << QStringList{"delete:1", "delete:0"} << ModalAnswer::Button1 << QStringList()
                                     << QStringList{kDefaultAddress} << QStringList();
}

void TestSettingsDialogs::formMailerList()
{
    QFETCH(QStringList, steps);
    QFETCH(ModalAnswer, answer);
    QFETCH(QStringList, editorShowed);
    QFETCH(QStringList, saved);
    QFETCH(QStringList, suggested);
    // The list file holds one address of its own followed by the default.
    writeFormMailers(formMailerFilePath(), {QStringLiteral("https://a.example/mail.php"), kDefaultAddress});
    m_window = m_fixture->shownWindow();
    // The project's own form-mailer address is set and shown, and after the list changes it must
    // still be the combo's text.
    m_window->Project().MainSettings.cboFormMailer = QStringLiteral("https://mine.example/f.php");
    m_window->showProject();
    QStringList showed;
    int deleteQuestions = 0;

    whileOpen<TfrmFormMailerTemplates>(
        [&] { child<QAction>(m_window.get(), "mnuEditFormmailTemplates")->trigger(); },
        [&](TfrmFormMailerTemplates *dialog) {
            auto *list = child<QListWidget>(dialog, "lstLinks");
            QCOMPARE(listEntries(list), QStringList({QStringLiteral("https://a.example/mail.php"), kDefaultAddress}));
            for (const QString &step : steps) {
                // Steps are split on colons and the last part is the text, so the texts in these
                // rows contain no colon.
                const QStringList parts = step.split(u':');
                const bool cancel = parts.first().endsWith(QLatin1String("-cancel"));
                const QString text = parts.last();
                auto answerEditor = [&](TfrmFormMailLinkEdit *editor) {
                    showed.append(editor->edtFormmailLink()->text());
                    editor->edtFormmailLink()->setText(text);
                    child<QPushButton>(editor, cancel ? "btCancel" : "btOK")->click();
                };
                if (parts.first().startsWith(QLatin1String("new"))) {
                    bool missing = false;
                    // The handler is registered before New is called, so it runs when the editor
                    // comes up. missing reports an editor that never came.
                    onModal<TfrmFormMailLinkEdit>(answerEditor, &missing);
                    dialog->actNewExecute();
                    QVERIFY(!missing);
                } else if (parts.first().startsWith(QLatin1String("edit"))) {
                    list->setCurrentRow(parts.at(1).toInt());
                    // An index of -1 leaves no current row. Edit must then bring no editor, so no
                    // handler is registered and nothing is recorded in showed.
                    if (list->currentRow() < 0) {
                        dialog->actEditExecute(); // nothing to edit: no editor comes
                        continue;
                    }
                    bool missing = false;
                    onModal<TfrmFormMailLinkEdit>(answerEditor, &missing);
                    dialog->actEditExecute();
                    QVERIFY(!missing);
                } else {
                    list->setCurrentRow(parts.at(1).toInt());
                    // Only a chosen entry is asked for, and deleted on Yes.
                    if (list->currentRow() >= 0) {
                        ++deleteQuestions;
                        ModalSeam::setNextAnswer(ModalAnswer::Button1);
                    }
                    child<QToolButton>(dialog, "ToolButton3")->click();
                }
            }
            ModalSeam::setNextAnswer(answer);
            // Close asks the save question, answered as the row says.
            child<QToolButton>(dialog, "ToolButton5")->click();
        });

    QCOMPARE(showed, editorShowed);
    // The questions are the counted delete questions plus the single save question, which is last
    // and offers three buttons.
    QCOMPARE(ModalSeam::shown().size(), deleteQuestions + 1);
    QCOMPARE(ModalSeam::shown().last().text, QStringLiteral("Do you want to save your changes?"));
    QCOMPARE(ModalSeam::shown().last().buttons.size(), 3);
    QCOMPARE(readFormMailers(formMailerFilePath()), saved);
    // The main window's suggestions follow the saved file; in the "delete all" row the file
    // regains the default, but the suggestions stay empty until the next reload.
    QCOMPARE(m_window->Project().MainSettings.cboFormMailerItems, suggested);
    QCOMPARE(child<QComboBox>(m_window.get(), "cboFormMailer")->currentText(), QStringLiteral("https://mine.example/f.php"));
}

// The list window from the keyboard: the list has the focus, Tab walks through the commands and
// back to the list (Shift+Tab the other way), Return edits the entry with the focus, Delete asks
// and deletes it, Space presses a command, and Escape closes with the save question.
void TestSettingsDialogs::formMailerListByKeyboard()
{
    // From the keyboard alone: editing the first entry, deleting the second with a No and then a
    // Yes, and adding one with New must leave the file holding b, c and then the default.
    const QString a = QStringLiteral("https://a.example/mail.php");
    writeFormMailers(formMailerFilePath(), {a, kDefaultAddress});
    m_window = m_fixture->shownWindow();
    QStringList tabbed;
    QStringList backTabbed;
    QStringList showed;
    QStringList during;
    // A guarded pointer to the list window, filled once it opens, so the key helper reaches the
    // window's own focus widget even while the editor closes.
    QPointer<QDialog> window;
    // The key goes where the window has its focus, also while another window is on the way out.
    const auto key = [&window](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->focusWidget(), k, modifiers);
    };
    // Registers a handler for the next address editor. The handler records what the editor showed,
    // types the text and presses Return in the edit, which must accept it. The helper returns true
    // if no editor came.
    const auto editWith = [&](const QString &text) {
        bool missing = false;
        onModal<TfrmFormMailLinkEdit>(
            [&showed, text](TfrmFormMailLinkEdit *editor) {
                showed.append(editor->edtFormmailLink()->text());
                editor->edtFormmailLink()->setText(text);
                QTest::keyClick(editor->edtFormmailLink(), Qt::Key_Return);
            },
            &missing);
        return missing;
    };
    whileOpen<TfrmFormMailerTemplates>(
        [&] { child<QAction>(m_window.get(), "mnuEditFormmailTemplates")->trigger(); },
        [&](TfrmFormMailerTemplates *dialog) {
            window = dialog;
            QApplication::setActiveWindow(dialog);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            auto *list = child<QListWidget>(dialog, "lstLinks");
            // The list must hold the focus as soon as the window opens.
            QCOMPARE(dialog->focusWidget(), list);
            // Five Tabs go through the four command buttons in order and back to the list; five
            // Shift+Tabs walk the same ring the other way.
            for (int i = 0; i < 5; ++i) {
                key(Qt::Key_Tab);
                tabbed.append(dialog->focusWidget()->objectName());
            }
            for (int i = 0; i < 5; ++i) {
                key(Qt::Key_Backtab, Qt::ShiftModifier);
                backTabbed.append(dialog->focusWidget()->objectName());
            }
            // The first entry has the focus without being chosen: Return edits it all the same.
            QVERIFY(!editWith(QStringLiteral("b")));
            // Return edits the focused first entry: it showed the first address and now reads "b",
            // so the list is "b" and the default.
            key(Qt::Key_Return);
            during.append(listEntries(list).join(u' '));
            // Delete on the second entry: No keeps it, Yes deletes it.
            key(Qt::Key_Down);
            ModalSeam::setNextAnswer(ModalAnswer::Button2);
            key(Qt::Key_Delete);
            during.append(listEntries(list).join(u' '));
            ModalSeam::setNextAnswer(ModalAnswer::Button1);
            key(Qt::Key_Delete);
            during.append(listEntries(list).join(u' '));
            // Tab to New, Space presses it.
            key(Qt::Key_Tab);
            QVERIFY(!editWith(QStringLiteral("c")));
            key(Qt::Key_Space);
            during.append(listEntries(list).join(u' '));
            ModalSeam::setNextAnswer(ModalAnswer::Button1);
            // Escape asks the save question, answered Yes, and the window must then be gone.
            key(Qt::Key_Escape);
            QVERIFY(!dialog->isVisible());
        });
    QCOMPARE(tabbed, QStringList({"ToolButton1", "ToolButton2", "ToolButton3", "ToolButton5", "lstLinks"}));
    QCOMPARE(backTabbed, QStringList({"ToolButton5", "ToolButton3", "ToolButton2", "ToolButton1", "lstLinks"}));
    QCOMPARE(showed, QStringList({a, QStringLiteral("http://")}));
    QCOMPARE(during, QStringList({"b " + kDefaultAddress, "b " + kDefaultAddress, "b", "b c"}));
    QStringList questions;
    for (const ModalRecord &record : ModalSeam::shown())
        questions.append(record.text);
    const QString deleteQuestion = QStringLiteral("Do you really want to delete the selected entry?");
    QCOMPARE(questions, QStringList({deleteQuestion, deleteQuestion, "Do you want to save your changes?"}));
    // The main window puts its default address back into the file.
    QCOMPARE(readFormMailers(formMailerFilePath()), QStringList({"b", "c", kDefaultAddress}));
}

void TestSettingsDialogs::formMailerCancelKeepsListOpen()
{
    m_window = m_fixture->shownWindow();
    // The file as the fixture made it is kept, since no save is made and it must stay byte for
    // byte the same.
    const QByteArray before = readFile(formMailerFilePath());
    int questions = 0;
    whileOpen<TfrmFormMailerTemplates>([&] { child<QAction>(m_window.get(), "mnuEditFormmailTemplates")->trigger(); },
                                       [&](TfrmFormMailerTemplates *dialog) {
                                           auto *list = dialog->findChild<QListWidget *>();
                                           // What the list makes current by itself is not chosen.
                                           list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
                                           child<QToolButton>(dialog, "ToolButton3")->click();
                                           child<QToolButton>(dialog, "ToolButton2")->click();
                                           QCOMPARE(list->count(), 1);
                                           list->setCurrentRow(0);
                                           ModalSeam::setNextAnswer(ModalAnswer::Button1);
                                           child<QToolButton>(dialog, "ToolButton3")->click();
                                           // After a real delete, the close is answered first with
                                           // the third button and then by closing the question
                                           // box; both times the window must stay open with its
                                           // empty list.
                                           for (const ModalAnswer answer : {ModalAnswer::Button3, ModalAnswer::CloseBox}) {
                                               ModalSeam::setNextAnswer(answer);
                                               dialog->close();
                                               QVERIFY(dialog->isVisible());
                                               QCOMPARE(dialog->findChild<QListWidget *>()->count(), 0);
                                           }
                                           questions = ModalSeam::shown().size();
                                           ModalSeam::setNextAnswer(ModalAnswer::Button2);
                                           dialog->reject();
                                       });
    // The delete question and the two save questions are counted before the final No, so the No's
    // question is not included.
    QCOMPARE(questions, 3); // the delete question and two save questions
    QCOMPARE(readFile(formMailerFilePath()), before);
}

// Another instance adds an address while this one's list is open, and this user deletes one: the
// other's address stays, and the user hears that the list was changed.
void TestSettingsDialogs::formMailerListChangedByAnotherWindow()
{
    const QString a = QStringLiteral("https://a.example/mail.php");
    writeFormMailers(formMailerFilePath(), {a, kDefaultAddress});
    m_window = m_fixture->shownWindow();
    whileOpen<TfrmFormMailerTemplates>([&] { child<QAction>(m_window.get(), "mnuEditFormmailTemplates")->trigger(); },
                                       [&](TfrmFormMailerTemplates *dialog) {
                                           auto *list = dialog->findChild<QListWidget *>();
                                           // The file gains "b" after the window has loaded its
                                           // two entries, as another instance would write it.
                                           writeFormMailers(formMailerFilePath(), {a, kDefaultAddress, QStringLiteral("b")});
                                           list->setCurrentRow(0);
                                           ModalSeam::setNextAnswer(ModalAnswer::Button1); // delete
                                           child<QToolButton>(dialog, "ToolButton3")->click();
                                           ModalSeam::setNextAnswer(ModalAnswer::Button1); // save
                                           dialog->close();
                                       });
    const QStringList saved = {kDefaultAddress, QStringLiteral("b")};
    // The save applies the user's delete of "a" to the file as it is now: the default and the
    // other's "b" remain, and the main window offers the same two.
    QCOMPARE(readFormMailers(formMailerFilePath()), saved);
    QCOMPARE(m_window->Project().MainSettings.cboFormMailerItems, saved);
    QCOMPARE(m_fixture->seams.messages,
             QStringList{"The list of form-mailer addresses was changed meanwhile; your changes were made to the list as it is now."});
}

// Whatever the elements are called, every child of "formmailers" is an address; saving names them "formmail".
void TestSettingsDialogs::formMailerOtherElementNames()
{
    // The root is "list" and the children are a formmail, a link, an empty formmail and an x. All
    // four count as addresses, the empty one as an empty entry.
    writeFile(formMailerFilePath(), "<list><formmailers><formmail>a</formmail><link>b</link><formmail/>"
                                    "<x>https://www.example.com/cgi-bin/formmail.php</x></formmailers></list>");
    m_window = m_fixture->shownWindow();
    whileOpen<TfrmFormMailerTemplates>([&] { child<QAction>(m_window.get(), "mnuEditFormmailTemplates")->trigger(); },
                                       [&](TfrmFormMailerTemplates *dialog) {
                                           QCOMPARE(listEntries(dialog->findChild<QListWidget *>()),
                                                    QStringList({"a", "b", "", kDefaultAddress}));
                                           ModalSeam::setNextAnswer(ModalAnswer::Button1);
                                           dialog->close();
                                       });
    // Saving writes an XML declaration, an "xml" root and two-space indentation, names every entry
    // "formmail" and writes the empty one as a self-closing element.
    QCOMPARE(readFile(formMailerFilePath()),
             QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xml>\n  <formmailers>\n    <formmail>a</formmail>\n"
                        "    <formmail>b</formmail>\n    <formmail/>\n"
                        "    <formmail>https://www.example.com/cgi-bin/formmail.php</formmail>\n  </formmailers>\n</xml>\n"));
}

// A list that cannot be written leaves the file alone, tells the user and keeps the window open.
void TestSettingsDialogs::formMailerSaveFailureKeepsWindowOpen()
{
    m_window = m_fixture->shownWindow();
    const QString path = formMailerFilePath();
    const QByteArray before = readFile(path);
    bool stayedOpen = false;
    whileOpen<TfrmFormMailerTemplates>([&] { child<QAction>(m_window.get(), "mnuEditFormmailTemplates")->trigger(); },
                                       [&](TfrmFormMailerTemplates *dialog) {
                                           // A control character cannot be saved in the file.
                                           bool missing = false;
                                           velmora::test::onModal<TfrmFormMailLinkEdit>(
                                               [](TfrmFormMailLinkEdit *editor) {
                                                   // The BEL control character may not appear in an XML
                                                   // 1.0 document, so this entry cannot be written.
                                                   editor->edtFormmailLink()->setText(QStringLiteral("a\u0007b"));
                                                   child<QPushButton>(editor, "btOK")->click();
                                               },
                                               &missing);
                                           dialog->actNewExecute();
                                           QVERIFY(!missing);
                                           // Two answers are set: Yes for the save question, then
                                           // OK for the error notice that follows. The window must
                                           // still be open after the failed save.
                                           ModalSeam::setNextAnswer(ModalAnswer::Button1); // save: Yes
                                           ModalSeam::setNextAnswer(ModalAnswer::Button1); // the error: OK
                                           dialog->close();
                                           stayedOpen = dialog->isVisible();
                                           // The second close is answered No, so the window closes
                                           // without saving and the file keeps its bytes.
                                           ModalSeam::setNextAnswer(ModalAnswer::Button2);
                                           dialog->close();
                                       });
    QVERIFY(stayedOpen);
    // Three boxes are shown: the save question, the error, which names the file formmailers.xml,
    // and the second save question.
    QCOMPARE(ModalSeam::shown().size(), 3);
    QCOMPARE(ModalSeam::shown().at(1).kind, ModalRecord::Question);
    QVERIFY(ModalSeam::shown().at(1).text.contains(QStringLiteral("formmailers.xml")));
    QCOMPARE(readFile(path), before);
}

// A list file that cannot be read (here a raw "&" in one address) is told of at start, naming
// the file and the line, and never written over: the list window shows no entries, offers no
// editing and closes without asking; new projects still post to the default address.
void TestSettingsDialogs::formMailerListUnreadable()
{
    const QString path = formMailerFilePath();
    const QByteArray damaged = "<xml><formmailers>\n<formmail>https://a.example/f.php?x=1&y=2</formmail>\n<formmail>"
                               + kDefaultAddress.toUtf8() + "</formmail>\n</formmailers></xml>\n";
    writeFile(path, damaged);
    m_window = m_fixture->shownWindow();
    // The notice names the file with native separators and gives the line and column where reading
    // stopped.
    const QString told = QStringLiteral("The list of form-mailer addresses cannot be read and is left as it is.\n%1: Line 2, column 40: "
                                        "Expected ';', but got '='.")
                             .arg(QDir::toNativeSeparators(path));
    QCOMPARE(m_fixture->seams.messages, QStringList{told});
    // With no list the main window offers the default alone and picks it for the project.
    QCOMPARE(m_window->Project().MainSettings.cboFormMailerItems, QStringList{kDefaultAddress});
    QCOMPARE(m_window->Project().MainSettings.cboFormMailer, kDefaultAddress);

    bool closedAtOnce = false;
    whileOpen<TfrmFormMailerTemplates>([&] { child<QAction>(m_window.get(), "mnuEditFormmailTemplates")->trigger(); },
                                       [&](TfrmFormMailerTemplates *dialog) {
                                           QCOMPARE(dialog->findChild<QListWidget *>()->count(), 0);
                                           // New, ToolButton2 and Delete are disabled and Close
                                           // stays enabled, so nothing can be changed in a list
                                           // that was not read.
                                           for (const char *button : {"ToolButton1", "ToolButton2", "ToolButton3"})
                                               QVERIFY(!child<QToolButton>(dialog, button)->isEnabled());
                                           QVERIFY(child<QToolButton>(dialog, "ToolButton5")->isEnabled());
                                           // The Yes is set only so that a save question, if one
                                           // came, would not wait for an answer; none is expected.
                                           ModalSeam::setNextAnswer(ModalAnswer::Button1); // would answer Yes
                                           dialog->close();
                                           closedAtOnce = !dialog->isVisible();
                                           if (!closedAtOnce)
                                               dialog->reject();
                                       });
    QVERIFY(closedAtOnce);
    QVERIFY(ModalSeam::shown().isEmpty()); // no question
    // The unreadable notice is given a second time, when the list window opens, and the file keeps
    // every damaged byte.
    QCOMPARE(m_fixture->seams.messages, (QStringList{told, told}));
    QCOMPARE(readFile(path), damaged);
}

void TestSettingsDialogs::formMailerListBecameUnreadable_data()
{
    QTest::addColumn<QByteArray>("becomes"); // null: the file is removed
    // 0xff is not a valid byte in UTF-8, so this file can no longer be read as text.
    QTest::newRow("an invalid byte") << QByteArray("<xml><formmailers><formmail>https://mine.example/\xff.php</formmail>"
                                                   "</formmailers></xml>");
    // A file of another kind that parses but has no formmailers list.
    QTest::newRow("a project file") << QByteArray("<xml><FileContent><edtTitel>Mine</edtTitel></FileContent></xml>");
    QTest::newRow("removed") << QByteArray();
}

// The list file is good when the window opens and is damaged or replaced by hand before the
// user saves: it is kept as it is now, the user is told why the changes were not saved, and the
// window stays open with the list as edited. Only a file that is gone is made anew.
void TestSettingsDialogs::formMailerListBecameUnreadable()
{
    // The list file holds "a" and the default when the window opens; after "a" is deleted the file
    // is changed on disk before the user saves.
    QFETCH(QByteArray, becomes);
    const QString path = formMailerFilePath();
    writeFormMailers(path, {QStringLiteral("a"), kDefaultAddress});
    m_window = m_fixture->shownWindow();
    bool stayedOpen = false;
    QStringList listed;
    whileOpen<TfrmFormMailerTemplates>([&] { child<QAction>(m_window.get(), "mnuEditFormmailTemplates")->trigger(); },
                                       [&](TfrmFormMailerTemplates *dialog) {
                                           auto *list = child<QListWidget>(dialog, "lstLinks");
                                           list->setCurrentRow(0);
                                           ModalSeam::setNextAnswer(ModalAnswer::Button1); // delete "a": Yes
                                           dialog->actDeleteExecute();
                                           if (becomes.isNull())
                                               QVERIFY(QFile::remove(path));
                                           else
                                               writeFile(path, becomes);
                                           // Yes to save, then OK for the notice. A damaged file
                                           // leaves the window open with the default alone listed,
                                           // and the second close answers No.
                                           ModalSeam::setNextAnswer(ModalAnswer::Button1); // save: Yes
                                           ModalSeam::setNextAnswer(ModalAnswer::Button1); // the message: OK
                                           dialog->close();
                                           stayedOpen = dialog->isVisible();
                                           listed = listEntries(list);
                                           ModalSeam::setNextAnswer(ModalAnswer::Button2); // save: No
                                           dialog->close();
                                           if (dialog->isVisible())
                                               dialog->reject();
                                       });
    QCOMPARE(listed, QStringList{kDefaultAddress});
    // A removed file is written anew with the edited list, and the window closes at once.
    if (becomes.isNull()) {
        QVERIFY(!stayedOpen);
        QCOMPARE(readFormMailers(path), QStringList{kDefaultAddress});
        return;
    }
    QVERIFY(stayedOpen);
    QCOMPARE(readFile(path), becomes);
    // Four boxes: the delete question, the save question, the notice at index 2 naming the file,
    // and the closing save question.
    QCOMPARE(ModalSeam::shown().size(), 4);
    const QString told = ModalSeam::shown().at(2).text;
    QVERIFY2(told.startsWith(QStringLiteral("Your changes to the list of form-mailer addresses were not saved: the list "
                                            "file can no longer be read, and it is left as it is.\n")
                             + QDir::toNativeSeparators(path)),
             qPrintable(told));
}

void TestSettingsDialogs::formMailerSelfTest()
{
    m_window = m_fixture->shownWindow();
    TfrmFormMailLinkEdit editor;
    auto *link = editor.edtFormmailLink();
    QCOMPARE(link->text(), QStringLiteral("http://"));
    for (const QString &text : {QStringLiteral("x"), QStringLiteral("https://a.example/f.php?id=1"), QString(),
                                QStringLiteral("smb://host/share/f.php")}) {
        link->setText(text);
        child<QToolButton>(&editor, "buttonLaunchLink")->click();
    }
    // Only a web address is opened; the rest is refused with a notice.
    QCOMPARE(m_fixture->seams.opened, QStringList({QStringLiteral("https://a.example/f.php?id=1?action=checkurl")}));
    QCOMPARE(m_fixture->seams.messages, QStringList({refusal(QStringLiteral("x?action=checkurl")), refusal(QStringLiteral("?action=checkurl")),
                                                     refusal(QStringLiteral("smb://host/share/f.php?action=checkurl"))}));

    // From the keyboard: Tab goes from the address to the test button, Space runs the test.
    editor.show();
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    link->setText(QStringLiteral("https://b.example/f.php"));
    // Tab from the address must reach the test button, and Space there runs the test on the new
    // address.
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Tab);
    QCOMPARE(velmora::test::focusedControl(), QStringLiteral("buttonLaunchLink"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(m_fixture->seams.opened.last(), QStringLiteral("https://b.example/f.php?action=checkurl"));
}

void TestSettingsDialogs::captionsSayWhatHappens_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("obscure");
    QTest::addColumn<QString>("encrypt");
    QTest::newRow("Deutsch") << "Deutsch" << "verschleiern" << "verschl\u00FCssel";
    QTest::newRow("English") << "English" << "Obscure" << "Encrypt";
}

// The addresses are only obscured, and the caption says so; the form-mailer list window bears
// the name of the command that opens it.
void TestSettingsDialogs::captionsSayWhatHappens()
{
    QFETCH(QString, language);
    QFETCH(QString, obscure);
    QFETCH(QString, encrypt);
    m_fixture.reset();
    m_fixture = std::make_unique<Fixture>(language);
    m_window = m_fixture->shownWindow();
    // The captions are compared without their mnemonic markers.
    const QString crypt = plainMenuText(child<QCheckBox>(m_window.get(), "cbCryptAddr")->text());
    // The crypt box's caption must say the addresses are obscured, and must not call it
    // encryption.
    QVERIFY2(crypt.contains(obscure) && !crypt.contains(encrypt), qPrintable(crypt));

    const QString command = plainMenuText(child<QAction>(m_window.get(), "mnuEditFormmailTemplates")->text());
    QString title;
    whileOpen<TfrmFormMailerTemplates>([&] { child<QAction>(m_window.get(), "mnuEditFormmailTemplates")->trigger(); },
                                       [&](TfrmFormMailerTemplates *list) {
                                           title = list->windowTitle();
                                           ModalSeam::setNextAnswer(ModalAnswer::Button2); // the save question: No
                                           list->close();
                                       });
    QVERIFY(!title.isEmpty());
    // The list window's title must appear within the command's text, so the menu and the window
    // use the same name.
    QVERIFY2(command.contains(title), qPrintable(command + QStringLiteral(" / ") + title));
}

void TestSettingsDialogs::dialogsTakeTheirLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Titles are in the order the dialogs are listed below: properties, extended settings,
    // templates, form-mailer list, address editor.
    QTest::addColumn<QStringList>("titles"); // properties, extended, templates, form-mailer list, editor
    QTest::newRow("Deutsch") << "Deutsch"
                             << QStringList{"Formulareigenschaften", "Erweiterte Formulareinstellungen", "Vorlagen verwalten",
                                            "Formmailer-Adressen", "Formmailer-Adresse bearbeiten"};
    QTest::newRow("English") << "English"
                             << QStringList{"Form Properties", "Extended Form Settings", "Manage Templates",
                                            "Formmailer Addresses", "Edit Formmailer Address"};
}

void TestSettingsDialogs::dialogsTakeTheirLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, titles);
    m_fixture.reset();
    m_fixture = std::make_unique<Fixture>(language);
    writeTemplates({"Name", "E-Mail"});
    m_window = m_fixture->shownWindow();

    // The dialogs are built directly in the row's language, not opened from the menu; the extended
    // one is loaded with the fixed settings.
    TProjectSettings properties = someExtSettings().ProjectSettings;
    TfrmProjectSettings projectSettings(properties, m_window.get());
    TfrmErwEinstellungen extended;
    extended.loadFrom(someExtSettings());
    TfrmVorlagen templates;
    TfrmFormMailerTemplates formMailers;
    TfrmFormMailLinkEdit linkEdit(&formMailers);
    const QList<QDialog *> dialogs = {&projectSettings, &extended, &templates, &formMailers, &linkEdit};
    for (int i = 0; i < dialogs.size(); ++i) {
        QCOMPARE(dialogs.at(i)->windowTitle(), titles.at(i));
        velmora::test::verifyLanguageTexts(dialogs.at(i));
    }
    // The list's commands speak the language too.
    const QList<QPair<const char *, const char *>> commands = {
        {"ToolButton1", "2"}, {"ToolButton2", "9"}, {"ToolButton3", "35"}, {"ToolButton5", "138"}};
    // Each list command's text, without mnemonic markers, must equal the language text for its
    // key.
    for (const auto &[button, key] : commands)
        QCOMPARE(plainMenuText(child<QToolButton>(&formMailers, button)->text()), velmora::languageText(QLatin1String(key)));
    // Close is also checked against a fixed word, so the text for its key is the one a reader sees
    // on that button.
    QCOMPARE(plainMenuText(child<QToolButton>(&formMailers, "ToolButton5")->text()),
             language == u"Deutsch" ? QStringLiteral("Schlie\u00DFen") : QStringLiteral("Close"));
    // The template manager is wide enough for its title as a window system shows it, with the
    // program's name, beside the icon and buttons of a title bar.
    templates.show();
    QFont bold = templates.font();
    bold.setBold(true);
    // The window must fit its bold title with " — Velmora" plus six title-bar heights for the icon
    // and buttons. With a 20-pixel title bar, the window must be 120 pixels wider than the text.
    const int titleBar = templates.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &templates);
    QVERIFY2(templates.width() >= QFontMetrics(bold).horizontalAdvance(titles.at(2) + QStringLiteral(" \u2014 Velmora"))
                                      + 6 * titleBar,
             qPrintable(QString::number(templates.width())));
    templates.hide();

    // Screenshots are taken only when this environment variable names a folder; otherwise the test
    // ends here.
    const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    for (QDialog *dialog : dialogs) {
        dialog->show();
        QTest::qWait(150);
        QVERIFY(dialog->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, dialog->objectName(), language)));
        // The extended dialog is also taken on its second page, the error pages, after a short
        // wait for the page to paint.
        if (dialog == &extended) {
            child<QTabWidget>(dialog, "PageControl1")->setCurrentIndex(1);
            QTest::qWait(100);
            QVERIFY(dialog->grab().save(QStringLiteral("%1/%2-errors-%3.png").arg(folder, dialog->objectName(), language)));
        }
        // The list window gets a No queued for its save question before it is hidden.
        if (dialog == &formMailers)
            ModalSeam::setNextAnswer(ModalAnswer::Button2);
        dialog->hide();
    }
}

void TestSettingsDialogs::iconButtonsSayWhatTheyDo_data()
{
    QTest::addColumn<QString>("language");
    // Pairs of a button name and its expected hint. The properties dialog's button is keyed with
    // the dialog's name in front, since the main window has a button of the same name.
    QTest::addColumn<QStringList>("hints"); // button, hint, button, hint, ...
    QTest::newRow("Deutsch") << "Deutsch"
                             << QStringList{"SpeedButtonUp", "Markiertes Feld nach oben verschieben",
                                            "SpeedButtonDown", "Markiertes Feld nach unten verschieben",
                                            "SpeedButtonPreviewThankYouPage", "Danke-Seite im Browser \u00F6ffnen",
                                            "SpeedButtonPrevFormmail", "Formmailer-Adresse im Browser testen",
                                            "buttonLaunchIP", "Fehlerseite im Browser \u00F6ffnen",
                                            "buttonLaunchFileUpload", "Fehlerseite im Browser \u00F6ffnen",
                                            "buttonLaunchCaptcha", "Fehlerseite im Browser \u00F6ffnen",
                                            "buttonLaunchLink", "Formmailer-Adresse im Browser testen",
                                            "frmProjectSettings/SpeedButtonPreviewThankYouPage", "Adresse im Browser \u00F6ffnen",
                                            "sbUp", "Markiertes Kontrollk\u00E4stchen nach oben verschieben",
                                            "sbDown", "Markiertes Kontrollk\u00E4stchen nach unten verschieben",
                                            "ComboBox", "Farbe w\u00E4hlen"};
    QTest::newRow("English") << "English"
                             << QStringList{"SpeedButtonUp", "Move the selected field up",
                                            "SpeedButtonDown", "Move the selected field down",
                                            "SpeedButtonPreviewThankYouPage", "Open the thank-you page in the browser",
                                            "SpeedButtonPrevFormmail", "Test the form-mailer address in the browser",
                                            "buttonLaunchIP", "Open the error page in the browser",
                                            "buttonLaunchFileUpload", "Open the error page in the browser",
                                            "buttonLaunchCaptcha", "Open the error page in the browser",
                                            "buttonLaunchLink", "Test the form-mailer address in the browser",
                                            "frmProjectSettings/SpeedButtonPreviewThankYouPage", "Open the address in the browser",
                                            "sbUp", "Move the selected check box up",
                                            "sbDown", "Move the selected check box down",
                                            "ComboBox", "Choose a colour"};
}

// A button that shows no words (an arrow, an icon, a colour) has a tooltip and an accessible name
// in the user's language.
void TestSettingsDialogs::iconButtonsSayWhatTheyDo()
{
    QFETCH(QString, language);
    QFETCH(QStringList, hints);
    m_fixture.reset();
    m_fixture = std::make_unique<Fixture>(language);
    m_window = m_fixture->shownWindow();
    TProjectSettings properties;
    TfrmProjectSettings projectSettings(properties, m_window.get());
    TfrmErwEinstellungen extended;
    TfrmFormMailLinkEdit linkEdit;
    TfrmCheckBox itemDialog;
    TfrmCheckBoxList checkBoxList(&itemDialog);
    QMap<QString, QString> expected;
    // Pairs are read two at a time; with an odd count the last name is ignored.
    for (qsizetype i = 0; i + 1 < hints.size(); i += 2)
        expected.insert(hints.at(i), hints.at(i + 1));
    QSet<QString> seen;
    for (QWidget *window : std::initializer_list<QWidget *>{m_window.get(), &projectSettings, &extended, &linkEdit,
                                                             &checkBoxList}) {
        // Buttons whose top-level window is another window are left to that window's own pass, so
        // each button is checked once.
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            // Check boxes have their labels beside them; Qt's own parts of compound controls (the
            // grid's corner, the scroll arrows of tabs, the menu bar's overflow) speak for themselves.
            if (!button->text().isEmpty() || button->window() != window || qobject_cast<QCheckBox *>(button)
                || button->objectName().isEmpty() || button->objectName().startsWith(QLatin1String("qt_"))
                || qobject_cast<QTabBar *>(button->parentWidget()))
                continue;
            // The properties dialog's buttons are keyed with its object name in front, as in the
            // data.
            const QString name = window == &projectSettings ? window->objectName() + u'/' + button->objectName()
                                                            : button->objectName();
            QVERIFY2(expected.contains(name), qPrintable(name + QStringLiteral(" shows no words and has no hint")));
            QCOMPARE(button->toolTip(), expected.value(name));
            // The accessible name must equal the tooltip, so screen readers and tooltips say the
            // same.
            QCOMPARE(button->accessibleName(), expected.value(name));
            seen.insert(name);
        }
    }
    const QStringList keys = expected.keys();
    // Each listed hint must belong to a button that was found, so the data lists no button that is
    // not there.
    QCOMPARE(seen, QSet<QString>(keys.begin(), keys.end()));
}

VELMORA_TEST_MAIN(TestSettingsDialogs)
#include "tst_settingsdialogs.moc"
