#pragma once

#include <QString>

// The name rule of the field dialogs, and how the page's scripts write and reach a field of any
// name, one that breaks the rule included.
namespace velmora {

// Whether c may stand at position in a name of the name rule.
bool fitsNameRule(char16_t c, qsizetype position);
// Whether the name follows the name rule of the field dialogs (a letter or "_", then letters,
// digits and "_"), so that scripts can use it as it is.
bool isPlainName(const QString &name);
// The name in script identifiers and cookie names: the name itself when it is plain; otherwise
// every character outside the name rule (and a leading digit) written as "$" and four hex
// digits, so that no name can leave its identifier and two names never meet. An empty name
// gives "$".
QString scriptName(const QString &name);
// How a script reaches the control of this name in the form the expression form stands for:
// form "." name for a plain name, else form ".elements[" and the name as a string "]"; a name of
// digits alone through elements.namedItem(), since elements["1"] is the control at index 1.
QString scriptControl(const QString &form, const QString &name);

} // namespace velmora
