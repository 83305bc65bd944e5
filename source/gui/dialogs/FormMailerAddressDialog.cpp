/*
 * A dialog with a single edit for one form-mailer address. The owner sets and reads the address
 * through edtFormmailLink around exec. The launch button opens the check address that
 * formMailerCheckAddress builds from the edit's current text.
 */
#include "dialogs/FormMailerAddressDialog.h"

#include "platform/HelpAddresses.h"
#include "widgets/DialogButtons.h"
#include "widgets/FieldTypeIcons.h"
#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"
#include "widgets/Localisation.h"
#include "ui_FormMailerAddressDialog.h"

TfrmFormMailLinkEdit::TfrmFormMailLinkEdit(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmFormMailLinkEdit>())
{
    m_ui->setupUi(this);
    TFormHelper::startAtFirstControl(this);
    velmora::placeDialogButtons(this, {{m_ui->btOK, QDialogButtonBox::AcceptRole}, {m_ui->btCancel, QDialogButtonBox::RejectRole}});
    velmora::setUpInputs(this);
    m_ui->buttonLaunchLink->setIcon(velmora::openAddressIcon());
    connect(m_ui->buttonLaunchLink, &QToolButton::clicked, this, &TfrmFormMailLinkEdit::buttonLaunchLinkClick);
    // Owned by the address list, so the pass over all windows does not reach it.
    SetLanguage(this);
}

TfrmFormMailLinkEdit::~TfrmFormMailLinkEdit() = default;

// Returns the edit itself rather than its text, so the caller can both preset it and read it back;
// the pointer is valid as long as the dialog is.
QLineEdit *TfrmFormMailLinkEdit::edtFormmailLink() const
{
    return m_ui->edtFormmailLink;
}

void TfrmFormMailLinkEdit::buttonLaunchLinkClick()
{
    // It uses the text as it stands now, not an accepted value, so an address can be checked
    // before OK.
    velmora::openWebAddress(velmora::formMailerCheckAddress(m_ui->edtFormmailLink->text()));
}
