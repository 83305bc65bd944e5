/*
 * Builds the help window from its designer form, which the window owns.
 */
#include "widgets/HelpWindow.h"

#include "ui_HelpWindow.h"

TfrmHelp::TfrmHelp(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::TfrmHelp>())
{
    m_ui->setupUi(this);
}

TfrmHelp::~TfrmHelp() = default;
