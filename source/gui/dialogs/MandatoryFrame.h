#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TMandatoryCheck;
}

// The frame of the field dialogs for the mandatory flag and its error message; an empty message
// stands for the language's default alert.
class TMandatoryCheck : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool IsChecked READ GetChecked WRITE SetChecked)
    Q_PROPERTY(QString Text READ GetText WRITE SetText)

public:
    explicit TMandatoryCheck(QWidget *parent = nullptr);
    ~TMandatoryCheck() override;

    bool GetChecked() const;
    void SetChecked(bool checked);
    QString GetText() const;
    void SetText(const QString &text);

private:
    std::unique_ptr<Ui::TMandatoryCheck> m_ui;
};
