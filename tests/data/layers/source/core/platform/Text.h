#pragma once

#include <QString>

// A fixture of the include rule's check: this tree is never built.
QString text();
