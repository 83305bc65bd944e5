/*
 * Edits a TExtSettings with checkboxes, address edits, a captcha message and an encoding combo.
 * loadFrom copies the settings into the controls and saveTo copies them back, so the dialog keeps
 * no copy of its own and the caller decides whether a showing is saved. Three launch buttons each
 * open the address typed in the edit beside them. The constructor builds the controls first and
 * translates last.
 */
#include "dialogs/ExtendedSettingsDialog.h"

#include "platform/HelpAddresses.h"
#include "project/ExtSettings.h"
#include "widgets/DialogButtons.h"
#include "widgets/FieldTypeIcons.h"
#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"
#include "widgets/Localisation.h"
#include "ui_ExtendedSettingsDialog.h"

TfrmErwEinstellungen::TfrmErwEinstellungen(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmErwEinstellungen>())
{
    // setupUi must run first: every later step reaches the controls it creates through m_ui.
    m_ui->setupUi(this);
    TFormHelper::startAtFirstControl(this);
    // Button1 is the accepting button and btCancel the rejecting one; placeDialogButtons arranges
    // them by these roles.
    velmora::placeDialogButtons(this, {{m_ui->Button1, QDialogButtonBox::AcceptRole}, {m_ui->btCancel, QDialogButtonBox::RejectRole}});
    velmora::setUpInputs(this);
    // Only carries the stored captcha text through the dialog.
    m_ui->GroupBox3->hide();
    // The three buttons share one icon; each is wired below to the edit it sits beside.
    for (QToolButton *button : {m_ui->buttonLaunchIP, m_ui->buttonLaunchFileUpload, m_ui->buttonLaunchCaptcha})
        button->setIcon(velmora::openAddressIcon());
    connect(m_ui->buttonLaunchIP, &QToolButton::clicked, this, &TfrmErwEinstellungen::buttonLaunchIPClick);
    connect(m_ui->buttonLaunchFileUpload, &QToolButton::clicked, this, &TfrmErwEinstellungen::buttonLaunchFileUploadClick);
    connect(m_ui->buttonLaunchCaptcha, &QToolButton::clicked, this, &TfrmErwEinstellungen::buttonLaunchCaptchaClick);
    TFormHelper::installTabHandling(this);

    // The tab is chosen only here, so a later showing of the same dialog keeps the tab that was
    // last used.
    m_ui->PageControl1->setCurrentWidget(m_ui->TabSheet1);
    // Translation comes last, after every control exists and the captcha group is hidden.
    SetLanguage(this);
}

TfrmErwEinstellungen::~TfrmErwEinstellungen() = default;

void TfrmErwEinstellungen::loadFrom(const TExtSettings &settings)
{
    // chkMailFelder carries kopie_absender, the copy to the sender.
    m_ui->chkMailFelder->setChecked(settings.kopie_absender);
    m_ui->chkIP->setChecked(settings.ip_informationen);
    m_ui->chkEmptyFields->setChecked(settings.hide_empty_fields);
    m_ui->edtIPSperre->setText(settings.ErrorPages.IPErrorPage);
    m_ui->edtDateiUpload->setText(settings.ErrorPages.FileErrorPage);
    m_ui->edtCaptcha->setText(settings.ErrorPages.CaptchaErrorPage);
    m_ui->edtMeldungCaptcha->setText(settings.ErrorMessages.CaptchaError);
    // An encoding the list does not name ("UTF-8") shows no item and stays until one is picked.
    velmora::setChoiceText(m_ui->cboEncoding, settings.encoding);
}

// The mirror of loadFrom, member for member. A member added to only one of the two is either never
// shown or never written back.
void TfrmErwEinstellungen::saveTo(TExtSettings &settings) const
{
    settings.kopie_absender = m_ui->chkMailFelder->isChecked();
    settings.ip_informationen = m_ui->chkIP->isChecked();
    settings.hide_empty_fields = m_ui->chkEmptyFields->isChecked();
    settings.ErrorPages.IPErrorPage = m_ui->edtIPSperre->text();
    settings.ErrorPages.FileErrorPage = m_ui->edtDateiUpload->text();
    settings.ErrorPages.CaptchaErrorPage = m_ui->edtCaptcha->text();
    settings.encoding = velmora::choiceText(m_ui->cboEncoding);
    settings.ErrorMessages.CaptchaError = m_ui->edtMeldungCaptcha->text();
}

void TfrmErwEinstellungen::buttonLaunchIPClick()
{
    // The text goes to openWebAddress exactly as typed, even when it is empty.
    velmora::openWebAddress(m_ui->edtIPSperre->text());
}

void TfrmErwEinstellungen::buttonLaunchFileUploadClick()
{
    velmora::openWebAddress(m_ui->edtDateiUpload->text());
}

void TfrmErwEinstellungen::buttonLaunchCaptchaClick()
{
    velmora::openWebAddress(m_ui->edtCaptcha->text());
}

void TfrmErwEinstellungen::UpdateFormPosition()
{
    // Placement is left to TFormHelper, as in the other dialogs.
    TFormHelper::UpdateFormPosition(this);
}
