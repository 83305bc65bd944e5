#pragma once

#include <QString>
#include <QStringView>

// Passes over whole texts that take time in step with the text's length, so that a memo of
// millions of lines is converted in a moment (QString::replace moves the rest of the text
// again for every block of matches).
namespace velmora {

// Every CR LF, lone CR and lone LF as CR LF.
QString withCrLfLineEnds(const QString &text);

// Every occurrence of before (not empty) replaced by after, from the left, without overlap.
QString replacedAll(const QString &text, QStringView before, QStringView after);

} // namespace velmora
