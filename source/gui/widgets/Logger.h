#pragma once

#include <QString>

// The logging calls of the main window; there is no log, so they do nothing.
class TLogger
{
public:
    TLogger() = delete;
    static void Log(const QString &uName, const QString &msg);
    static void Log(const QString &msg);
};
