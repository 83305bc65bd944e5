#pragma once

#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace Ui {
class TfrmHtmlEdit;
}

// The HTML editor: a tool bar of editing commands over an empty client area. It holds no text:
// only Exit and the two link dialogs do anything, and nothing ends it with OK, so the text it was
// handed is never changed.
class TfrmHtmlEdit : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmHtmlEdit(QWidget *parent = nullptr);
    ~TfrmHtmlEdit() override;

    // The editor has no text area: it keeps nothing of source and gives back an empty text.
    void SetSource(const QString &source);
    QString GetSource() const;

    void actHyperlinkExecute();
    void actPopupExecute();
    void actExitExecute();

    // Shows a new editor for text, modal over owner's window, and frees it again. The edited
    // text when the editor ended with OK, else nothing.
    static std::optional<QString> editText(QWidget *owner, const QString &text);

private:
    void setUpIcons();

    std::unique_ptr<Ui::TfrmHtmlEdit> m_ui;
};

// Edits the control's text in a new HTML editor, modal over the control's window; the text
// changes only when the editor ends with OK.
void OpenHtmlEditor(QLineEdit *edit);
void OpenHtmlEditor(QPlainTextEdit *memo);
