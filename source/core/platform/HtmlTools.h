#pragma once

#include <QString>

class QLineEdit;
class QPlainTextEdit;

// Markup helpers for showing captions, which may hold HTML, as plain text.
class HtmlTools
{
public:
    HtmlTools() = delete;

    // Drops every run from a "<" through the next ">". A "<" with no ">" after it and the
    // text behind it stay as they are.
    static QString StripHTML(const QString &S);

    // Edits the control's text in a new HTML editor, modal over the control's window; the text
    // changes only when the editor ends with OK. Windows only: defined in the GUI library, beside
    // the editor (dialogs/HtmlEditor.cpp).
    static void OpenHtmlEditor(QLineEdit *edit);
    static void OpenHtmlEditor(QPlainTextEdit *memo);
};
