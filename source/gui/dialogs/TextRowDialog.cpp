/*
 * Builds the text-row dialog, whose only bound control is the row's text, held in the field's
 * caption.
 */
#include "dialogs/TextRowDialog.h"

#include "ui_TextRowDialog.h"

TfrmZwText::TfrmZwText(QWidget *parent)
    : FieldDialogOf(parent)
    , m_ui(std::make_unique<Ui::TfrmZwText>())
{
    m_ui->setupUi(this);
    // Null name edit and page control: this dialog has neither a name to check nor tabs.
    setUpFieldDialog(m_ui->btOk, m_ui->Button1, nullptr, nullptr);

    m_mapping
        .bind(m_ui->edtZwischentext, &TZwField::Beschriftung);
}

TfrmZwText::~TfrmZwText() = default;

void TfrmZwText::ClearAll()
{
    clearTo(TZwField());
}
