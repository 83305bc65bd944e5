#pragma once

#include "uProject.h"

#include <QByteArray>

namespace velmora::test {

// One field of every class with every member set: markup, "<&>\"", "ä", "€", blank lines,
// bare line feeds and text made only of blanks. The check-box list holds two items.
TFieldList sampleFields();

// Every setting and extended setting unlike its design value; every flag is flags.
TProject sampleProject(bool flags);

// The project as the writer puts it into a file: equal bytes, equal project.
QByteArray projectBytes(const TProject &project);

} // namespace velmora::test
