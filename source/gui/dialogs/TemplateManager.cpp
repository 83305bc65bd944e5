#include "dialogs/TemplateManager.h"

#include "platform/CurrentLanguage.h"
#include "platform/Seams.h"
#include "platform/XmlFile.h"
#include "project/FieldTemplates.h"
#include "ui_TemplateManager.h"
#include "widgets/DialogButtons.h"
#include "widgets/ErrorReport.h"
#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"
#include "widgets/Localisation.h"
#include "widgets/QXMessageBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QShowEvent>
#include <QStyle>

TfrmVorlagen::TfrmVorlagen(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmVorlagen>())
    , m_templates(velmora::templateFilePath())
{
    m_ui->setupUi(this);
    TFormHelper::startAtFirstControl(this);
    velmora::pressFocusedButtonOnReturn(this);
    velmora::setUpInputs(this);
    connect(m_ui->btDel, &QPushButton::clicked, this, &TfrmVorlagen::btDelClick);
    fillList();
    SetLanguage(this);
}

TfrmVorlagen::~TfrmVorlagen() = default;

void TfrmVorlagen::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::FontChange)
        fitTitle();
}

void TfrmVorlagen::fitTitle()
{
    // The narrow list would cut the title ("Vorlagen ve..."): the window is as wide as its title
    // in a bold title-bar font, with the program's name the window system adds, beside the
    // window's icon and buttons.
    QString title = windowTitle();
    if (!QGuiApplication::applicationDisplayName().isEmpty())
        title += QStringLiteral(" \u2014 ") + QGuiApplication::applicationDisplayName();
    QFont bold = font();
    bold.setBold(true);
    const int room = 6 * style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    setMinimumWidth(QFontMetrics(bold).horizontalAdvance(title) + room);
}

void TfrmVorlagen::showEvent(QShowEvent *event)
{
    // Templates saved since the last showing are listed too.
    if (!event->spontaneous())
        fillList();
    QDialog::showEvent(event);
}

void TfrmVorlagen::fillList()
{
    try {
        m_templates.reload();
    } catch (const std::exception &error) {
        velmora::tellTemplatesUnavailable(velmora::templateFilePath(), error);
    }
    showList();
}

void TfrmVorlagen::showList()
{
    m_ui->listVorlagen->clear();
    m_ui->listVorlagen->addItems(m_templates.names());
}

void TfrmVorlagen::btDelClick()
{
    // The list makes its first entry current when it takes the focus; only a chosen entry counts.
    const QListWidgetItem *item = m_ui->listVorlagen->currentItem();
    if (!item || !item->isSelected())
        return;
    const int index = m_ui->listVorlagen->row(item);
    const QString picked = item->text();
    if (TQXMessageBox::MessageDialog(velmora::languageText(QStringLiteral("txtVorlagenDelete1")), mtConfirmation,
                                     {mbYes, mbNo}, 0)
        != mrYes)
        return;
    bool removed = false;
    try {
        removed = m_templates.remove(index);
    } catch (const velmora::WriteError &error) {
        velmora::reportError(error);
        return;
    } catch (const std::exception &error) {
        // The file became unreadable while the list was shown.
        if (!velmora::tellTemplatesUnavailable(velmora::templateFilePath(), error))
            velmora::reportError(velmora::templatesUnavailableText(velmora::templateFilePath(), error));
        return;
    }
    if (m_templates.fileChanged()) {
        showList();
        velmora::showMessage(velmora::templatesChangedText(picked, removed));
    } else {
        delete m_ui->listVorlagen->takeItem(index);
    }
}
