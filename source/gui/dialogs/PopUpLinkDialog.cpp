#include "dialogs/PopUpLinkDialog.h"

#include "widgets/DialogButtons.h"
#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"
#include "widgets/Localisation.h"
#include "ui_PopUpLinkDialog.h"

TfrmPopUpLink::TfrmPopUpLink(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmPopUpLink>())
{
    m_ui->setupUi(this);
    TFormHelper::startAtFirstControl(this);
    velmora::placeDialogButtons(this, {{m_ui->btOK, QDialogButtonBox::AcceptRole}, {m_ui->btCancel, QDialogButtonBox::RejectRole}});
    velmora::setUpInputs(this);
    resize(422, 331);
    m_ui->cboType->setCurrentIndex(0);
    // Owned by the editor, so the pass over all windows does not reach it.
    SetLanguage(this);
}

TfrmPopUpLink::~TfrmPopUpLink() = default;
