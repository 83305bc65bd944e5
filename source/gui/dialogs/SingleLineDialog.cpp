/*
 * Builds the single-line field dialog on the shared field-dialog base. Unlike the other field
 * dialogs it binds the mandatory check and message as separate controls, together with a check
 * kind and a minimum length. The minimum-length box is shown only for one check kind, and the
 * dialog sets that visibility both when the kind changes and after each load.
 */
#include "dialogs/SingleLineDialog.h"

#include "ui_SingleLineDialog.h"

#include <limits>

TfrmEinzField::TfrmEinzField(QWidget *parent)
    : FieldDialogOf(parent)
    , m_ui(std::make_unique<Ui::TfrmEinzField>())
{
    m_ui->setupUi(this);
    // Any whole number is a minimum length the field can hold, so saving never fails.
    m_ui->edtMindestLaenge->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setUpFieldDialog(m_ui->btOk, m_ui->buttonCancel, m_ui->edtName, m_ui->PageControl1);
    openHtmlEditorWith(m_ui->btOpenBeschriftung, m_ui->edtBeschriftung);
    openHtmlEditorWith(m_ui->btHtmlTextNachFeld, m_ui->edtTextNach);
    // Keeps the minimum-length controls in step while the user changes the check kind.
    connect(m_ui->cboCheckType, &QComboBox::currentIndexChanged, this, &TfrmEinzField::cboCheckTypeSelect);

    m_mapping.bind(m_ui->edtName, &TEinzField::Name)
        .bind(m_ui->edtBeschriftung, &TEinzField::Beschriftung)
        .bind(m_ui->edtTextNach, &TEinzField::BeschriftungNach)
        .bind(m_ui->edtVorgabewert, &TEinzField::Vorgabewert)
        .bind(m_ui->edtGroesse, &TEinzField::Groesse)
        .bind(m_ui->edtLaenge, &TEinzField::maxLaenge)
        .bind(m_ui->chkPflicht, &TEinzField::Pflicht)
        .bind(m_ui->edtMeldung, &TEinzField::Meldung)
        .bind(m_ui->chkVorgabeLoeschen, &TEinzField::VorgabeLoeschen)
        .bind(m_ui->cboCheckType, &TEinzField::PflichtFeldTyp)
        .bind(m_ui->edtMindestLaenge, &TEinzField::MinPflichtLaenge)
        .bind(m_ui->chkCookie, &TEinzField::Cookie);
}

TfrmEinzField::~TfrmEinzField() = default;

void TfrmEinzField::ClearAll()
{
    TEinzField defaults;
    defaults.Groesse = QStringLiteral("15");
    defaults.maxLaenge = QStringLiteral("100");
    // The check kind and minimum length are taken from the controls as they stand, so a new field
    // repeats the last choice instead of resetting it.
    defaults.PflichtFeldTyp = velmora::choiceIndex(m_ui->cboCheckType);
    defaults.MinPflichtLaenge = m_ui->edtMindestLaenge->value();
    clearTo(defaults);
}

// currentIndexChanged fires only on a real change: a loaded kind equal to the one already shown
// sends no signal, so visibility is set here explicitly.
void TfrmEinzField::afterLoad()
{
    cboCheckTypeSelect();
}

void TfrmEinzField::cboCheckTypeSelect()
{
    // Only index 3 shows the minimum length: at index 3 both controls appear, and at 0 they are
    // hidden.
    const bool minimumLength = m_ui->cboCheckType->currentIndex() == 3;
    m_ui->lblMindestLaenge->setVisible(minimumLength);
    m_ui->edtMindestLaenge->setVisible(minimumLength);
}
