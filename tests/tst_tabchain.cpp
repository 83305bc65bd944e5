#include "GuiTestSupport.h"
#include "MainWindowSupport.h"
#include "TestMain.h"
#include "fields/SingleLineField.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/ProgramStart.h"
#include "widgets/FormHelper.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

using velmora::test::Fixture;

namespace {

// The windows made for one use are reached as the user reaches them: the names of the commands
// (actions or buttons) that open them, from the main window, one window within the other. The
// windows made at start and the field dialogs of the "New" menu are found by themselves.
const QStringList kOpenedWindows[] = {
    {"Eigenschaften1"},
    {"btEditEinleitungText"},
    {"btEditEinleitungText", "actHyperlink"},
    {"btEditEinleitungText", "actPopup"},
};

// A window's tab controls of its own: not those of a window inside it.
QList<QTabWidget *> tabControls(QWidget *window)
{
    QList<QTabWidget *> own;
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (tabs->window() == window)
            own.append(tabs);
    }
    return own;
}

// The control a widget is part of: the inner edit of a combo box or spin box is the box.
QWidget *controlOf(QWidget *widget, QWidget *window)
{
    QWidget *control = widget;
    for (QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w))
            control = w;
    }
    return control;
}

// What a failure calls a control: its name, after the frame it sits in ("MandatoryCheck/chkPflicht").
QString nameOf(QWidget *control, QWidget *window)
{
    if (!control)
        return QStringLiteral("(nothing)");
    QString name = velmora::test::controlName(control);
    if (control->objectName().isEmpty() || control->objectName().startsWith(u"qt_"))
        name += QStringLiteral(" (an unnamed %1 in it)").arg(QLatin1String(control->metaObject()->className()));
    return control->window() == window ? name : name + QStringLiteral(" of another window");
}

// Every control of the window that the keyboard can give the focus to as it is shown now, in
// design order. A tab bar is none: the tabs switch with Control+Tab from any control.
QList<QWidget *> focusableControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window || !widget->isVisibleTo(window) || !widget->isEnabled()
            || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        if (qobject_cast<QTabBar *>(widget) && qobject_cast<QTabWidget *>(widget->parentWidget()))
            continue;
        QWidget *control = controlOf(widget, window);
        if (!controls.contains(control))
            controls.append(control);
    }
    return controls;
}

// Presses Tab in the window from the start of its order until the focus comes back there and
// fails naming every control it never reached, and any it reached twice in the round.
void walkTabChain(QWidget *window)
{
    const QList<QWidget *> expected = focusableControls(window);
    if (expected.isEmpty())
        return;
    TFormHelper::focusStart(window);
    QWidget *start = QApplication::focusWidget() ? controlOf(QApplication::focusWidget(), window) : nullptr;
    QVERIFY2(start && expected.contains(start),
             qPrintable(QStringLiteral("the window starts on %1").arg(nameOf(start, window))));
    QList<QWidget *> round = {start};
    QStringList twice;
    bool back = false;
    for (qsizetype press = 0; press <= expected.size() && !back; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *reached = QApplication::focusWidget() ? controlOf(QApplication::focusWidget(), window) : nullptr;
        back = reached == start;
        if (back)
            break;
        if (round.contains(reached))
            twice.append(nameOf(reached, window));
        round.append(reached);
    }
    QStringList chain;
    for (QWidget *control : round)
        chain.append(nameOf(control, window));
    QStringList missed;
    for (QWidget *control : expected) {
        if (!round.contains(control))
            missed.append(nameOf(control, window));
    }
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("never reached by Tab: %1 (the chain: %2)")
                                              .arg(missed.join(u", "), chain.join(u", "))));
    QVERIFY2(twice.isEmpty(), qPrintable(QStringLiteral("reached twice in one round: %1 (the chain: %2)")
                                             .arg(twice.join(u", "), chain.join(u", "))));
    QVERIFY2(back, qPrintable(QStringLiteral("Tab does not come back to %1 (the chain: %2)")
                                  .arg(nameOf(start, window), chain.join(u", "))));
}

// Presses the command of that name in the window, an action or a button.
bool press(QWidget *window, const QString &name)
{
    if (auto *action = window->findChild<QAction *>(name)) {
        action->trigger();
        return true;
    }
    if (auto *button = window->findChild<QAbstractButton *>(name)) {
        button->click();
        return true;
    }
    return false;
}

// Opens the window the commands lead to, one within the other, runs act on it while it is up and
// closes them all again.
void openThrough(QWidget *from, QStringList commands, const std::function<void(QDialog *)> &act)
{
    const QString command = commands.takeFirst();
    auto missing = std::make_shared<bool>(false);
    auto reached = std::make_shared<bool>(false);
    velmora::test::onModal<QDialog>(
        [reached, commands, act](QDialog *dialog) {
            *reached = true;
            if (commands.isEmpty())
                act(dialog);
            else
                openThrough(dialog, commands, act);
            dialog->reject();
        },
        missing.get());
    QVERIFY2(press(from, command), qPrintable(QStringLiteral("no command %1").arg(command)));
    QTRY_VERIFY2_WITH_TIMEOUT(*reached || *missing, qPrintable(command), 6000);
    QVERIFY2(!*missing, qPrintable(QStringLiteral("%1 opened no window").arg(command)));
}

// A window of the program, and how it is brought up: made at start, or opened by commands.
struct Window
{
    QString className;
    QStringList commands; // empty: made at start
    QStringList tabs;     // the pages of its tab control, if it has one
    std::set<QString> parts; // the classes of the widgets it holds
};

void describe(QWidget *window, Window &described)
{
    described.className = QString::fromLatin1(window->metaObject()->className());
    const QList<QTabWidget *> tabs = tabControls(window);
    if (!tabs.isEmpty()) {
        for (int i = 0; i < tabs.first()->count(); ++i)
            described.tabs.append(tabs.first()->widget(i)->objectName());
    }
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() == window)
            described.parts.insert(QString::fromLatin1(widget->metaObject()->className()));
    }
}

// The program's own windows that are up: not the toolkit's menus, pop-ups and tool tips.
QList<QWidget *> programWindows()
{
    QList<QWidget *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!QByteArray(widget->metaObject()->className()).startsWith('Q'))
            windows.append(widget);
    }
    std::sort(windows.begin(), windows.end(), [](const QWidget *a, const QWidget *b) {
        return qstrcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
    });
    return windows;
}

QWidget *windowOfClass(const QString &className)
{
    for (QWidget *window : programWindows()) {
        if (QLatin1String(window->metaObject()->className()) == className)
            return window;
    }
    return nullptr;
}

// The classes of the window designs: the program's windows and the frames they embed.
std::set<QString> designedClasses()
{
    std::set<QString> classes;
    static const QRegularExpression root(QStringLiteral("<ui [^>]*>\\s*<class>(\\w+)</class>"));
    QDirIterator designs(QStringLiteral(VELMORA_SOURCE), {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
    while (designs.hasNext()) {
        QFile file(designs.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QRegularExpressionMatch match = root.match(QString::fromUtf8(file.readAll()));
        if (match.hasMatch())
            classes.insert(match.captured(1));
    }
    return classes;
}

} // namespace

class TestTabChain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void everyControlInTheTabChain_data();
    void everyControlInTheTabChain();
    void everyWindowIsWalked();

private:
    // Brings the window up, shows the tab and runs walk on it.
    void onWindow(const Window &window, int tab, const std::function<void(QWidget *)> &walk);
    const std::vector<Window> &windows();

    std::unique_ptr<Fixture> m_fixture;
    std::unique_ptr<velmora::ProgramObjects> m_objects;
    std::unique_ptr<TfrmMain> m_mainWindow;
    std::vector<Window> m_windows;
};

void TestTabChain::initTestCase()
{
    m_fixture = std::make_unique<Fixture>(QStringLiteral("English"), true);
    m_objects = std::make_unique<velmora::ProgramObjects>();
    m_mainWindow = velmora::createMainWindow(*m_objects);
    velmora::buildAfterFirstPaint(*m_objects, *m_mainWindow);
    // With a field, the buttons that act on the selected field can take the focus too.
    m_mainWindow->ListField().append(velmora::test::field(std::make_unique<TEinzField>(), QStringLiteral("name")));
    m_mainWindow->UpDateGrid();
    m_mainWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow.get()));
}

void TestTabChain::cleanupTestCase()
{
    m_mainWindow.reset();
    m_objects.reset();
    m_fixture.reset();
}

const std::vector<Window> &TestTabChain::windows()
{
    if (!m_windows.empty())
        return m_windows;
    std::set<QString> seen;
    for (QWidget *made : programWindows()) {
        Window window;
        describe(made, window);
        seen.insert(window.className);
        m_windows.push_back(window);
    }
    QList<QStringList> opened(std::begin(kOpenedWindows), std::end(kOpenedWindows));
    for (QAction *item : m_mainWindow->findChild<QMenu *>(QStringLiteral("PopupNew"))->actions()) {
        if (!item->objectName().isEmpty())
            opened.append({item->objectName()});
    }
    for (const QStringList &commands : opened) {
        Window window;
        window.commands = commands;
        openThrough(m_mainWindow.get(), commands, [&window](QDialog *dialog) { describe(dialog, window); });
        // A dialog kept for the run was found among those made at start.
        if (!window.className.isEmpty() && seen.insert(window.className).second)
            m_windows.push_back(window);
    }
    return m_windows;
}

constexpr int kWindowWait = 60000; // ms: only a window that never comes fails

namespace {

// Keeps a window open while its Tab chain is walked: the splash closes itself every two seconds,
// and a machine busy enough takes longer than that to put it on the screen. Showing a window may
// itself deliver pending events, an overdue timer's among them, so a window made at start gets it
// before it is shown.
class KeepOpen : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void TestTabChain::onWindow(const Window &window, int tab, const std::function<void(QWidget *)> &walk)
{
    const auto showTab = [tab, &walk](QWidget *shown) {
        KeepOpen keepOpen;
        shown->installEventFilter(&keepOpen);
        if (tab >= 0)
            tabControls(shown).first()->setCurrentIndex(tab);
        // A window shown but not yet on the screen cannot be made active; a machine that runs the
        // sanitized tests beside other builds can take seconds for either step.
        QVERIFY(QTest::qWaitForWindowExposed(shown, kWindowWait));
        QApplication::setActiveWindow(shown);
        QVERIFY(QTest::qWaitForWindowActive(shown, kWindowWait));
        walk(shown);
    };
    if (!window.commands.isEmpty()) {
        openThrough(m_mainWindow.get(), window.commands, showTab);
        return;
    }
    QWidget *made = windowOfClass(window.className);
    QVERIFY2(made, qPrintable(window.className));
    const bool wasShown = made->isVisible();
    KeepOpen keepOpen;
    made->installEventFilter(&keepOpen);
    made->show();
    showTab(made);
    if (!wasShown)
        made->hide();
}

void TestTabChain::everyControlInTheTabChain_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("tab"); // -1: the window has no tabs
    const std::vector<Window> &all = windows();
    for (int i = 0; i < int(all.size()); ++i) {
        if (all[i].tabs.isEmpty())
            QTest::newRow(qPrintable(all[i].className)) << i << -1;
        for (int tab = 0; tab < all[i].tabs.size(); ++tab)
            QTest::addRow("%s, %s", qPrintable(all[i].className), qPrintable(all[i].tabs[tab])) << i << tab;
    }
}

// Tab from the start of a window's order reaches every control that can take the focus, in the
// window as it shows and in each of its tabs, and comes back to the start.
void TestTabChain::everyControlInTheTabChain()
{
    QFETCH(int, window);
    QFETCH(int, tab);
    onWindow(windows().at(window), tab, walkTabChain);
}

// The rows reach every window the designs make: each designed class is a window of a row or a
// frame inside one.
void TestTabChain::everyWindowIsWalked()
{
    std::set<QString> reached;
    for (const Window &window : windows()) {
        reached.insert(window.className);
        reached.insert(window.parts.begin(), window.parts.end());
    }
    const std::set<QString> designed = designedClasses();
    QVERIFY2(!designed.empty(), VELMORA_SOURCE);
    QStringList missing;
    for (const QString &className : designed) {
        if (!reached.count(className))
            missing.append(className);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("no row reaches the window %1").arg(missing.join(u", "))));
}

VELMORA_TEST_MAIN(TestTabChain)

#include "tst_tabchain.moc"
