#pragma once

#include "project/FieldTemplates.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmVorlagen;
}

// The template manager: lists the templates of "vorlagen.xml" by caption, as the file is when the
// window opens, and deletes one at a time: the one the user picked, wherever the file holds it by
// then.
class TfrmVorlagen : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmVorlagen(QWidget *parent = nullptr);
    ~TfrmVorlagen() override;

    // Deletes the selected template from the file after asking. A deletion that cannot be
    // written is reported and leaves the file and the list as they were. A file changed
    // meanwhile is listed afresh, and the user told.
    void btDelClick();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fillList();
    void showList();
    void fitTitle();

    std::unique_ptr<Ui::TfrmVorlagen> m_ui;
    velmora::TFieldTemplates m_templates;
};
