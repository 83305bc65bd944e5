#pragma once

#include <QLockFile>
#include <QString>

namespace velmora {

// Held while a data file that several instances of the program change (the templates, the
// form-mailer list) is read, changed and written, so that two changes at once both take effect:
// the second waits, then reads what the first wrote. The lock is a file beside the data file
// ("vorlagen.xml.lock"); one left by a process that was killed is taken over.
class SharedFileLock
{
public:
    // Waits for the lock while another instance holds it, for at most kWaitMs. Throws
    // WriteError, naming the file, when it cannot be had; the data file is then left alone. An
    // empty path (no data folder) takes no lock.
    explicit SharedFileLock(const QString &path);
    ~SharedFileLock();

    SharedFileLock(const SharedFileLock &) = delete;
    SharedFileLock &operator=(const SharedFileLock &) = delete;

    static constexpr int kWaitMs = 10000;

private:
    QLockFile m_lock;
};

} // namespace velmora
