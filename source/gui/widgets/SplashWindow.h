#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class TfrmSplash;
}

// The splash window: created at start with its picture and version, never shown.
class TfrmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmSplash(QWidget *parent = nullptr);
    ~TfrmSplash() override;

    QString versionText() const;

private Q_SLOTS:
    void Timer1Timer();

private:
    std::unique_ptr<Ui::TfrmSplash> m_ui;
    QTimer Timer1;
};
