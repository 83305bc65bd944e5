/*
 * Builds the radio-button field dialog on the shared field-dialog base, pairing the name, caption,
 * choices, mandatory frame, trailing text and the cookie and single-line boxes with TRadioField
 * members.
 */
#include "dialogs/RadioButtonsDialog.h"

#include "ui_RadioButtonsDialog.h"

TfrmRadioButtons::TfrmRadioButtons(QWidget *parent)
    : FieldDialogOf(parent)
    , m_ui(std::make_unique<Ui::TfrmRadioButtons>())
{
    m_ui->setupUi(this);
    setUpFieldDialog(m_ui->btOk, m_ui->Button1, m_ui->edtName, m_ui->PageControl1);
    openHtmlEditorWith(m_ui->btOpenBeschriftung, m_ui->edtBeschriftung);
    openHtmlEditorWith(m_ui->btHtmlTextNachFeld, m_ui->edtTextNach);

    m_mapping
        .bind(m_ui->edtName, &TRadioField::Name)
        .bind(m_ui->edtBeschriftung, &TRadioField::Beschriftung)
        .bind(m_ui->edtFelder, &TRadioField::Felder)
        .bind(m_ui->MandatoryCheck)
        .bind(m_ui->edtTextNach, &TRadioField::BeschriftungNach)
        .bind(m_ui->chkCookie, &TRadioField::Cookie)
        .bind(m_ui->chkSingleLine, &TRadioField::singleline);
}

TfrmRadioButtons::~TfrmRadioButtons() = default;

// No dialog-specific defaults here: a cleared dialog shows exactly what a new TRadioField holds.
void TfrmRadioButtons::ClearAll()
{
    clearTo(TRadioField());
}
