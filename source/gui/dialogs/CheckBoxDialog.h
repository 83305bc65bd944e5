#pragma once

#include "dialogs/FieldDialog.h"
#include "fields/CheckBoxField.h"

#include <memory>

namespace Ui {
class TfrmCheckBox;
}

// The dialog of a check-box field; the check-box-list dialog also edits its items with it.
class TfrmCheckBox : public velmora::FieldDialogOf<TCheckBoxField>
{
    Q_OBJECT

public:
    explicit TfrmCheckBox(QWidget *parent = nullptr);
    ~TfrmCheckBox() override;

    void ClearAll();
    // True: the dialog edits an item of a check-box list, which has no text after it and whose
    // name the list dialog checks itself.
    void SetCallFromCheckboxList(bool value);
    QString itemName() const;

protected:
    bool acceptClose() override;

private:
    std::unique_ptr<Ui::TfrmCheckBox> m_ui;
    bool FCallFromCheckBoxList = false;
};
