/*
 * A small widget with one check box, whose state GetChecked and SetChecked read and write and
 * which is exposed as the IsChecked property.
 */
#include "dialogs/CookieFrame.h"

#include "widgets/FormHelper.h"

#include "ui_CookieFrame.h"

TCookie::TCookie(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TCookie>())
{
    m_ui->setupUi(this);
    velmora::markAsFrame(this);
}

TCookie::~TCookie() = default;

bool TCookie::GetChecked() const
{
    return m_ui->chkCookie->isChecked();
}

void TCookie::SetChecked(bool checked)
{
    m_ui->chkCookie->setChecked(checked);
}
