/*
 * Drives TFormHelper and the input helpers through real widgets and simulated keys. It covers
 * placing a dialog over its main window or owner, moving focus by the design numbers kept in
 * kHelpContextProperty, and switching tab pages with Control keys. It also covers filtering what
 * is typed or pasted into name and number edits, switching a memo's wrap mode for long paragraphs,
 * and comparing velmora::standardIcon with the style's own icon. Each data-driven slot pairs with
 * a _data slot whose row names describe the case, and each row builds its widgets fresh on the
 * stack. centre registers a main form and clears it again, so no row leaves a window registered
 * for the next.
 */
#include "TestMain.h"
#include "widgets/FieldTypeIcons.h"
#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace velmora;

// Centring a dialog, the Tab rule, the name filter, the number filter and the memos' wrapping.
class TestFormHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void centre_data();
    void centre();
    void tabRule_data();
    void tabRule();
    void tabSwitching_data();
    void tabSwitching();
    void inputFilter_data();
    void inputFilter();
    void nameEditShortcuts();
    void memoWrapsLongParagraphsAnywhere_data();
    void memoWrapsLongParagraphsAnywhere();
    void standardIconLooksLikeTheStyles_data();
    void standardIconLooksLikeTheStyles();
};

// The rows expect the dialog's corner to be the reference's corner plus half the difference of the
// sizes, with halves rounded to even.
void TestFormHelper::centre_data()
{
    QTest::addColumn<QString>("placement");
    QTest::addColumn<bool>("owned");      // the dialog has an owner window
    QTest::addColumn<bool>("mainForm");   // a main window is known
    QTest::addColumn<QRect>("reference"); // the main window's or the owner's place
    QTest::addColumn<QSize>("size");      // the dialog's
    QTest::addColumn<QPoint>("expected");
    const QPoint stays(10, 20);
    // Worked: (801 - 400) / 2 = 200.5 rounds to 200, so x = 100 + 200 = 300; (600 - 300) / 2 =
    // 150, so y = 50 + 150 = 200.
    QTest::newRow("half 200.5 becomes 200") << "poMainFormCenter" << false << true << QRect(100, 50, 801, 600)
                                            << QSize(400, 300) << QPoint(300, 200);
    // Here 201.5 rounds up to 202, giving x = 302, and the height (603 - 300) / 2 = 151.5 rounds
    // to 152, giving y = 50 + 152 = 202.
    QTest::newRow("half 201.5 becomes 202") << "poMainFormCenter" << false << true << QRect(100, 50, 803, 603)
                                            << QSize(400, 300) << QPoint(302, 202);
    // A dialog wider than the window gets a negative half: (300 - 405) / 2 = -52.5 rounds to -52,
    // so x = 100 - 52 = 48, while the equal heights leave y at 50.
    QTest::newRow("larger than the main window, -52.5 becomes -52")
        << "poMainFormCenter" << false << true << QRect(100, 50, 300, 200) << QSize(405, 200) << QPoint(48, 50);
    QTest::newRow("larger, -2.5 becomes -2") << "poMainFormCenter" << false << true << QRect(100, 50, 300, 200)
                                             << QSize(305, 200) << QPoint(98, 50);
    // Owner centring uses the owner's rectangle: (500 - 100) / 2 = 200 and (400 - 100) / 2 = 150.
    QTest::newRow("over the owner") << "poOwnerFormCenter" << true << false << QRect(0, 0, 500, 400) << QSize(100, 100)
                                    << QPoint(200, 150);
    // poOwnerFormCenter without an owner window leaves the dialog where it was, even though a main
    // window is known.
    QTest::newRow("owner is the application") << "poOwnerFormCenter" << false << true << QRect(0, 0, 500, 400)
                                              << QSize(100, 100) << stays;
    // Main-form centring with no main form registered leaves the dialog in place.
    QTest::newRow("no main window known") << "poMainFormCenter" << false << false << QRect(0, 0, 500, 400)
                                          << QSize(100, 100) << stays;
    // A placement other than the two centring ones leaves the dialog in place, with owner and main
    // form both present.
    QTest::newRow("other placement") << "poScreenCenter" << true << true << QRect(0, 0, 500, 400) << QSize(100, 100)
                                     << stays;
}

void TestFormHelper::centre()
{
    QFETCH(QString, placement);
    QFETCH(bool, owned);
    QFETCH(bool, mainForm);
    QFETCH(QRect, reference);
    QFETCH(QSize, size);
    QFETCH(QPoint, expected);
    // main plays the main form, the owner or both, so reference is its geometry in every row.
    QWidget main;
    main.setGeometry(reference);
    // setMainForm keeps a pointer to this function's widget; the last line clears it again before
    // main goes out of scope.
    TFormHelper::setMainForm(mainForm ? &main : nullptr);
    QDialog dialog(owned ? &main : nullptr);
    // The placement travels as a string property under kPositionProperty, which UpdateFormPosition
    // reads.
    dialog.setProperty(kPositionProperty, placement);
    // Every dialog starts at (10, 20), the point the rows with nothing to centre expect back.
    dialog.setGeometry(QRect(QPoint(10, 20), size));

    TFormHelper::UpdateFormPosition(&dialog);
    QCOMPARE(dialog.pos(), expected);
    // Centring moves the dialog only; its size stays as set.
    QCOMPARE(dialog.size(), size);
    TFormHelper::setMainForm(nullptr);
}

void TestFormHelper::tabRule_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    // Keys and modifiers are stored as ints, the column type, and turned back into Qt::Key and
    // Qt::KeyboardModifiers in tabRule.
    const int tab = Qt::Key_Tab;
    const int backtab = Qt::Key_Backtab;
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    // Two controls share number 2; the rows expect Tab from edt1 and Shift+Tab from spin5 to land
    // on edt2b, the later one, while edt2a still leads on to spin5 and back to edt1.
    QTest::newRow("to the later of two equal numbers") << "edt1" << tab << none << "edt2b";
    // hidden3 is hidden, disabled3 disabled and label4 a QLabel, which takes no focus by default,
    // so number 5 follows number 2.
    QTest::newRow("past hidden, disabled and unfocusable controls") << "edt2a" << tab << none << "spin5";
    QTest::newRow("into a frame after the control of its number") << "spin5" << tab << none << "frameCheck";
    QTest::newRow("through the frame in its design order") << "frameCheck" << tab << none << "frameEdit";
    QTest::newRow("out of the frame to the next number") << "frameEdit" << tab << none << "memo7";
    // memo7 has the largest number, so Tab wraps round to number 0; the last check of tabRule
    // proves that the key typed no tab into the memo.
    QTest::newRow("after the last number back to the start, no tab in the memo") << "memo7" << tab << none << "start";
    QTest::newRow("from the start to the smallest number") << "start" << tab << none << "edt1";
    // Both Key_Tab with Shift and Key_Backtab with Shift are taken as the backward move.
    QTest::newRow("Shift+Tab goes back to the previous number") << "edt1" << tab << shift << "start";
    QTest::newRow("Backtab goes back") << "edt1" << backtab << shift << "start";
    QTest::newRow("back past unfocusable controls to the later of two equal numbers, as Tab came")
        << "spin5" << backtab << shift << "edt2b";
    QTest::newRow("back from the earlier of two equal numbers") << "edt2a" << backtab << shift << "edt1";
    QTest::newRow("back into a frame to its last control") << "memo7" << backtab << shift << "frameEdit";
    QTest::newRow("back through the frame") << "frameEdit" << backtab << shift << "frameCheck";
    QTest::newRow("back out of the frame to the control of its number") << "frameCheck" << backtab << shift << "spin5";
    QTest::newRow("Shift+Tab before the start goes to the last") << "start" << backtab << shift << "memo7";
    // Unnumbered controls such as plain stand outside the order: Shift+Tab from them goes to the
    // largest number, and Tab goes to edt1.
    QTest::newRow("Shift+Tab from an unnumbered control goes to the last") << "plain" << backtab << shift << "memo7";
    QTest::newRow("a frame without a number keeps its controls out") << "edt2b" << tab << none << "spin5";
    // looseEdit sits in the unnumbered frame but has number 6 of its own, so Tab from it goes to
    // memo7, the next number.
    QTest::newRow("a numbered control in a frame without a number counts its number")
        << "looseEdit" << tab << none << "memo7";
    QTest::newRow("from an unnumbered control inside a frame") << "looseCheck" << tab << none << "edt1";
    QTest::newRow("from an unnumbered control to the smallest number") << "plain" << tab << none << "edt1";
}

void TestFormHelper::tabRule()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);

    QWidget window;
    // y grows by 25 for each placed control, so each stands below the one placed before it, and so
    // do the frames' children.
    int y = 0;
    // Gives a control its parent and object name, stacks it below the last one and returns it for
    // chaining.
    const auto place = [&y](QWidget *control, QWidget *parent, const char *name) {
        control->setParent(parent);
        control->setObjectName(QString::fromLatin1(name));
        control->move(0, y += 25);
        return control;
    };
    // Controls the design numbers; a number of 0 is the start of the order.
    const auto add = [&](QWidget *control, const char *name, int number) {
        // add places a control directly in window and gives it a design number; place alone leaves
        // the number unset.
        place(control, &window, name)->setProperty(kHelpContextProperty, number);
        return control;
    };
    add(new QLineEdit, "start", 0);
    add(new QLineEdit, "edt1", 1);
    add(new QLineEdit, "edt2a", 2);
    add(new QLineEdit, "edt2b", 2);
    add(new QLineEdit, "hidden3", 3)->hide();
    add(new QLineEdit, "disabled3", 3)->setEnabled(false);
    add(new QLabel(QStringLiteral("label")), "label4", 4);
    add(new QSpinBox, "spin5", 5);
    // A frame with the number 5: its controls follow spin5, whatever their own numbers.
    QWidget *frame = add(new QWidget, "frame", 5);
    // frame is marked as a frame and carries number 5, the same as spin5, which was added before
    // it.
    markAsFrame(frame);
    place(new QCheckBox, frame, "frameCheck");
    // frameEdit's own 0 would otherwise mark it as the start of the order.
    place(new QLineEdit, frame, "frameEdit")->setProperty(kHelpContextProperty, 0);
    // A frame without a number: its controls are never chosen.
    QWidget *loose = place(new QWidget, &window, "loose");
    markAsFrame(loose);
    place(new QLineEdit, loose, "looseEdit")->setProperty(kHelpContextProperty, 6);
    place(new QCheckBox, loose, "looseCheck");
    auto *memo = static_cast<QPlainTextEdit *>(add(new QPlainTextEdit, "memo7", 7));
    place(new QLineEdit, &window, "plain");
    TFormHelper::installTabHandling(&window);
    // The height y + 50 leaves room below the last control placed.
    window.resize(200, y + 50);
    window.show();
    // The window must be active for setFocus to move focus and for focusWidget to report it;
    // qWaitForWindowActive waits until the platform confirms it.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto *start = window.findChild<QWidget *>(from);
    QVERIFY(start);
    start->setFocus();
    // The start control must hold focus before the key is sent, or the row would start from the
    // wrong control.
    QCOMPARE(QApplication::focusWidget(), start);
    // The casts restore the key and modifiers that the row stored as ints.
    QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    // No row may leave text in memo7: Tab and Shift+Tab there move focus instead of typing.
    QCOMPARE(memo->toPlainText(), QString());
}

void TestFormHelper::tabSwitching_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("startTab");
    QTest::addColumn<int>("expectedTab");
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Ctrl+Tab and Ctrl+Page Down move to the next page; Ctrl+Shift+Tab (Key_Backtab) and
    // Ctrl+Page Up move to the previous one.
    QTest::newRow("Ctrl+Tab in a page") << "edit0" << int(Qt::Key_Tab) << ctrl << 0 << 1;
    QTest::newRow("Ctrl+Page Down in a page") << "edit0" << int(Qt::Key_PageDown) << ctrl << 0 << 1;
    QTest::newRow("Ctrl+Shift+Tab") << "edit1" << int(Qt::Key_Backtab) << ctrlShift << 1 << 0;
    QTest::newRow("Ctrl+Page Up") << "edit1" << int(Qt::Key_PageUp) << ctrl << 1 << 0;
    // Page 2 is memo2 itself: Ctrl+Tab inside the memo switches pages rather than typing, and from
    // the last page it wraps to page 0.
    QTest::newRow("past the last tab to the first") << "memo2" << int(Qt::Key_Tab) << ctrl << 2 << 0;
    // Going back from page 0 wraps round to page 2.
    QTest::newRow("before the first tab to the last") << "edit0" << int(Qt::Key_PageUp) << ctrl << 0 << 2;
    // ok lies outside the tab widget, yet the row expects its key to switch the window's pages.
    QTest::newRow("from a button beside the tabs") << "ok" << int(Qt::Key_PageDown) << ctrl << 0 << 1;
    // A plain Tab moves focus by the Tab rule and leaves the current page alone.
    QTest::newRow("Tab alone keeps the tab") << "edit0" << int(Qt::Key_Tab) << int(Qt::NoModifier) << 0 << 0;
}

// Control with Tab or Page Down switches the tabs of a window with the Tab rule.
void TestFormHelper::tabSwitching()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, startTab);
    QFETCH(int, expectedTab);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *tabs = new QTabWidget;
    layout->addWidget(tabs);
    // Pages 0 and 1 each hold one numbered edit, numbers 1 and 2, parented to the page before
    // addTab takes the page over.
    for (int i = 0; i < 2; ++i) {
        auto *page = new QWidget;
        auto *edit = new QLineEdit(page);
        edit->setObjectName(QStringLiteral("edit%1").arg(i));
        edit->setProperty(kHelpContextProperty, i + 1);
        tabs->addTab(page, QString::number(i));
    }
    // The memo is a page of its own and gets number 3, after edit0 and edit1.
    auto *memo = new QPlainTextEdit;
    memo->setObjectName(QStringLiteral("memo2"));
    memo->setProperty(kHelpContextProperty, 3);
    tabs->addTab(memo, QStringLiteral("2"));
    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("ok"));
    // Number 10 places the button after every control inside the tabs.
    ok->setProperty(kHelpContextProperty, 10);
    layout->addWidget(ok);
    TFormHelper::installTabHandling(&window);
    // The start page is chosen before showing, so the start control lies on the visible page and
    // can take focus.
    tabs->setCurrentIndex(startTab);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto *start = window.findChild<QWidget *>(from);
    start->setFocus();
    QCOMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(tabs->currentIndex(), expectedTab);
    QCOMPARE(memo->toPlainText(), QString());
}

namespace {
// Pasted at the caret, or typed one key at a time with the character the keyboard sends; "\b"
// is Backspace and "\x7f" Delete.
void enter(QLineEdit &edit, bool paste, const QString &input)
{
    if (paste) {
        // The clipboard holds the whole input, so a paste reaches the filter as one insertion
        // judged as a whole: "a b" pasted is refused entirely, while typed it loses only the
        // blank.
        QGuiApplication::clipboard()->setText(input);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    // Each character is sent as its own key event with Key_unknown and the character as its text,
    // so the filter judges the text and not a key code.
    for (const QChar c : input) {
        if (c == u'\b')
            QTest::keyClick(&edit, Qt::Key_Backspace);
        else if (c == u'\x7f')
            QTest::keyClick(&edit, Qt::Key_Delete);
        else
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
} // namespace

void TestFormHelper::inputFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    // Columns: the filter, the text set first, the caret, whether the input is pasted, the input,
    // and the text expected afterwards.
    QTest::newRow("name: letter first") << "name" << "" << 0 << false << "a" << "a";
    QTest::newRow("name: capital first") << "name" << "" << 0 << false << "Z" << "Z";
    QTest::newRow("name: underscore first") << "name" << "" << 0 << false << "_" << "_";
    QTest::newRow("name: digit first") << "name" << "" << 0 << false << "1" << "";
    QTest::newRow("name: minus") << "name" << "" << 0 << false << "-" << "";
    QTest::newRow("name: umlaut") << "name" << "" << 0 << false << QStringLiteral("ä") << "";
    QTest::newRow("name: space") << "name" << "" << 0 << false << " " << "";
    QTest::newRow("name: digit after a letter") << "name" << "a" << 1 << false << "1" << "a1";
    // Typed one key at a time: 1 is refused in front, m and y pass, - is dropped, n, a, m and e
    // pass, the blank is dropped and 2 passes after letters, leaving myname2.
    QTest::newRow("name: a name typed, the bad keys dropped") << "name" << "" << 0 << false << "1my-name 2" << "myname2";
    // A digit is refused wherever it would become the first character, even when letters follow
    // it.
    QTest::newRow("name: digit before the first letter") << "name" << "abc" << 0 << false << "1" << "abc";
    QTest::newRow("name: underscore before the first letter") << "name" << "abc" << 0 << false << "_" << "_abc";
    QTest::newRow("name: digit in the middle") << "name" << "abc" << 1 << false << "9" << "a9bc";
    QTest::newRow("name: pasted name") << "name" << "" << 0 << true << "my_name2" << "my_name2";
    // A paste that would start with a digit is refused whole; it is not cut down to abc.
    QTest::newRow("name: pasted digit first") << "name" << "" << 0 << true << "2abc" << "";
    QTest::newRow("name: pasted blank") << "name" << "" << 0 << true << "a b" << "";
    // A pasted umlaut is refused, just as a typed one is.
    QTest::newRow("name: pasted umlaut") << "name" << "ab" << 2 << true << QStringLiteral("ö") << "ab";
    // A paste of valid characters goes in at the caret, between a and bc.
    QTest::newRow("name: pasted into the middle") << "name" << "abc" << 1 << true << "ok" << "aokbc";
    QTest::newRow("name: pasted digit before the first letter") << "name" << "abc" << 0 << true << "9" << "abc";
    // Deleting always passes, also when what is left is no name: OK judges the name.
    QTest::newRow("name: Backspace leaves a digit first") << "name" << "a1" << 1 << false << "\b" << "1";
    QTest::newRow("name: Delete leaves a digit first") << "name" << "a1" << 0 << false << "\x7f" << "1";
    QTest::newRow("name: Backspace to empty") << "name" << "a" << 1 << false << "\b" << "";
    // A loaded name that is no name stays as it is, and what is typed into it is filtered.
    QTest::newRow("name: loaded bad name, bad keys dropped") << "name" << "a-b" << 3 << false << QStringLiteral(" ä-!") << "a-b";
    // In a text that already breaks the rule, each inserted character is judged on its own, so c,
    // _ and 1 pass behind a-b.
    QTest::newRow("name: loaded bad name, good keys pass") << "name" << "a-b" << 3 << false << "c_1" << "a-bc_1";
    QTest::newRow("name: loaded bad name, Backspace") << "name" << "1-b" << 2 << false << "\b" << "1b";
    // A digit that would stand first is refused here too.
    QTest::newRow("name: loaded bad name, digit to the front") << "name" << "-b" << 0 << false << "1" << "-b";
    QTest::newRow("name: pasted into a loaded bad name") << "name" << QStringLiteral("ä") << 1 << true << "x-y" << QStringLiteral("ä");
    // The number filter lets only digits through: from 1a2.-3 it keeps 1, 2 and 3.
    QTest::newRow("number: digits typed") << "number" << "" << 0 << false << "1a2.-3" << "123";
    QTest::newRow("number: digits pasted") << "number" << "1" << 1 << true << "20" << "120";
    // A minus sign is refused, even when pasted at the front.
    QTest::newRow("number: sign pasted") << "number" << "1" << 0 << true << "-" << "1";
    // A stored size of any form shows as it is; deleting from it always passes.
    QTest::newRow("number: stored text with a unit") << "number" << "10px" << 2 << false << "5x" << "105px";
    QTest::newRow("number: stored decimal, Backspace") << "number" << "1.5" << 3 << false << "\b\b" << "1";
    // The stored -3 stays as it is, and a digit typed after it passes, giving -30.
    QTest::newRow("number: stored out of range") << "number" << "-3" << 2 << false << "0" << "-30";
}

void TestFormHelper::inputFilter()
{
    QFETCH(QString, filter);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QLineEdit edit;
    // Any filter name other than name installs the number filter.
    if (filter == u"name")
        installNameFilter(&edit);
    else
        installNumberFilter(&edit);
    edit.setText(text);
    QCOMPARE(edit.text(), text); // a text the program sets is not filtered
    edit.setCursorPosition(caret);
    enter(edit, paste, input);
    QCOMPARE(edit.text(), expected);
}

void TestFormHelper::nameEditShortcuts()
{
    // The name filter must leave the editing shortcuts to the line edit: Ctrl+A selects, Ctrl+C
    // copies, End moves the caret, Ctrl+V pastes and Backspace deletes.
    QLineEdit edit;
    installNameFilter(&edit);
    // feld_1 starts with a letter, so every typed key passes the filter.
    QTest::keyClicks(&edit, QStringLiteral("feld_1"));
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit.selectedText(), QStringLiteral("feld_1"));
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("feld_1"));
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    // The pasted feld_1 follows letters already in the edit, so the doubled text is accepted.
    QCOMPARE(edit.text(), QStringLiteral("feld_1feld_1"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("feld_1feld_"));
}

void TestFormHelper::memoWrapsLongParagraphsAnywhere_data()
{
    QTest::addColumn<QStringList>("texts"); // set one after the other
    QTest::addColumn<QString>("typed");     // then added at the end, as typing or a paste adds it
    QTest::addColumn<bool>("anywhere");
    // atBound has exactly kLongestWordWrappedParagraph characters and longer has one more; the
    // first keeps the designed mode and the second switches the memo to wrapping anywhere.
    const QString atBound(kLongestWordWrappedParagraph, u'x');
    const QString longer = atBound + u'y';
    QTest::newRow("short lines") << QStringList{"a b\nc d"} << "" << false;
    QTest::newRow("a paragraph at the bound") << QStringList{atBound} << "" << false;
    QTest::newRow("a paragraph past it") << QStringList{longer} << "" << true;
    // One long paragraph among short ones is enough to switch the mode.
    QTest::newRow("between short ones") << QStringList{"a\n" + longer + "\nb"} << "" << true;
    // A thousand paragraphs of 50 characters keep the design, because each paragraph's length
    // counts and the length of the whole text does not.
    QTest::newRow("the same length in lines") << QStringList{QString(QString(50, u'x') + u'\n').repeated(1000)} << "" << false;
    // One typed character takes the paragraph at the bound past it.
    QTest::newRow("typed past the bound") << QStringList{atBound} << "y" << true;
    QTest::newRow("pasted") << QStringList{"a\nb"} << longer << true;
    // Texts are set one after the other; short ones set after a long one restore the designed
    // mode.
    QTest::newRow("replaced by short lines") << QStringList{longer, "a\nb"} << "" << false;
    QTest::newRow("replaced by nothing") << QStringList{longer, ""} << "" << false;
}

// A memo wraps a paragraph past the bound at any character, so that its layout stays linear in the
// paragraph's length, and goes back to its design when its whole text is replaced; the text stays
// as it is.
void TestFormHelper::memoWrapsLongParagraphsAnywhere()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, typed);
    QFETCH(bool, anywhere);
    QWidget window;
    auto *memo = new QPlainTextEdit(&window);
    // designed is read after setUpInputs, so it is the mode the memo has once set up.
    setUpInputs(&window);
    const QTextOption::WrapMode designed = memo->wordWrapMode();
    // If the designed mode already wrapped anywhere, the final check would pass in every row.
    QVERIFY(designed != QTextOption::WrapAnywhere);
    for (const QString &text : texts)
        memo->setPlainText(text);
    // Text is added at the end through insertPlainText, the path that typing and pasting take; an
    // empty typed string adds nothing.
    memo->moveCursor(QTextCursor::End);
    memo->insertPlainText(typed);
    QCOMPARE(memo->wordWrapMode(), anywhere ? QTextOption::WrapAnywhere : designed);
    QVERIFY(memo->toPlainText() == texts.last() + typed);
}

void TestFormHelper::standardIconLooksLikeTheStyles_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("picture");
    QTest::addColumn<int>("size");
    // Three pictures at three sizes, so the comparison covers more than one scale.
    QTest::newRow("trash, 16") << QStyle::SP_TrashIcon << 16;
    QTest::newRow("arrow up, 32") << QStyle::SP_ArrowUp << 32;
    QTest::newRow("file, 20") << QStyle::SP_FileIcon << 20;
}

// The picture read from the style at first use is the style's own, at every size.
void TestFormHelper::standardIconLooksLikeTheStyles()
{
    QFETCH(QStyle::StandardPixmap, picture);
    QFETCH(int, size);
    // lazy comes from velmora::standardIcon and direct straight from the application style; the
    // checks compare their sizes and images at the row's size, in the normal mode and the disabled
    // mode.
    const QIcon lazy = velmora::standardIcon(picture);
    const QIcon direct = QApplication::style()->standardIcon(picture);
    QVERIFY(!lazy.isNull());
    QCOMPARE(lazy.actualSize(QSize(size, size)), direct.actualSize(QSize(size, size)));
    QCOMPARE(lazy.pixmap(size).toImage(), direct.pixmap(size).toImage());
    QCOMPARE(lazy.pixmap(size, QIcon::Disabled).toImage(), direct.pixmap(size, QIcon::Disabled).toImage());
}

VELMORA_TEST_MAIN(TestFormHelper)
#include "tst_formhelper.moc"
