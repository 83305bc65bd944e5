/*
 * Builds the password field dialog on the shared field-dialog base: buttons, name edit, tabs and
 * the two HTML-editor buttons are wired, then each control is paired with a TPassField member,
 * with the mandatory flag kept in the frame.
 */
#include "dialogs/PasswordDialog.h"

#include "ui_PasswordDialog.h"

TfrmPassField::TfrmPassField(QWidget *parent)
    : FieldDialogOf(parent)
    , m_ui(std::make_unique<Ui::TfrmPassField>())
{
    m_ui->setupUi(this);
    setUpFieldDialog(m_ui->btOk, m_ui->Button1, m_ui->edtName, m_ui->PageControl1);
    openHtmlEditorWith(m_ui->btOpenBeschriftung, m_ui->edtBeschriftung);
    openHtmlEditorWith(m_ui->btHtmlTextNachFeld, m_ui->edtTextNach);

    m_mapping
        .bind(m_ui->edtName, &TPassField::Name)
        .bind(m_ui->edtBeschriftung, &TPassField::Beschriftung)
        .bind(m_ui->edtTextNach, &TPassField::BeschriftungNach)
        .bind(m_ui->edtVorgabewert, &TPassField::Vorgabewert)
        .bind(m_ui->edtGroesse, &TPassField::Groesse)
        .bind(m_ui->edtLaenge, &TPassField::maxLaenge)
        .bind(m_ui->MandatoryCheck)
        .bind(m_ui->chkVorgabeLoeschen, &TPassField::VorgabeLoeschen)
        .bind(m_ui->chkCookie, &TPassField::Cookie);
}

TfrmPassField::~TfrmPassField() = default;

// Starts a new field at size 15 and at most 100 characters; every other member keeps TPassField's
// own default.
void TfrmPassField::ClearAll()
{
    TPassField defaults;
    defaults.Groesse = QStringLiteral("15");
    defaults.maxLaenge = QStringLiteral("100");
    clearTo(defaults);
}
