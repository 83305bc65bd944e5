#pragma once

#include <QDialog>

#include <memory>

struct TExtSettings;

namespace Ui {
class TfrmErwEinstellungen;
}

// The extended form settings: mail options, the page's encoding and the custom error pages. It
// lives for the whole run; each showing is filled from the project and written back only on OK.
class TfrmErwEinstellungen : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmErwEinstellungen(QWidget *parent = nullptr);
    ~TfrmErwEinstellungen() override;

    // Fills the controls from settings. An encoding that no item of the combo spells exactly
    // leaves the combo's selection as it was.
    void loadFrom(const TExtSettings &settings);
    void saveTo(TExtSettings &settings) const;

    void buttonLaunchIPClick();
    void buttonLaunchFileUploadClick();
    void buttonLaunchCaptchaClick();
    void UpdateFormPosition();

private:
    std::unique_ptr<Ui::TfrmErwEinstellungen> m_ui;
};
