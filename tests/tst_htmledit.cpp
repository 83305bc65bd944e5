/*
 * Tests the HTML editor window and its link and pop-up link dialogs: the toolbar's buttons and
 * their actions, captions in each language, and that opening the editor from a line edit, a memo
 * or a field dialog's button leaves the text as it was. They also check that the formatting
 * buttons open nothing and that both link dialogs start from their design defaults every time.
 * Each test gets a fresh sandbox with the real language file and an English settings scope from
 * init, which cleanup destroys again. A window shown modally is met by a handler registered with
 * onModal before the step that opens it, and the handler closes it so that step returns.
 */
#include "GuiTestSupport.h"
#include "TestMain.h"
#include "TestSupport.h"
#include "dialogs/CalendarDialog.h"
#include "dialogs/CheckBoxDialog.h"
#include "dialogs/CheckBoxListDialog.h"
#include "dialogs/DropDownDialog.h"
#include "dialogs/FileUploadDialog.h"
#include "dialogs/HtmlEditor.h"
#include "dialogs/LinkDialog.h"
#include "dialogs/MultiLineDialog.h"
#include "dialogs/PasswordDialog.h"
#include "dialogs/PopUpLinkDialog.h"
#include "dialogs/RadioButtonsDialog.h"
#include "dialogs/SingleLineDialog.h"
#include "platform/ProgramSettings.h"
#include "widgets/FormHelper.h"
#include "widgets/Localisation.h"
#include "widgets/ModalSeam.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QToolButton>

#include <functional>

using DialogMaker = std::function<QDialog *()>;
// Registers the maker type with Qt so fieldDialogButtons_data can put it in a data column and
// fieldDialogButtons can take it back with QFETCH.
Q_DECLARE_METATYPE(DialogMaker)

using namespace velmora;
using velmora::test::onModal;
using velmora::test::Sandbox;
using velmora::test::SettingsScope;

namespace {

// Finds a descendant of window by type and object name, and logs the name when there is none so a
// failing check shows which widget was not found; the result is then null.
template <typename T>
T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

// The editor's buttons from left to right with their actions; the narrow separators have none.
const QList<QPair<QString, QString>> kButtons = {
    {"tbButtonNew", "actNew"},       {"tbCut", "actCut"},           {"tbCopy", "actCopy"},
    {"tbPaste", "actPaste"},         {"tbButtonBold", "actBold"},   {"tbItalic", "actItalic"},
    {"tbUnderline", "actUnderline"}, {"tbLeft", "actLeft"},         {"tbCenter", "actCenter"},
    {"tbRight", "actRight"},         {"tbBullet", "actBullet"},     {"ToolButton2", "actNumbering"},
    {"tbLink", "actHyperlink"},      {"ToolButton8", "actPopup"},   {"ToolButton7", "actInsertPic"},
    {"tbFontPlus", "actFontUp"},     {"tbFontMinus", "actFontMin"}, {"tbFontColor", "actFontColor"},
    {"ToolButton5", "actExit"},
};

} // namespace

// Each test builds its windows on the stack or owns them, so nothing outlives the test but what
// the sandbox and settings scope set up.
class TestHtmlEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void editorLayout();
    void windowsTakeTheirLanguage_data();
    void windowsTakeTheirLanguage();
    void openHtmlEditorKeepsTheText_data();
    void openHtmlEditorKeepsTheText();
    void memoKeepsItsText();
    void fieldDialogButtons_data();
    void fieldDialogButtons();
    void formattingCommandsDoNothing();
    void linkDialogsOpenWithDesignDefaults();

private:
    // Created anew in init for every test function and every data row.
    std::unique_ptr<Sandbox> m_sandbox;
    std::unique_ptr<SettingsScope> m_settings;
};

// Resetting the modal seam keeps answers or records left by an earlier test from reaching this
// one.
void TestHtmlEdit::init()
{
    m_sandbox = std::make_unique<Sandbox>();
    m_sandbox->useRealLanguageFile();
    m_settings = std::make_unique<SettingsScope>(QStringLiteral("English"));
    ModalSeam::reset();
}

void TestHtmlEdit::cleanup()
{
    // Torn down in the reverse order of init, so the settings scope ends while the sandbox it
    // lives in still exists.
    m_settings.reset();
    m_sandbox.reset();
}

void TestHtmlEdit::editorLayout()
{
    TfrmHtmlEdit editor;
    QCOMPARE(editor.objectName(), QStringLiteral("frmHtmlEdit"));
    QCOMPARE(tagOf(&editor), 187);

    QWidget *bar = child<QWidget>(&editor, "ToolBar1");
    QVERIFY(bar);
    QStringList order;
    // Only direct children of the bar count, taken in the bar's child order, which must match
    // kButtons from left to right.
    for (QToolButton *button : bar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
        order.append(button->objectName());
    QStringList expected;
    for (const auto &[button, action] : kButtons) {
        expected.append(button);
        auto *toolButton = child<QToolButton>(&editor, qPrintable(button));
        QVERIFY(toolButton);
        QVERIFY(toolButton->defaultAction());
        QCOMPARE(toolButton->defaultAction()->objectName(), action);
        QVERIFY(!toolButton->icon().isNull());
    }
    QCOMPARE(order, expected);
    // The separators are frames, not tool buttons, so they stay out of the order list above even
    // though their names look like buttons.
    for (const char *separator : {"ToolButton3", "ToolButton6", "ToolButton10", "ToolButton14", "ToolButton16",
                                  "ToolButton9", "ToolButton1", "ToolButton4"})
        QVERIFY(child<QFrame>(&editor, separator));
    QVERIFY(child<QStatusBar>(&editor, "StatusBar1")->isSizeGripEnabled());
    // Nothing between the bars takes text.
    QVERIFY(editor.findChildren<QPlainTextEdit *>().isEmpty());
    QVERIFY(editor.findChildren<QLineEdit *>().isEmpty());
}

void TestHtmlEdit::windowsTakeTheirLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("editorTitle");
    QTest::addColumn<QString>("linkTitle");
    QTest::addColumn<QString>("popUpTitle");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("commands"); // New, Bold, Pop-up link, Exit
    QTest::newRow("Deutsch") << "Deutsch" << "HTML-Editor" << "Link einfügen" << "PopUp-Link einfügen" << "Bild"
                             << QStringList{"Neu", "Fett", "PopUp-Link einfügen", "Beenden"};
    QTest::newRow("English") << "English" << "HTML Editor" << "Insert Link" << "Insert Pop-up Link" << "Image"
                             << QStringList{"New", "Bold", "Insert Pop-up Link", "Exit"};
}

// The language is set before any window is built, because each window takes its texts when it is
// made.
void TestHtmlEdit::windowsTakeTheirLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, editorTitle);
    QFETCH(QString, linkTitle);
    QFETCH(QString, popUpTitle);
    QFETCH(QString, picture);
    QFETCH(QStringList, commands);
    Settings->SetLanguage(language);

    TfrmHtmlEdit editor;
    QCOMPARE(editor.windowTitle(), editorTitle);
    // The commands' captions, which their buttons show as tooltips, are in the language too.
    QCOMPARE(child<QAction>(&editor, "actNew")->text(), commands.at(0));
    // For the Bold command the button's tooltip is read rather than the action's text, which shows
    // that the caption reaches the button.
    QCOMPARE(child<QToolButton>(&editor, "tbButtonBold")->toolTip(), commands.at(1));
    QCOMPARE(child<QAction>(&editor, "actPopup")->toolTip(), commands.at(2));
    QCOMPARE(child<QAction>(&editor, "actExit")->text(), commands.at(3));

    TfrmLinkEdit link;
    QCOMPARE(link.windowTitle(), linkTitle);
    TfrmPopUpLink popUp;
    QCOMPARE(popUp.windowTitle(), popUpTitle);
    // Both dialogs have a type combo whose second item is the picture choice, and both start on
    // its first item.
    for (QDialog *dialog : std::initializer_list<QDialog *>{&link, &popUp}) {
        auto *type = child<QComboBox>(dialog, "cboType");
        QCOMPARE(type->itemText(1), picture);
        QCOMPARE(type->currentIndex(), 0);
    }
    for (QWidget *window : std::initializer_list<QWidget *>{&editor, &link, &popUp})
        velmora::test::verifyLanguageTexts(window);
}

void TestHtmlEdit::openHtmlEditorKeepsTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("closeBox");
    // The markup and the entity check that the text goes through the editor without being parsed
    // or escaped; the empty row checks a null string.
    QTest::newRow("markup, Exit") << QStringLiteral("<b>Name</b> &amp; more") << false;
    QTest::newRow("markup, close box") << QStringLiteral("<i>x</i>") << true;
    QTest::newRow("empty, Exit") << QString() << false;
}

void TestHtmlEdit::openHtmlEditorKeepsTheText()
{
    QFETCH(QString, text);
    QFETCH(bool, closeBox);
    // The line edit sits in a dialog, so the test can check that the editor is parented to the
    // window that holds the edit.
    QDialog fieldDialog;
    auto *edit = new QLineEdit(text, &fieldDialog);
    bool missing = false;
    bool sawEditor = false;
    // The handler must be in place before OpenHtmlEditor, which does not return until the modal
    // editor is closed.
    onModal<TfrmHtmlEdit>(
        [&](TfrmHtmlEdit *editor) {
            sawEditor = true;
            QVERIFY(editor->isModal());
            QCOMPARE(editor->parentWidget(), &fieldDialog);
            // Closing through the window's close box and through the Exit action must both leave
            // the text untouched.
            if (closeBox)
                editor->close();
            else
                child<QAction>(editor, "actExit")->trigger();
        },
        &missing);
    OpenHtmlEditor(edit);
    QVERIFY(!missing);
    QVERIFY(sawEditor);
    QCOMPARE(edit->text(), text);
    // Each use has an editor of its own, gone afterwards.
    QVERIFY(fieldDialog.findChildren<TfrmHtmlEdit *>().isEmpty());
}

void TestHtmlEdit::memoKeepsItsText()
{
    QWidget window;
    auto *memo = new QPlainTextEdit(QStringLiteral("Welcome\nto <b>us</b>"), &window);
    bool missing = false;
    // Here the exit slot is called directly instead of through its action, and the editor is
    // opened for a memo rather than a line edit.
    onModal<TfrmHtmlEdit>([](TfrmHtmlEdit *editor) { editor->actExitExecute(); }, &missing);
    OpenHtmlEditor(memo);
    QVERIFY(!missing);
    QCOMPARE(memo->toPlainText(), QStringLiteral("Welcome\nto <b>us</b>"));
}

void TestHtmlEdit::fieldDialogButtons_data()
{
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("opensEditor");

    // Adds one row for the caption's button and, where textAfter is true, a second row for the
    // button of the text after the field.
    const auto row = [](const char *name, DialogMaker make, bool textAfter) {
        QTest::addRow("%s caption", name) << make << "btOpenBeschriftung" << "edtBeschriftung" << true;
        if (textAfter)
            QTest::addRow("%s text after", name) << make << "btHtmlTextNachFeld" << "edtTextNach" << true;
    };
    row("single-line", [] { return new TfrmEinzField; }, true);
    row("multi-line", [] { return new TfrmMehrzField; }, true);
    row("password", [] { return new TfrmPassField; }, true);
    row("file upload", [] { return new TfrmFileUpload; }, true);
    row("drop-down", [] { return new TfrmListBox; }, true);
    row("radio buttons", [] { return new TfrmRadioButtons; }, true);
    row("check box", [] { return new TfrmCheckBox; }, true);
    row("check-box list", [] {
        auto *items = new TfrmCheckBox;
        // The check-box list dialog is given an item dialog to use for its entries.
        auto *list = new TfrmCheckBoxList(items);
        // Passing the item dialog's own window flags keeps it a separate window while making the
        // list its parent, so deleting the list also deletes it.
        items->setParent(list, items->windowFlags());
        return list;
    }, false);
    const DialogMaker calendar = [] {
        // Static, so the design outlives every calendar dialog made from it across both calendar
        // rows.
        static TCalendarDesign design;
        return new TfrmCalender(&design);
    };
    QTest::newRow("calendar caption: nothing") << calendar << "btOpenBeschriftung" << "edtBeschriftung" << false;
    QTest::newRow("calendar text after: nothing") << calendar << "btHtmlTextNachFeld" << "edtTextNach" << false;
}

// The hidden "..." buttons of the field dialogs open the editor for their edit, which keeps its
// text; the calendar dialog's do nothing.
void TestHtmlEdit::fieldDialogButtons()
{
    QFETCH(DialogMaker, make);
    QFETCH(QString, button);
    QFETCH(QString, edit);
    QFETCH(bool, opensEditor);
    std::unique_ptr<QDialog> dialog(make());
    auto *text = child<QLineEdit>(dialog.get(), qPrintable(edit));
    auto *dots = child<QPushButton>(dialog.get(), qPrintable(button));
    // The button is hidden, but click() still emits its signal, so the test reaches it without
    // showing it.
    QVERIFY(dots->isHidden());
    text->setText(QStringLiteral("<b>Name</b>"));
    bool missing = false;
    int editors = 0;
    // A window that should not have come is closed again, so the test fails instead of waiting.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [&editors] {
        // An active modal widget when the timer fires means a window opened where none should
        // have, so it is counted and the count check fails.
        if (QApplication::activeModalWidget())
            ++editors;
        velmora::test::closeModalDialogs();
    });
    if (opensEditor) {
        onModal<TfrmHtmlEdit>(
            [&editors, &dialog](TfrmHtmlEdit *editor) {
                ++editors;
                QCOMPARE(editor->parentWidget(), dialog.get());
                editor->actExitExecute();
            },
            &missing);
    } else {
        // The guard runs only when no editor is expected; when one is, the onModal handler closes
        // it.
        guard.start(500);
    }
    // The click does not return while a modal window it opened is still showing.
    dots->click();
    QVERIFY(!missing);
    QCOMPARE(editors, opensEditor ? 1 : 0);
    QCOMPARE(text->text(), QStringLiteral("<b>Name</b>"));
}

void TestHtmlEdit::formattingCommandsDoNothing()
{
    TfrmHtmlEdit editor;
    // Shown, so that isVisible below can tell whether a command closed the editor.
    editor.show();
    const QWidgetList before = QApplication::topLevelWidgets();
    for (const auto &[button, action] : kButtons) {
        // Link, pop-up link and Exit are skipped because they open a dialog or close the editor;
        // linkDialogsOpenWithDesignDefaults covers the first two.
        if (action == u"actHyperlink" || action == u"actPopup" || action == u"actExit")
            continue;
        child<QToolButton>(&editor, qPrintable(button))->click();
        // Comparing the whole top-level list proves that no command opened a window of any kind,
        // even for a moment.
        QCOMPARE(QApplication::topLevelWidgets(), before);
        QVERIFY(editor.isVisible());
        // A result of 0 shows that no command ended the dialog with an accepted result.
        QCOMPARE(editor.result(), 0);
    }
    // Nothing was recorded as shown through the modal seam either.
    QVERIFY(ModalSeam::shown().isEmpty());
}

void TestHtmlEdit::linkDialogsOpenWithDesignDefaults()
{
    TfrmHtmlEdit editor;
    bool missing = false;

    // Twice each: values typed into the first showing are gone in the second.
    for (int round = 0; round < 2; ++round) {
        bool seen = false;
        onModal<TfrmLinkEdit>(
            [&](TfrmLinkEdit *dialog) {
                seen = true;
                QCOMPARE(dialog->parentWidget(), &editor);
                QCOMPARE(child<QLineEdit>(dialog, "edtURL")->text(), QStringLiteral("http://"));
                auto *target = child<QComboBox>(dialog, "cboTarget");
                // The target combo has four items but none chosen at the start.
                QCOMPARE(target->currentIndex(), -1);
                QCOMPARE(target->count(), 4);
                QCOMPARE(target->itemText(3), QStringLiteral("_parent"));
                QCOMPARE(child<QComboBox>(dialog, "cboType")->currentText(), QStringLiteral("Text"));
                QCOMPARE(child<QLineEdit>(dialog, "edtLinkText")->text(), QString());
                child<QLineEdit>(dialog, "edtURL")->setText(QStringLiteral("https://example.com/"));
                child<QComboBox>(dialog, "cboType")->setCurrentIndex(1);
                child<QPushButton>(dialog, round == 0 ? "btOK" : "btCancel")->click();
            },
            &missing);
        child<QToolButton>(&editor, "tbLink")->click();
        QVERIFY(!missing);
        QVERIFY(seen);
    }
    // The pop-up rounds cancel first and accept second, so neither leaving nor accepting carries
    // the ticked boxes or the height of 1 into the next showing.
    for (int round = 0; round < 2; ++round) {
        bool seen = false;
        onModal<TfrmPopUpLink>(
            [&](TfrmPopUpLink *dialog) {
                seen = true;
                QCOMPARE(child<QLineEdit>(dialog, "edtURL")->text(), QStringLiteral("http://"));
                QCOMPARE(child<QComboBox>(dialog, "cboType")->currentIndex(), 0);
                QCOMPARE(child<QLineEdit>(dialog, "edtHoehe")->text(), QStringLiteral("400"));
                QCOMPARE(child<QLineEdit>(dialog, "edtBreite")->text(), QStringLiteral("500"));
                QCOMPARE(child<QLineEdit>(dialog, "edtTop")->text(), QStringLiteral("100"));
                QCOMPARE(child<QLineEdit>(dialog, "edtLeft")->text(), QStringLiteral("100"));
                const QList<QCheckBox *> boxes = dialog->findChildren<QCheckBox *>();
                // All six check boxes must start unticked; the failure message names the box that
                // does not.
                QCOMPARE(boxes.size(), 6);
                for (QCheckBox *box : boxes) {
                    QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
                    box->setChecked(true);
                }
                child<QLineEdit>(dialog, "edtHoehe")->setText(QStringLiteral("1"));
                child<QPushButton>(dialog, round == 0 ? "btCancel" : "btOK")->click();
            },
            &missing);
        child<QToolButton>(&editor, "ToolButton8")->click();
        QVERIFY(!missing);
        QVERIFY(seen);
    }
    // The editor is still open for more.
    QVERIFY(editor.findChildren<QDialog *>().isEmpty());
}

VELMORA_TEST_MAIN(TestHtmlEdit)
#include "tst_htmledit.moc"
