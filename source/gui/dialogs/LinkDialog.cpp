/*
 * Sets up the editor's insert-hyperlink dialog: it builds the designed form, places OK and Cancel
 * as accept and reject buttons, prepares the inputs and translates itself. It holds no state
 * beyond its form.
 */
#include "dialogs/LinkDialog.h"

#include "widgets/DialogButtons.h"
#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"
#include "widgets/Localisation.h"
#include "ui_LinkDialog.h"

TfrmLinkEdit::TfrmLinkEdit(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_ui(std::make_unique<Ui::TfrmLinkEdit>())
{
    m_ui->setupUi(this);
    TFormHelper::startAtFirstControl(this);
    velmora::placeDialogButtons(this, {{m_ui->btOK, QDialogButtonBox::AcceptRole}, {m_ui->btCancel, QDialogButtonBox::RejectRole}});
    velmora::setUpInputs(this);
    resize(429, 147);
    // Index -1 leaves the target box empty, so no target is chosen until the user picks one, while
    // the kind starts at its first entry.
    m_ui->cboTarget->setCurrentIndex(-1);
    m_ui->cboType->setCurrentIndex(0);
    // Owned by the editor, so the pass over all windows does not reach it.
    SetLanguage(this);
}

TfrmLinkEdit::~TfrmLinkEdit() = default;
