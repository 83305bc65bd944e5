#pragma once

#include <QString>

#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

namespace velmora {

// The system calls through which files are read and saved. Tests replace one to see the steps in
// their order, to make one fail or lie, or to change the disk between two steps.
struct SystemCalls
{
    std::function<int(const char *path, int flags, mode_t mode)> open;
    std::function<ssize_t(int descriptor, const void *data, size_t size)> write;
    std::function<int(int descriptor, struct stat *status)> fstat;
    std::function<int(int descriptor)> fsync;
    std::function<int(const char *from, const char *to)> rename;
    // The random part of the name of a file written beside the one it replaces.
    std::function<QString()> randomName;
};

// The calls in use, and the system's own.
const SystemCalls &systemCalls();
SystemCalls realSystemCalls();
// Returns the calls that were installed before, so a test can put them back.
SystemCalls setSystemCalls(SystemCalls calls);

} // namespace velmora
