#pragma once

#include <QString>

// Markup helpers for showing captions, which may hold HTML, as plain text.
class HtmlTools
{
public:
    HtmlTools() = delete;

    // Drops every run from a "<" through the next ">". A "<" with no ">" after it and the
    // text behind it stay as they are.
    static QString StripHTML(const QString &S);
};
