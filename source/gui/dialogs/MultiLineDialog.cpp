/*
 * Builds the multi-line field dialog on the shared field-dialog base. The constructor wires OK,
 * Cancel, the name edit and the tabs, opens the HTML editor from both caption buttons, and pairs
 * each control with a TMehrzField member. ClearAll then fills those controls from a field with
 * this dialog's own defaults.
 */
#include "dialogs/MultiLineDialog.h"

#include "platform/CurrentLanguage.h"

#include "ui_MultiLineDialog.h"

TfrmMehrzField::TfrmMehrzField(QWidget *parent)
    : FieldDialogOf(parent)
    , m_ui(std::make_unique<Ui::TfrmMehrzField>())
{
    m_ui->setupUi(this);
    setUpFieldDialog(m_ui->btOk, m_ui->Button1, m_ui->edtName, m_ui->PageControl1);
    openHtmlEditorWith(m_ui->btOpenBeschriftung, m_ui->edtBeschriftung);
    openHtmlEditorWith(m_ui->btHtmlTextNachFeld, m_ui->edtTextNach);

    m_mapping
        .bind(m_ui->edtName, &TMehrzField::Name)
        .bind(m_ui->edtBeschriftung, &TMehrzField::Beschriftung)
        .bind(m_ui->edtTextNach, &TMehrzField::BeschriftungNach)
        .bind(m_ui->edtVorgabewert, &TMehrzField::Vorgabewert)
        .bind(m_ui->edtHoehe, &TMehrzField::Hoehe)
        .bind(m_ui->edtBreite, &TMehrzField::Breite)
        .bind(m_ui->MandatoryCheck)
        .bind(m_ui->edtMaxZeichen, &TMehrzField::maxLaenge)
        .bind(m_ui->chkZeichenUebrig, &TMehrzField::zeichenAnzeige)
        .bind(m_ui->edtZeichenUebrig, &TMehrzField::zeichenAnzeigeText)
        .bind(m_ui->chkVorgabeLoeschen, &TMehrzField::VorgabeLoeschen)
        .bind(m_ui->chkCookie, &TMehrzField::Cookie);
}

TfrmMehrzField::~TfrmMehrzField() = default;

void TfrmMehrzField::ClearAll()
{
    // A new field is 5 rows by 40 columns, and its characters-left text comes from the current
    // language, so it follows the language in use when the field is cleared.
    TMehrzField defaults;
    defaults.Hoehe = QStringLiteral("5");
    defaults.Breite = QStringLiteral("40");
    defaults.zeichenAnzeigeText = velmora::languageText(QStringLiteral("txtMultiline0"));
    clearTo(defaults);
}
