/*
 * Binds a TFileField to its dialog. One mapping ties the name, the caption, the text after the
 * field, the size and the mandatory frame to their controls, and serves both loading and saving.
 * ClearAll loads a field whose size is 15.
 */
#include "dialogs/FileUploadDialog.h"

#include "ui_FileUploadDialog.h"

TfrmFileUpload::TfrmFileUpload(QWidget *parent)
    : FieldDialogOf(parent)
    , m_ui(std::make_unique<Ui::TfrmFileUpload>())
{
    m_ui->setupUi(this);
    // There is no tab control, so nullptr is passed; edtName is the field whose name rules OK
    // checks.
    setUpFieldDialog(m_ui->btOk, m_ui->Button1, m_ui->edtName, nullptr);
    openHtmlEditorWith(m_ui->btOpenBeschriftung, m_ui->edtBeschriftung);
    openHtmlEditorWith(m_ui->btHtmlTextNachFeld, m_ui->edtTextNach);

    m_mapping
        .bind(m_ui->edtName, &TFileField::Name)
        .bind(m_ui->edtBeschriftung, &TFileField::Beschriftung)
        .bind(m_ui->edtTextNach, &TFileField::BeschriftungNach)
        .bind(m_ui->edtGroesse, &TFileField::Groesse)
        .bind(m_ui->MandatoryCheck);
}

TfrmFileUpload::~TfrmFileUpload() = default;

void TfrmFileUpload::ClearAll()
{
    TFileField defaults;
    // Groesse is text, so the default size is given as a string.
    defaults.Groesse = QStringLiteral("15");
    clearTo(defaults);
}
