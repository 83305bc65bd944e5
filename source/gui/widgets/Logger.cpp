/*
 * Both logging calls ignore their arguments, so logging has no effect.
 */
#include "widgets/Logger.h"

void TLogger::Log(const QString &, const QString &) {}

void TLogger::Log(const QString &) {}
