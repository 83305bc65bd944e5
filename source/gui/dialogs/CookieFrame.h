#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TCookie;
}

// The frame of the field dialogs that asks whether the browser remembers the entered value in a
// cookie.
class TCookie : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool IsChecked READ GetChecked WRITE SetChecked)

public:
    explicit TCookie(QWidget *parent = nullptr);
    ~TCookie() override;

    bool GetChecked() const;
    void SetChecked(bool checked);

private:
    std::unique_ptr<Ui::TCookie> m_ui;
};
