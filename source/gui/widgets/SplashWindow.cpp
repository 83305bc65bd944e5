/*
 * Builds the splash window from its form, adds the picture and the version, and starts a timer
 * whose timeout closes the window.
 */
#include "widgets/SplashWindow.h"

#include "widgets/ProductArt.h"
#include "ui_SplashWindow.h"

TfrmSplash::TfrmSplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_ui(std::make_unique<Ui::TfrmSplash>())
{
    m_ui->setupUi(this);
    setFixedSize(size());
    m_ui->Image1->setPixmap(velmora::splashPixmap(m_ui->Image1->size()));
    m_ui->lblVersion->setText(m_ui->lblVersion->text() + QStringLiteral(" 3.0.0"));
    // The timer repeats, but its first timeout already closes the window, two seconds after
    // construction.
    Timer1.setInterval(2000);
    connect(&Timer1, &QTimer::timeout, this, &TfrmSplash::Timer1Timer);
    Timer1.start();
}

TfrmSplash::~TfrmSplash() = default;

QString TfrmSplash::versionText() const
{
    return m_ui->lblVersion->text();
}

void TfrmSplash::Timer1Timer()
{
    close();
}
