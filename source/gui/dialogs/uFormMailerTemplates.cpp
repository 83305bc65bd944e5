/*
 * Edits the list of form-mailer addresses stored in the form-mailer file. The list is read when
 * the window is shown; New, Edit and Delete change only the list widget, through one shared link
 * editor. The file is written only when the window closes and the user agrees to save. Every way
 * of closing passes through reject, which asks first and can keep the window open.
 */
#include "uFormMailerTemplates.h"

#include "ErrorReport.h"
#include "FormHelper.h"
#include "FormMailerList.h"
#include "InputControls.h"
#include "Localisation.h"
#include "ProgramSettings.h"
#include "QXMessageBox.h"
#include "uFormmailerInput.h"
#include "ui_uFormMailerTemplates.h"

#include <QLineEdit>
#include <QShowEvent>
#include <QStyle>

TfrmFormMailerTemplates::TfrmFormMailerTemplates(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmFormMailerTemplates>())
    , m_linkEdit(std::make_unique<TfrmFormMailLinkEdit>(this))
{
    m_ui->setupUi(this);
    velmora::setUpInputs(this);
    m_ui->actNew->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    m_ui->actEdit->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_ui->actDelete->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    m_ui->actExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    m_ui->ToolButton1->setDefaultAction(m_ui->actNew);
    m_ui->ToolButton2->setDefaultAction(m_ui->actEdit);
    m_ui->ToolButton3->setDefaultAction(m_ui->actDelete);
    m_ui->ToolButton5->setDefaultAction(m_ui->actExit);
    connect(m_ui->actNew, &QAction::triggered, this, &TfrmFormMailerTemplates::actNewExecute);
    connect(m_ui->actEdit, &QAction::triggered, this, &TfrmFormMailerTemplates::actEditExecute);
    connect(m_ui->actDelete, &QAction::triggered, this, &TfrmFormMailerTemplates::actDeleteExecute);
    connect(m_ui->actExit, &QAction::triggered, this, &TfrmFormMailerTemplates::actExitExecute);
    SetLanguage(this);
}

TfrmFormMailerTemplates::~TfrmFormMailerTemplates() = default;

void TfrmFormMailerTemplates::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show requested by the program reads the file; shows the window system sends on its
    // own, such as a restore, add nothing.
    if (!event->spontaneous())
        FormShow();
}

void TfrmFormMailerTemplates::FormShow()
{
    try {
        m_ui->lstLinks->addItems(velmora::readFormMailers(velmora::formMailerFilePath()));
    } catch (const std::exception &) {
        // Without a readable list the user starts an empty one; saving creates the file.
    }
}

QListWidgetItem *TfrmFormMailerTemplates::selectedEntry() const
{
    // The list makes its first entry current when it takes the focus; only a chosen entry counts.
    QListWidgetItem *item = m_ui->lstLinks->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

// Returns the one link editor, recreating it when needed and repositioning it before each use.
TfrmFormMailLinkEdit &TfrmFormMailerTemplates::linkEditor()
{
    if (!m_linkEdit)
        m_linkEdit = std::make_unique<TfrmFormMailLinkEdit>(this);
    TFormHelper::UpdateFormPosition(m_linkEdit.get());
    return *m_linkEdit;
}

void TfrmFormMailerTemplates::actNewExecute()
{
    // The editor keeps what was typed into it last, so a New offers the previous address.
    TfrmFormMailLinkEdit &editor = linkEditor();
    // An accepted editor adds its address as a new last entry; a cancelled one leaves the list
    // unchanged.
    if (editor.exec() == QDialog::Accepted)
        m_ui->lstLinks->addItem(editor.edtFormmailLink()->text());
}

void TfrmFormMailerTemplates::actEditExecute()
{
    QListWidgetItem *item = selectedEntry();
    if (!item)
        return;
    TfrmFormMailLinkEdit &editor = linkEditor();
    editor.edtFormmailLink()->setText(item->text());
    if (editor.exec() == QDialog::Accepted)
        item->setText(editor.edtFormmailLink()->text());
    // Dropping the editor after an edit means the next New starts from an empty editor, not from
    // the edited address.
    m_linkEdit.reset();
}

void TfrmFormMailerTemplates::actDeleteExecute()
{
    // With no chosen entry this deletes a null pointer, which does nothing; deleting an item
    // removes it from the list widget.
    delete selectedEntry();
}

void TfrmFormMailerTemplates::actExitExecute()
{
    close();
}

// Writes the entries in their list order; a failure in the write propagates to the caller.
void TfrmFormMailerTemplates::SaveToFile()
{
    QStringList addresses;
    for (int i = 0; i < m_ui->lstLinks->count(); ++i)
        addresses.append(m_ui->lstLinks->item(i)->text());
    velmora::writeFormMailers(velmora::formMailerFilePath(), addresses);
}

void TfrmFormMailerTemplates::UpdateFormPosition()
{
    TFormHelper::UpdateFormPosition(this);
}

// True lets the window close: Yes saves and closes unless saving throws, No closes without saving,
// and Cancel keeps it open.
bool TfrmFormMailerTemplates::FormCloseQuery()
{
    const int answer = TQXMessageBox::MessageDialog(velmora::languageText(QStringLiteral("txtSaveChanges")),
                                                    mtConfirmation, {mbYes, mbNo, mbCancel}, 0);
    if (answer == mrCancel)
        return false;
    if (answer == mrYes) {
        try {
            SaveToFile();
        } catch (const std::exception &error) {
            // The list stays open as edited, so the user can try again or give it up.
            velmora::reportError(error);
            return false;
        }
    }
    return true;
}

// Escape, the close button and close() on the visible dialog all end up here, so each way of
// leaving asks about saving first.
void TfrmFormMailerTemplates::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}
