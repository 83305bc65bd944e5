#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;

namespace Ui {
class TfrmFormMailLinkEdit;
}

// The editor of one form-mailer address, with a button that opens the address's self-test.
class TfrmFormMailLinkEdit : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmFormMailLinkEdit(QWidget *parent = nullptr);
    ~TfrmFormMailLinkEdit() override;

    QLineEdit *edtFormmailLink() const;
    void buttonLaunchLinkClick();

private:
    std::unique_ptr<Ui::TfrmFormMailLinkEdit> m_ui;
};
