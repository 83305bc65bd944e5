#pragma once

#include "dialogs/FieldDialog.h"
#include "fields/TextRowField.h"

#include <memory>

namespace Ui {
class TfrmZwText;
}

// The dialog of a text row: its whole text, markup allowed. It has no name to check.
class TfrmZwText : public velmora::FieldDialogOf<TZwField>
{
    Q_OBJECT

public:
    explicit TfrmZwText(QWidget *parent = nullptr);
    ~TfrmZwText() override;

    void ClearAll();

protected:
    bool acceptClose() override { return true; }

private:
    std::unique_ptr<Ui::TfrmZwText> m_ui;
};
