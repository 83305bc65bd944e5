#pragma once

#include <QDialog>

#include <memory>

struct TProjectSettings;

namespace Ui {
class TfrmProjectSettings;
}

// The project properties: title, author, company, address and comment. Made for one showing; the
// properties change only when the user accepts with OK.
class TfrmProjectSettings : public QDialog
{
    Q_OBJECT

public:
    TfrmProjectSettings(TProjectSettings &settings, QWidget *parent = nullptr);
    ~TfrmProjectSettings() override;

    void btOKClick();
    void btGOIPClick();

private:
    std::unique_ptr<Ui::TfrmProjectSettings> m_ui;
    TProjectSettings &m_settings;
};
