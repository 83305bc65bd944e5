#pragma once

#include "dialogs/FieldDialog.h"
#include "fields/RadioField.h"

#include <memory>

namespace Ui {
class TfrmRadioButtons;
}

// The dialog of a radio-button group; its choices are one "#"-separated text.
class TfrmRadioButtons : public velmora::FieldDialogOf<TRadioField>
{
    Q_OBJECT

public:
    explicit TfrmRadioButtons(QWidget *parent = nullptr);
    ~TfrmRadioButtons() override;

    void ClearAll();

private:
    std::unique_ptr<Ui::TfrmRadioButtons> m_ui;
};
