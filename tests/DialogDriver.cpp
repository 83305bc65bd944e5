/*
 * Drives a modal dialog from its own event loop: the event filter notices each show and schedules
 * runNext, which runs the next queued step or rejects the dialog when none is left.
 */
#include "DialogDriver.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QTimer>

namespace velmora::test {

DialogDriver::DialogDriver(QDialog *dialog)
    : m_dialog(dialog)
    , m_watched(dialog)
{
    dialog->installEventFilter(this);
}

DialogDriver::~DialogDriver()
{
    if (m_dialog)
        m_dialog->removeEventFilter(this);
}

DialogDriver &DialogDriver::then(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

bool DialogDriver::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && event->type() == QEvent::Show) {
        ++shows;
        if (!m_scheduled) {
            m_scheduled = true;
            // A zero timer lets the step run once the dialog's loop is running; m_scheduled stops
            // a second show from queuing another run.
            QTimer::singleShot(0, this, [this] { runNext(); });
        }
    }
    return false;
}

void DialogDriver::runNext()
{
    m_scheduled = false;
    // The QPointer turns null when the dialog is destroyed, so a run still pending then does
    // nothing.
    if (!m_dialog || !m_dialog->isVisible())
        return;
    if (m_steps.empty()) {
        ++unplanned;
        m_dialog->reject();
        return;
    }
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step(m_dialog);
    // A refused OK leaves the dialog open: the next step takes over.
    if (m_dialog && m_dialog->isVisible() && !m_scheduled) {
        m_scheduled = true;
        QTimer::singleShot(0, this, [this] { runNext(); });
    }
}

DialogDriver::Step press(const QString &buttonName)
{
    return [buttonName](QDialog *dialog) {
        if (auto *button = dialog->findChild<QAbstractButton *>(buttonName))
            button->click();
    };
}

} // namespace velmora::test
