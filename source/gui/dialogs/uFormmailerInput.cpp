/*
 * Edits one form-mailer address for the address list, which reads and writes the address through
 * the exposed line edit. A button beside it opens the check address built from whatever text has
 * been typed.
 */
#include "uFormmailerInput.h"

#include "HelpAddresses.h"
#include "InputControls.h"
#include "Localisation.h"
#include "QXPlatform.h"
#include "ui_uFormmailerInput.h"

#include <QStyle>

TfrmFormMailLinkEdit::TfrmFormMailLinkEdit(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmFormMailLinkEdit>())
{
    m_ui->setupUi(this);
    velmora::setUpInputs(this);
    m_ui->buttonLaunchLink->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    connect(m_ui->buttonLaunchLink, &QToolButton::clicked, this, &TfrmFormMailLinkEdit::buttonLaunchLinkClick);
    // Owned by the address list, so the pass over all windows does not reach it.
    SetLanguage(this);
}

TfrmFormMailLinkEdit::~TfrmFormMailLinkEdit() = default;

// Exposed so the owning list can fill the editor before it runs and read the result after it is
// accepted.
QLineEdit *TfrmFormMailLinkEdit::edtFormmailLink() const
{
    return m_ui->edtFormmailLink;
}

void TfrmFormMailLinkEdit::buttonLaunchLinkClick()
{
    // Uses the text as it stands, even when empty; the dialog's result is not involved.
    TQXPlatform::Open(velmora::formMailerCheckAddress(m_ui->edtFormmailLink->text()));
}
