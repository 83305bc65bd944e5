#pragma once

#include "dialogs/FieldDialog.h"
#include "fields/SingleLineField.h"

#include <memory>

namespace Ui {
class TfrmEinzField;
}

// The dialog of a single-line text field, with its mandatory check on the form itself.
class TfrmEinzField : public velmora::FieldDialogOf<TEinzField>
{
    Q_OBJECT

public:
    explicit TfrmEinzField(QWidget *parent = nullptr);
    ~TfrmEinzField() override;

    // A new field keeps the check kind and minimum length the dialog showed last.
    void ClearAll();

private Q_SLOTS:
    void cboCheckTypeSelect();

private:
    void afterLoad() override;

    std::unique_ptr<Ui::TfrmEinzField> m_ui;
};
