/*
 * A dialog for choosing the program's language from the list Settings holds. The constructor
 * builds the form, places OK and Cancel, sizes it and applies the current language. Each show the
 * program itself causes refills the combo box and selects the stored language. chooseLanguage runs
 * the dialog and passes its result to applyResult, which stores the choice and applies the texts
 * again.
 */
#include "widgets/ProgramSettingsWindow.h"

#include "platform/ProgramSettings.h"
#include "widgets/DialogButtons.h"
#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"
#include "widgets/Localisation.h"
#include "ui_ProgramSettingsWindow.h"

#include <QShowEvent>

TfrmProgramSet::TfrmProgramSet(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TfrmProgramSet>())
{
    m_ui->setupUi(this);
    TFormHelper::startAtFirstControl(this);
    velmora::placeDialogButtons(this, {{m_ui->btOK, QDialogButtonBox::AcceptRole}, {m_ui->btCancel, QDialogButtonBox::RejectRole}});
    velmora::setUpInputs(this);
    resize(362, 113);
    SetLanguage(this);
}

TfrmProgramSet::~TfrmProgramSet() = default;

void TfrmProgramSet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when the dialog is restored after
    // being minimised. They do not refill the list, so a choice being made is not lost.
    if (!event->spontaneous())
        FormShow();
}

void TfrmProgramSet::FormShow()
{
    m_ui->CmbLanguage->clear();
    if (Settings && Settings->LanguageList())
        m_ui->CmbLanguage->addItems(*Settings->LanguageList());
    const QString language = Settings ? Settings->Language() : QString();
    // MatchFixedString compares without regard to case. A stored language not in the list gives
    // index -1 and leaves nothing selected.
    m_ui->CmbLanguage->setCurrentIndex(m_ui->CmbLanguage->findText(language, Qt::MatchFixedString));
}

int TfrmProgramSet::chooseLanguage()
{
    TFormHelper::UpdateFormPosition(this);
    const int result = exec();
    applyResult(result);
    return result;
}

void TfrmProgramSet::applyResult(int result)
{
    // Nothing is stored on Cancel, with nothing selected, or without Settings.
    if (result != QDialog::Accepted || m_ui->CmbLanguage->currentIndex() < 0 || !Settings)
        return;
    Settings->SetLanguage(m_ui->CmbLanguage->currentText());
    SetLanguage();
}
