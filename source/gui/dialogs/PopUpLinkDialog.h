#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmPopUpLink;
}

// The insert-pop-up-link dialog of the HTML editor: the address, the link text or picture, the
// pop-up window's size, bars and position.
class TfrmPopUpLink : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPopUpLink(QWidget *parent = nullptr);
    ~TfrmPopUpLink() override;

private:
    std::unique_ptr<Ui::TfrmPopUpLink> m_ui;
};
