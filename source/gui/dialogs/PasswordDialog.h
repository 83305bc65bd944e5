/*
 * Declares the password field dialog, which edits a TPassField through the shared field-dialog
 * base and resets itself with ClearAll.
 */
#pragma once

#include "dialogs/FieldDialog.h"
#include "fields/PasswordField.h"

#include <memory>

namespace Ui {
class TfrmPassField;
}

// The dialog of a password field.
class TfrmPassField : public velmora::FieldDialogOf<TPassField>
{
    Q_OBJECT

public:
    explicit TfrmPassField(QWidget *parent = nullptr);
    ~TfrmPassField() override;

    void ClearAll();

private:
    std::unique_ptr<Ui::TfrmPassField> m_ui;
};
