#pragma once

#include "dialogs/FieldDialog.h"
#include "fields/DropDownField.h"

#include <memory>

namespace Ui {
class TfrmListBox;
}

// The dialog of a drop-down or list-box field; its choices are one "#"-separated text.
class TfrmListBox : public velmora::FieldDialogOf<TDropDownField>
{
    Q_OBJECT

public:
    explicit TfrmListBox(QWidget *parent = nullptr);
    ~TfrmListBox() override;

    void ClearAll();

private:
    std::unique_ptr<Ui::TfrmListBox> m_ui;
};
