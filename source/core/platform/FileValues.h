#pragma once

#include <QString>
#include <QStringView>

// How the texts of a stored file's elements convert to numbers and truth values: the field nodes
// and the project's settings read theirs alike.
namespace velmora {

// The text without the blanks around it (space, tab, line and page breaks), as a number is read.
QStringView withoutBlanks(const QString &text);

// The conversions themselves, blanks around the text allowed: any finite decimal number
// (non-zero is true: "1", "-1", "1.0", "1e3") or True/False in any case; a decimal integer.
bool textToBool(const QString &text, bool *ok);
int textToInt(const QString &text, bool *ok);

} // namespace velmora
