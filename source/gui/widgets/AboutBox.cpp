/*
 * Builds the about dialog from its design, starts focus at the first control, and fixes the window
 * to its laid-out size; then it fits the logo to the image's size and applies the language.
 */
#include "widgets/AboutBox.h"

#include "widgets/FormHelper.h"
#include "widgets/Localisation.h"
#include "widgets/ProductArt.h"
#include "ui_AboutBox.h"

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_ui(std::make_unique<Ui::TAboutBox>())
{
    m_ui->setupUi(this);
    TFormHelper::startAtFirstControl(this);
    setFixedSize(size());
    m_ui->Image1->setPixmap(velmora::logoPixmap(m_ui->Image1->size()));
    SetLanguage(this);
}

TAboutBox::~TAboutBox() = default;
