/*
 * Dialog for a check-box field, which the check-box-list dialog also uses to edit single items.
 * The mapping ties the widgets to the field's members. ClearAll resets the dialog to a default
 * whose value is X. SetCallFromCheckboxList switches item mode, which hides the text-after widgets
 * and leaves the name check to the list dialog.
 */
#include "dialogs/CheckBoxDialog.h"

#include "platform/CurrentLanguage.h"
#include "widgets/QXMessageBox.h"

#include "ui_CheckBoxDialog.h"

TfrmCheckBox::TfrmCheckBox(QWidget *parent)
    : FieldDialogOf(parent)
    , m_ui(std::make_unique<Ui::TfrmCheckBox>())
{
    m_ui->setupUi(this);
    setUpFieldDialog(m_ui->btOk, m_ui->Button1, m_ui->edtName, m_ui->PageControl1);
    openHtmlEditorWith(m_ui->btOpenBeschriftung, m_ui->edtBeschriftung);
    openHtmlEditorWith(m_ui->btHtmlTextNachFeld, m_ui->edtTextNach);

    m_mapping.bind(m_ui->edtName, &TCheckBoxField::Name)
        .bind(m_ui->edtBeschriftung, &TCheckBoxField::Beschriftung)
        .bind(m_ui->edtTextNach, &TCheckBoxField::BeschriftungNach)
        .bind(m_ui->edtVorgabewert, &TCheckBoxField::Vorgabewert)
        .bind(m_ui->MandatoryCheck)
        .bind(m_ui->chkCookie, &TCheckBoxField::Cookie);
}

TfrmCheckBox::~TfrmCheckBox() = default;

void TfrmCheckBox::ClearAll()
{
    // ClearAll also leaves item mode, so the list dialog has to call SetCallFromCheckboxList after
    // it.
    FCallFromCheckBoxList = false;
    TCheckBoxField defaults;
    defaults.Vorgabewert = QStringLiteral("X");
    clearTo(defaults);
}

void TfrmCheckBox::SetCallFromCheckboxList(bool value)
{
    FCallFromCheckBoxList = value;
    m_ui->LabelTextAfterField->setVisible(!value);
    m_ui->edtTextNach->setVisible(!value);
}

QString TfrmCheckBox::itemName() const
{
    return m_ui->edtName->text();
}

bool TfrmCheckBox::acceptClose()
{
    selectFirstTab();
    if (!m_ui->edtName->text().isEmpty() && m_ui->edtVorgabewert->text().isEmpty()) {
        // A warning only: a box without a value is not sent, which may be what the user wants.
        TQXMessageBox::ShowMessage(velmora::languageText(QStringLiteral("txtCheckboxNoValue")));
        m_ui->edtVorgabewert->setFocus();
    }
    // In item mode nameAccepted gets false, and the list dialog's editItem checks the name against
    // the whole form instead.
    return nameAccepted(!FCallFromCheckBoxList);
}
