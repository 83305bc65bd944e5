#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace velmora {

// Every file the program writes goes through here: the new content is written next to the
// target and renamed over it only when all of it was written, so a failed write leaves the
// file that was there untouched.
class AtomicWriter
{
public:
    // Writes data to path. On failure returns false, leaves the old file as it was and puts a
    // readable reason into *error (when given).
    static bool write(const QString &path, const QByteArray &data, QString *error = nullptr);

    // Writes all of data to an open device, checking every write. Used by write(); open for
    // tests that hand in a device which fails part-way.
    static bool writeAll(QIODevice &device, const QByteArray &data, QString *error = nullptr);
};

} // namespace velmora
