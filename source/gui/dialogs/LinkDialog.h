#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmLinkEdit;
}

// The insert-hyperlink dialog of the HTML editor: address, target, kind (text or picture) and
// the link text.
class TfrmLinkEdit : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmLinkEdit(QWidget *parent = nullptr);
    ~TfrmLinkEdit() override;

private:
    std::unique_ptr<Ui::TfrmLinkEdit> m_ui;
};
