#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

class QDialog;

namespace velmora::test {

// Plays the user of a modal dialog: each queued step runs once the dialog is up and ends by
// pressing one of its buttons. When the dialog is still open after a step (a refused OK) the
// next step runs; a dialog open with no step left is cancelled and counted, so no test waits.
class DialogDriver : public QObject
{
public:
    explicit DialogDriver(QDialog *dialog);
    ~DialogDriver() override;

    using Step = std::function<void(QDialog *)>;
    DialogDriver &then(Step step);

    int shows = 0;
    int unplanned = 0;
    bool finished() const { return m_steps.empty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runNext();

    QPointer<QDialog> m_dialog;
    // The same dialog as an object, for telling its events apart: the filter also sees the events
    // of its destruction, when it is only a QWidget any more and no QDialog pointer may be made of
    // it.
    const QObject *m_watched;
    std::deque<Step> m_steps;
    bool m_scheduled = false;
};

// Steps that press the dialog's button with that object name.
DialogDriver::Step press(const QString &buttonName);

} // namespace velmora::test
