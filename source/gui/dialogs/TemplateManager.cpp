#include "dialogs/TemplateManager.h"

#include "platform/ProgramSettings.h"
#include "platform/XmlFile.h"
#include "project/FieldTemplates.h"
#include "widgets/DialogButtons.h"
#include "widgets/ErrorReport.h"
#include "widgets/InputControls.h"
#include "widgets/Localisation.h"
#include "widgets/QXMessageBox.h"
#include "ui_TemplateManager.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QShowEvent>
#include <QStyle>

namespace {

void removeTemplate(const QString &path, int index)
{
    velmora::XmlElement root = velmora::readXmlFile(path);
    // Only appends happen elsewhere while the list is shown, so a missing position means the file
    // was replaced behind our back: delete nothing rather than the wrong template.
    if (index >= root.childCount())
        throw velmora::ContentError(velmora::ownMessage(QStringLiteral("txtTemplateMissing"), "The template file holds no template %1.",
                                                        {QString::number(index + 1)}));
    root.removeChildAt(index);
    velmora::writeXmlFile(path, root);
}

} // namespace

TfrmVorlagen::TfrmVorlagen(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmVorlagen>())
{
    m_ui->setupUi(this);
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
    m_ui->listVorlagen->clear();
    try {
        m_ui->listVorlagen->addItems(velmora::readTemplateNames(velmora::templateFilePath()));
    } catch (const std::exception &) {
        // The main window's template list has told the user of this file already.
    }
}

void TfrmVorlagen::btDelClick()
{
    // The list makes its first entry current when it takes the focus; only a chosen entry counts.
    const QListWidgetItem *item = m_ui->listVorlagen->currentItem();
    if (!item || !item->isSelected())
        return;
    const int index = m_ui->listVorlagen->row(item);
    if (TQXMessageBox::MessageDialog(velmora::languageText(QStringLiteral("txtVorlagenDelete1")), mtConfirmation,
                                     {mbYes, mbNo}, 0)
        != mrYes)
        return;
    try {
        removeTemplate(velmora::templateFilePath(), index);
    } catch (const std::exception &error) {
        velmora::reportError(error);
        return;
    }
    delete m_ui->listVorlagen->takeItem(index);
}
