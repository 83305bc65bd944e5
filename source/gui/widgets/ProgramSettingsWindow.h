#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmProgramSet;
}

// The program settings window: the language of the program.
class TfrmProgramSet : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmProgramSet(QWidget *parent = nullptr);
    ~TfrmProgramSet() override;

    // The settings command of the main window: centres the window and shows it modally; on OK with
    // a language chosen, stores it and gives every window its texts at once.
    int chooseLanguage();
    // What the command does once the window has closed with `result`.
    void applyResult(int result);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    std::unique_ptr<Ui::TfrmProgramSet> m_ui;
};
