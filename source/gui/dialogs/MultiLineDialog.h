#pragma once

#include "dialogs/FieldDialog.h"
#include "fields/MultiLineField.h"

#include <memory>

namespace Ui {
class TfrmMehrzField;
}

// The dialog of a multi-line text field, with its character limit on the second tab.
class TfrmMehrzField : public velmora::FieldDialogOf<TMehrzField>
{
    Q_OBJECT

public:
    explicit TfrmMehrzField(QWidget *parent = nullptr);
    ~TfrmMehrzField() override;

    void ClearAll();

private:
    std::unique_ptr<Ui::TfrmMehrzField> m_ui;
};
