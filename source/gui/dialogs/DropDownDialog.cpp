/*
 * Dialog for a drop-down field. The mapping ties the name, the captions, the size, the Felder
 * entries, the mandatory check and the cookie flag to the field, and ClearAll resets all of them
 * to a default field whose Groesse is 5.
 */
#include "dialogs/DropDownDialog.h"

#include "ui_DropDownDialog.h"

TfrmListBox::TfrmListBox(QWidget *parent)
    : FieldDialogOf(parent)
    , m_ui(std::make_unique<Ui::TfrmListBox>())
{
    m_ui->setupUi(this);
    // Button1 serves as the cancel button here.
    setUpFieldDialog(m_ui->btOk, m_ui->Button1, m_ui->edtName, m_ui->PageControl1);
    openHtmlEditorWith(m_ui->btOpenBeschriftung, m_ui->edtBeschriftung);
    openHtmlEditorWith(m_ui->btHtmlTextNachFeld, m_ui->edtTextNach);

    m_mapping
        .bind(m_ui->edtName, &TDropDownField::Name)
        .bind(m_ui->edtBeschriftung, &TDropDownField::Beschriftung)
        .bind(m_ui->edtTextNach, &TDropDownField::BeschriftungNach)
        .bind(m_ui->edtGroesse, &TDropDownField::Groesse)
        .bind(m_ui->edtFelder, &TDropDownField::Felder)
        .bind(m_ui->MandatoryCheck)
        .bind(m_ui->chkCookie, &TDropDownField::Cookie);
}

TfrmListBox::~TfrmListBox() = default;

void TfrmListBox::ClearAll()
{
    TDropDownField defaults;
    defaults.Groesse = QStringLiteral("5");
    clearTo(defaults);
}
