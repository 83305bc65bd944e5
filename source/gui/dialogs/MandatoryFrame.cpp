/*
 * Wraps the mandatory check box and its message edit as one frame, whose properties read and write
 * those two controls directly, so the frame keeps no state of its own.
 */
#include "dialogs/MandatoryFrame.h"

#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"

#include "ui_MandatoryFrame.h"

TMandatoryCheck::TMandatoryCheck(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TMandatoryCheck>())
{
    m_ui->setupUi(this);
    velmora::setUpInputs(this);
    velmora::markAsFrame(this);
}

TMandatoryCheck::~TMandatoryCheck() = default;

bool TMandatoryCheck::GetChecked() const
{
    // The check box's state is the property's value, so a field dialog that binds the frame sees
    // every click at once.
    return m_ui->chkPflicht->isChecked();
}

void TMandatoryCheck::SetChecked(bool checked)
{
    m_ui->chkPflicht->setChecked(checked);
}

QString TMandatoryCheck::GetText() const
{
    return m_ui->edtMeldung->text();
}

void TMandatoryCheck::SetText(const QString &text)
{
    m_ui->edtMeldung->setText(text);
}
