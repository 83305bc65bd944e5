#pragma once

#include <QByteArray>
#include <QString>

namespace velmora {

// Every file the program writes goes through here: the new content is written to an owner-only
// file beside the target, synced, given the old file's owner, permissions and extended
// attributes, and renamed over it only when all of it was written; the folder is synced after.
// A failed write leaves the file that was there untouched.
class AtomicWriter
{
public:
    // Writes data to path. On failure returns false, leaves the old file as it was and puts a
    // readable reason into *error (when given). What of the old file the new one could not keep
    // (its owner, for one) the user is told in a notice.
    static bool write(const QString &path, const QByteArray &data, QString *error = nullptr);
};

} // namespace velmora
