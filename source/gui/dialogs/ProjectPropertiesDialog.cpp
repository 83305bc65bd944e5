#include "dialogs/ProjectPropertiesDialog.h"

#include "platform/HelpAddresses.h"
#include "project/ExtSettings.h"
#include "widgets/DialogButtons.h"
#include "widgets/FieldTypeIcons.h"
#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"
#include "widgets/Localisation.h"
#include "ui_ProjectPropertiesDialog.h"

#include <QDialogButtonBox>
#include <QPushButton>

TfrmProjectSettings::TfrmProjectSettings(TProjectSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmProjectSettings>())
    , m_settings(settings)
{
    m_ui->setupUi(this);
    TFormHelper::startAtFirstControl(this);
    velmora::setUpInputs(this);
    m_ui->SpeedButtonPreviewThankYouPage->setIcon(velmora::openAddressIcon());
    // OK and Cancel stand in the order of the platform's dialogs.
    const auto addButton = [this](const char *name, int tag, QDialogButtonBox::ButtonRole role) {
        QPushButton *button = m_ui->buttonBox->addButton(QString(), role);
        button->setObjectName(QLatin1String(name));
        button->setProperty(velmora::kTagProperty, tag);
        button->setAutoDefault(false);
        return button;
    };
    QPushButton *ok = addButton("btOK", 155, QDialogButtonBox::AcceptRole);
    addButton("btCancel", 156, QDialogButtonBox::RejectRole);
    // OK is the default button, as in the program's other dialogs: Return in an edit and
    // Ctrl+Return anywhere accept; the comment keeps Return for its lines.
    ok->setDefault(true);
    velmora::settleButtonBox(this, m_ui->buttonBox);
    velmora::pressOnControlReturn(this, ok);
    connect(ok, &QPushButton::clicked, this, &TfrmProjectSettings::btOKClick);
    connect(m_ui->SpeedButtonPreviewThankYouPage, &QToolButton::clicked, this, &TfrmProjectSettings::btGOIPClick);

    m_ui->edtTitle->setText(m_settings.title);
    m_ui->edtAuthor->setText(m_settings.author);
    m_ui->edtURL->setText(m_settings.url);
    m_ui->edtCompany->setText(m_settings.company);
    velmora::setMemoText(m_ui->edtComment, m_settings.comment);
    // Owned by the main window for one showing, so the pass over all windows does not reach it.
    SetLanguage(this);
}

TfrmProjectSettings::~TfrmProjectSettings() = default;

void TfrmProjectSettings::btOKClick()
{
    m_settings.title = m_ui->edtTitle->text();
    m_settings.author = m_ui->edtAuthor->text();
    m_settings.url = m_ui->edtURL->text();
    m_settings.company = m_ui->edtCompany->text();
    m_settings.comment = velmora::memoText(m_ui->edtComment);
    accept();
}

void TfrmProjectSettings::btGOIPClick()
{
    velmora::openWebAddress(m_ui->edtURL->text());
}
