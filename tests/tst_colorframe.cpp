/*
 * Tests TQXColorText, the hex text with a colour button: its starting state, and a table of rows
 * that set the text, type it into the inner line edit (committed by Return or by leaving it), or
 * pick a colour through the dialog answer queued in ModalSeam. Each row is checked by the "Text"
 * property and Color() afterwards.
 */
#include "TestMain.h"
#include "widgets/ColourFrame.h"
#include "widgets/ModalSeam.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using velmora::ModalSeam;

// The colour frame: hex text and colour button in step, a typed text counting once committed.
class TestColorFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void startsEmptyAndWhite();
    void frame_data();
    void frame();
};

void TestColorFrame::init()
{
    // Clears queued answers and the record of shown dialogs before each test, so a pick row's
    // count of exactly one dialog sees only its own.
    ModalSeam::reset();
}

void TestColorFrame::startsEmptyAndWhite()
{
    TQXColorText frame;
    QCOMPARE(frame.GetText(), QString());
    QCOMPARE(frame.Color(), TColor(0xFFFFFFFF));
    QCOMPARE(frame.size(), QSize(137, 24));
}

// Colours are ARGB: a set text that is no six-digit hex colour, empty included, leaves the button
// opaque black 0xFF000000, while committed typing is upper-cased and nonsense becomes 000000.
void TestColorFrame::frame_data()
{
    QTest::addColumn<QString>("before");  // Text written first
    QTest::addColumn<QString>("action");  // "set", "type", "type+Return", "type+leave", "pick"
    QTest::addColumn<QString>("input");   // text written or typed; for "pick" the colour, empty: cancelled
    QTest::addColumn<QString>("expected");
    QTest::addColumn<uint>("color");
    // A text the program sets (a stored colour) stays as it is; the button shows its colour.
    QTest::newRow("lower case set") << "" << "set" << "ff0000" << "ff0000" << 0xFFFF0000u;
    QTest::newRow("not a colour set") << "" << "set" << "red" << "red" << 0xFF000000u;
    QTest::newRow("with a hash set") << "" << "set" << "#00FF00" << "#00FF00" << 0xFF000000u;
    QTest::newRow("empty text set") << "00FF00" << "set" << "" << "" << 0xFF000000u;
    QTest::newRow("seven digits set") << "" << "set" << "FF00001" << "FF00001" << 0xFF000000u;
    QTest::newRow("same text changes nothing") << "00FF00" << "set" << "00FF00" << "00FF00" << 0xFF00FF00u;
    QTest::newRow("kept text, typed over, Return") << "red" << "type+Return" << "0000ff" << "0000FF" << 0xFF0000FFu;
    QTest::newRow("typed, not committed") << "00FF00" << "type" << "abcdef" << "abcdef" << 0xFF00FF00u;
    QTest::newRow("typed, Return") << "00FF00" << "type+Return" << "abcdef" << "ABCDEF" << 0xFFABCDEFu;
    QTest::newRow("typed, focus left") << "00FF00" << "type+leave" << "abcdef" << "ABCDEF" << 0xFFABCDEFu;
    QTest::newRow("typed nonsense, Return") << "00FF00" << "type+Return" << "xyz" << "000000" << 0xFF000000u;
    QTest::newRow("colour picked") << "00FF00" << "pick" << "#123456" << "123456" << 0xFF123456u;
    QTest::newRow("colour dialog cancelled") << "00FF00" << "pick" << "" << "00FF00" << 0xFF00FF00u;
}

void TestColorFrame::frame()
{
    QFETCH(QString, before);
    QFETCH(QString, action);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(uint, color);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *frame = new TQXColorText;
    // A second focusable widget, so the type+leave rows can move the focus away and commit the
    // typed text.
    auto *other = new QLineEdit;
    layout->addWidget(frame);
    layout->addWidget(other);
    window.show();
    // The typing rows need the focus in this window, so the test waits until the window is active.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *edit = frame->findChild<QLineEdit *>(QStringLiteral("ColorText"));
    QVERIFY(edit);

    // Every row starts from before, so "same text changes nothing" sets 00FF00 over 00FF00.
    frame->SetText(before);
    if (action == u"set") {
        frame->setProperty("Text", input);
    } else if (action.startsWith(u"type")) {
        edit->setFocus();
        // Selecting all makes the typed input replace before instead of being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, input);
        if (action.endsWith(u"Return"))
            QTest::keyClick(edit, Qt::Key_Return);
        else if (action.endsWith(u"leave"))
            other->setFocus();
    } else {
        // Empty input queues an invalid QColor as the dialog's answer, the cancelled case, which
        // must leave text and colour as they were.
        ModalSeam::setNextColor(input.isEmpty() ? QColor() : QColor(input));
        QTest::mouseClick(frame->findChild<QToolButton *>(QStringLiteral("ComboBox")), Qt::LeftButton);
        QCOMPARE(ModalSeam::shown().size(), 1);
    }
    QCOMPARE(frame->property("Text").toString(), expected);
    QCOMPARE(frame->Color(), TColor(color));
}

VELMORA_TEST_MAIN(TestColorFrame)
#include "tst_colorframe.moc"
