/*
 * A widget built from its designer form that reads and sets the state of its single cookie check
 * box.
 */
#include "uCookie.h"

#include "ui_uCookie.h"

TCookie::TCookie(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TCookie>())
{
    m_ui->setupUi(this);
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
