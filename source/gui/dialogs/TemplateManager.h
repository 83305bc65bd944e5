#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmVorlagen;
}

// The template manager: lists the templates of "vorlagen.xml" by caption, as the file is when the
// window opens, and deletes one at a time. Entry i of the list stands for template i of the file.
class TfrmVorlagen : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmVorlagen(QWidget *parent = nullptr);
    ~TfrmVorlagen() override;

    // Deletes the selected template from the file after asking. A deletion that cannot be
    // written is reported and leaves the file and the list as they were.
    void btDelClick();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fillList();
    void fitTitle();

    std::unique_ptr<Ui::TfrmVorlagen> m_ui;
};
