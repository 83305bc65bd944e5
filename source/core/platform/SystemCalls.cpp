/*
 * Keeps one installed set of system calls, first filled with thin wrappers over the POSIX and C
 * calls, and lets a setter swap the whole set; systemCalls() hands out a reference to the
 * installed set, so a holder of it sees a later swap.
 */
#include "platform/SystemCalls.h"

#include <QRandomGenerator>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {

namespace {
SystemCalls &installed()
{
    static SystemCalls calls = realSystemCalls();
    return calls;
}
} // namespace

SystemCalls realSystemCalls()
{
    SystemCalls calls;
    calls.open = [](const char *path, int flags, mode_t mode) { return ::open(path, flags, mode); };
    calls.write = [](int descriptor, const void *data, size_t size) { return ::write(descriptor, data, size); };
    calls.fstat = [](int descriptor, struct stat *status) { return ::fstat(descriptor, status); };
    calls.fsync = [](int descriptor) { return ::fsync(descriptor); };
    calls.rename = [](const char *from, const char *to) { return std::rename(from, to); };
    calls.randomName = [] {
        static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QString name;
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
        return name;
    };
    return calls;
}

const SystemCalls &systemCalls()
{
    return installed();
}

SystemCalls setSystemCalls(SystemCalls calls)
{
    return std::exchange(installed(), std::move(calls));
}

} // namespace velmora
