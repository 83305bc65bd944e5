#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace velmora::test {

// Fails the running test unless every language key that the window's captions are read from has
// a text in every section of the shipped "lang.ini". Call it on each new window.
void verifyLanguageTexts(QWidget *window);

// The program's settings object on the sandbox's files, with the given language stored; gone with
// the object.
class SettingsScope
{
public:
    explicit SettingsScope(const QString &language);
    ~SettingsScope();
};

// A desktop for the dialogs made while the object lives: XDG_CURRENT_DESKTOP names it ("GNOME",
// "KDE"), and the application's style answers the dialog-button layout as that desktop's platform
// theme does (GNOME: Cancel before OK; KDE: OK before Cancel). The offscreen platform's own theme
// gives one layout whatever the desktop, so the variable alone would change nothing here.
class DesktopScope
{
public:
    explicit DesktopScope(const QString &desktop);
    ~DesktopScope();

private:
    QByteArray m_desktop;
    QByteArray m_session;
};

// The object names of the window's buttons among names, as they are shown from left to right.
QStringList shownOrder(QWidget *window, const QStringList &names);

// The named control that has the focus: a spin box's or combo box's inner edit counts as the box,
// a control inside a frame is named after the frame too ("MandatoryCheck/chkPflicht").
QString focusedControl();
// The same name for any widget.
QString controlName(QWidget *widget);

// Rejects every open modal dialog, innermost first.
void closeModalDialogs();

// Runs act on the next modal dialog of kind Dialog once it is up, from the event loop of the
// call that shows it. A dialog that does not come within five seconds is recorded in *missing and
// every open modal dialog is closed, as they are after a check inside act failed: a failing test
// never hangs.
template <typename Dialog>
void onModal(std::function<void(Dialog *)> act, bool *missing)
{
    auto *timer = new QTimer(qApp);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, ticks, act, missing] {
        if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
            if (QTest::currentTestFailed())
                closeModalDialogs();
        } else if (++*ticks > 500) {
            timer->stop();
            timer->deleteLater();
            *missing = true;
            closeModalDialogs();
        }
    });
    timer->start(10);
}

// Runs act on the dialog of kind Dialog that trigger opens, and fails when none came.
template <typename Dialog>
void whileOpen(const std::function<void()> &trigger, const std::function<void(Dialog *)> &act)
{
    bool missing = false;
    onModal<Dialog>(act, &missing);
    trigger();
    QVERIFY2(!missing, "the dialog did not open");
}

} // namespace velmora::test

