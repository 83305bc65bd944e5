#pragma once

#include "platform/ColourConversion.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TQXColorText;
}

// A colour setting: its six hex digits in an edit beside a button that shows the colour and opens
// the colour dialog. The two stay in step; a typed text counts once it is committed with Return or
// by leaving the edit. A text set by the program is kept as it is, the button showing its colour
// (black for a text that is none).
class TQXColorText : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ GetText WRITE SetText)

public:
    explicit TQXColorText(QWidget *parent = nullptr);
    ~TQXColorText() override;

    QString GetText() const;
    void SetText(const QString &text);
    // The colour the button shows.
    TColor Color() const { return m_color; }

private Q_SLOTS:
    void ColorTextChange();
    void ComboBoxChange();

private:
    void setEditText(const QString &text);
    void setBoxColor(TColor color);
    void paintSwatch();
    void commitTypedText();
    void pickColor();

    std::unique_ptr<Ui::TQXColorText> m_ui;
    TColor m_color = 0xFFFFFFFF;
    QString m_committedText;
};
