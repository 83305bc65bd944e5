#include "dialogs/FormMailerListWindow.h"

#include "dialogs/FormMailerAddressDialog.h"
#include "platform/CurrentLanguage.h"
#include "platform/Seams.h"
#include "project/FormMailerList.h"
#include "ui_FormMailerListWindow.h"
#include "widgets/DialogButtons.h"
#include "widgets/ErrorReport.h"
#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"
#include "widgets/Localisation.h"
#include "widgets/QXMessageBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QShowEvent>
#include <QStyle>

namespace {
// The text an entry had in the file; none for an entry the user added.
constexpr int kReadRole = Qt::UserRole + 1;
} // namespace

TfrmFormMailerTemplates::TfrmFormMailerTemplates(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmFormMailerTemplates>())
    , m_linkEdit(std::make_unique<TfrmFormMailLinkEdit>(this))
{
    m_ui->setupUi(this);
    TFormHelper::startAtFirstControl(this);
    velmora::pressFocusedButtonOnReturn(this);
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
    // From the keyboard: Return edits the entry with the focus, Delete deletes it.
    connect(m_ui->lstLinks, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        m_ui->lstLinks->setCurrentItem(item);
        if (m_ui->actEdit->isEnabled())
            actEditExecute();
    });
    m_ui->lstLinks->installEventFilter(this);
    SetLanguage(this);
}

TfrmFormMailerTemplates::~TfrmFormMailerTemplates() = default;

void TfrmFormMailerTemplates::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
        m_ui->lstLinks->setFocus(Qt::OtherFocusReason);
    }
}

bool TfrmFormMailerTemplates::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->lstLinks && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // The entry with the focus counts as chosen, as it does for Return.
            if (QListWidgetItem *item = m_ui->lstLinks->currentItem())
                m_ui->lstLinks->setCurrentItem(item);
            if (m_ui->actDelete->isEnabled())
                actDeleteExecute();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmFormMailerTemplates::FormShow()
{
    // Without a list file the user starts an empty one, which saving creates. A file that is
    // there but cannot be read has been told of; it is never written over, so the window then
    // only shows the empty list and closes without asking.
    const std::optional<QStringList> addresses = velmora::readFormMailersOrTell(velmora::formMailerFilePath());
    m_fileUnreadable = !addresses;
    showAddresses(addresses.value_or(QStringList()));
    for (QAction *action : {m_ui->actNew, m_ui->actEdit, m_ui->actDelete})
        action->setEnabled(addresses.has_value());
}

QListWidgetItem *TfrmFormMailerTemplates::selectedEntry() const
{
    // The list makes its first entry current when it takes the focus; only a chosen entry counts.
    QListWidgetItem *item = m_ui->lstLinks->currentItem();
    return item && item->isSelected() ? item : nullptr;
}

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
    m_linkEdit.reset();
}

void TfrmFormMailerTemplates::actDeleteExecute()
{
    QListWidgetItem *item = selectedEntry();
    if (!item)
        return;
    // As every other list of the program: a stray click or key press deletes nothing.
    if (TQXMessageBox::MessageDialog(velmora::languageText(QStringLiteral("txtMainFrmDelete")), mtConfirmation,
                                     {mbYes, mbNo}, 0)
        == mrYes)
        delete item;
}

void TfrmFormMailerTemplates::actExitExecute()
{
    close();
}

void TfrmFormMailerTemplates::showAddresses(const QStringList &addresses)
{
    // Each entry remembers what the file held, so that the user's changes can be told from those
    // of another window.
    m_ui->lstLinks->clear();
    for (const QString &address : addresses) {
        auto *item = new QListWidgetItem(address, m_ui->lstLinks);
        item->setData(kReadRole, address);
    }
    m_read = addresses;
}

void TfrmFormMailerTemplates::SaveToFile()
{
    QList<velmora::FormMailerEntry> entries;
    for (int i = 0; i < m_ui->lstLinks->count(); ++i) {
        const QListWidgetItem *item = m_ui->lstLinks->item(i);
        const QVariant read = item->data(kReadRole);
        entries.append({item->text(), read.isValid() ? std::optional<QString>(read.toString()) : std::nullopt});
    }
    const velmora::FormMailerSaving saving = velmora::saveFormMailers(velmora::formMailerFilePath(), m_read, entries);
    if (saving.changed) {
        showAddresses(saving.saved);
        velmora::showMessage(velmora::ownMessage(QStringLiteral("txtFormMailersChanged"),
                                                 "The list of form-mailer addresses was changed meanwhile; your changes "
                                                 "were made to the list as it is now."));
    }
}

void TfrmFormMailerTemplates::UpdateFormPosition()
{
    TFormHelper::UpdateFormPosition(this);
}

bool TfrmFormMailerTemplates::FormCloseQuery()
{
    if (m_fileUnreadable)
        return true;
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

void TfrmFormMailerTemplates::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}
