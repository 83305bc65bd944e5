#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfrmHelp;
}

// The help window: created at start with the others and never shown.
class TfrmHelp : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmHelp(QWidget *parent = nullptr);
    ~TfrmHelp() override;

private:
    std::unique_ptr<Ui::TfrmHelp> m_ui;
};
