#pragma once

#include "dialogs/FieldDialog.h"
#include "fields/CalendarField.h"
#include "project/ExtSettings.h"

#include <memory>

namespace Ui {
class TfrmCalender;
}

// The dialog of a calendar field. Its design tab edits the pop-up design that every calendar
// field of the form shares, and can preview it in the browser.
class TfrmCalender : public velmora::FieldDialogOf<TCalField>
{
    Q_OBJECT

public:
    // design is the project's calendar design: shown whenever the dialog shows, written by OK.
    explicit TfrmCalender(TCalendarDesign *design, QWidget *parent = nullptr);
    ~TfrmCalender() override;

    // Builds the preview page from the template, the page's pop-up script and the design on
    // screen, writes it to the preview folder and opens it; a failure is reported in one warning.
    // The page's path.
    QString ShowPreview();
    // The preview folder + "cal_preview.html"; throws velmora::IoError without a folder.
    static QString previewPath();

protected:
    bool acceptClose() override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void btOkClick();

private:
    // The design tab's values; the date format only where one is chosen.
    TCalendarDesign designOnScreen() const;
    void showDesign(const TCalendarDesign &design);

    std::unique_ptr<Ui::TfrmCalender> m_ui;
    TCalendarDesign *m_design;
};
