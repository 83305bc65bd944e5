/*
 * Edits a project's title, author, web address, company and comment. The constructor copies these
 * from the referenced settings into the inputs, and only btOKClick writes the inputs back before
 * accepting, so closing the dialog any other way leaves the settings as they were. The arrow
 * button opens whatever address the URL field holds at that moment.
 */
#include "uProjectSettings.h"

#include "InputControls.h"
#include "Localisation.h"
#include "QXPlatform.h"
#include "uErweiterteEinstellungen.h"
#include "ui_uProjectSettings.h"

#include <QStyle>

// settings is held by reference and must outlive the dialog; it is written only when OK is
// clicked.
TfrmProjectSettings::TfrmProjectSettings(TProjectSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmProjectSettings>())
    , m_settings(settings)
{
    m_ui->setupUi(this);
    velmora::setUpInputs(this);
    m_ui->SpeedButtonPreviewThankYouPage->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    connect(m_ui->btOK, &QPushButton::clicked, this, &TfrmProjectSettings::btOKClick);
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
    // Uses the address as now typed, even before OK stores it.
    TQXPlatform::Open(m_ui->edtURL->text());
}
