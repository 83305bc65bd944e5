#pragma once

#include <QString>

#include <exception>

namespace velmora {

// What the user is told of an error: the message of the innermost exception (or of the outer
// one when that is empty), with a full stop added when the text does not end in one or in a
// character below it.
QString errorText(const std::exception &error);

// Tells the user of an error in an error box with one button.
void reportError(const std::exception &error);
void reportError(const QString &text);

} // namespace velmora
