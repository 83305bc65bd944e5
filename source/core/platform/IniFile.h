#pragma once

#include "platform/FileProblem.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

namespace velmora {

// An INI text held in memory: sections in file order, each with its keys in file order.
// Section and key names match without regard to letter case; a value is the text after the
// first "=" up to the end of its line, taken verbatim (no unquoting, no trimming, ";" and ","
// are ordinary characters). Lines that start with ";" or "#" outside a value are comments.
class IniData
{
public:
    struct Entry
    {
        QString key;
        QString value;
    };

    // Decodes bytes as UTF-8 unless a byte-order mark names UTF-16 (either order); a UTF-8 mark
    // is dropped.
    static IniData parse(const QByteArray &bytes);
    static IniData parseText(const QString &text);
    // The text of bytes decoded as parse() does; none when they hold a sequence their encoding
    // does not allow, or a NUL, which no text file holds.
    static std::optional<QString> decode(const QByteArray &bytes);

    bool hasSection(const QString &section) const;
    // The section's name as the file spells it (sections are found without regard to case);
    // empty when there is none.
    QString sectionName(const QString &section) const;
    bool hasKey(const QString &section, const QString &key) const;
    // Empty when the section or the key is missing.
    QString value(const QString &section, const QString &key) const;
    // The section names in file order, as written in the file.
    QStringList sections() const;
    // The keys of a section in file order, as written in the file.
    QStringList keys(const QString &section) const;

    // Sets a value, adding the section or the key at the end when missing.
    void setValue(const QString &section, const QString &key, const QString &value);

    // UTF-8 with a leading byte-order mark, one "key=value" line per entry.
    QByteArray toBytes() const;

    // The INI file bytes with one value set and everything else as written: comments, blank
    // lines, the names' spelling, the blanks around the value, line ends, the encoding and a
    // byte-order mark only when bytes have one. A missing key goes after the last key of its
    // section, a missing section at the end. None when bytes are no text (decode()).
    static std::optional<QByteArray> withValue(const QByteArray &bytes, const QString &section, const QString &key,
                                               const QString &value);

private:
    struct Section
    {
        QString name;
        QVector<Entry> entries;
        QHash<QString, int> index; // folded key -> position in entries
    };

    static QString fold(const QString &name) { return name.toCaseFolded(); }
    const Section *findSection(const QString &section) const;

    QVector<Section> m_sections;
    QHash<QString, int> m_index; // folded section name -> position in m_sections
};

// What became of reading a file.
struct FileReading
{
    enum State {
        Read,
        Missing,
        Unreadable, // no regular file, too large, or the system refused it: problem says why
        NotText,    // see IniData::decode
    };
    State state = Missing;
    FileProblem problem;
};

// A parsed copy of an INI file that is read again only when the file on disk changed (its size,
// modification or status-change time), so "read at every use" costs a stat, not a parse. Only a
// regular file of at most kMaxBytes is read, and nothing waits for a writer that never comes.
class CachedIniFile
{
public:
    static constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

    explicit CachedIniFile(QString path);

    const QString &path() const { return m_path; }

    // The file as it is now: null when it does not exist or cannot be read.
    std::shared_ptr<const IniData> current();
    // Why the last current() had no data, or Read.
    const FileReading &reading() const { return m_reading; }

    // Forget the parsed copy; the next current() reads the file again.
    void invalidate();

private:
    struct Stamp
    {
        int statError = 0; // errno of a stat that failed
        unsigned type = 0; // the file type bits of its mode
        bool exists = false;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        quint64 inode = 0;
        bool operator==(const Stamp &) const = default;
    };
    Stamp stampNow() const;
    std::shared_ptr<const IniData> read(const Stamp &stamp);

    QString m_path;
    QByteArray m_encodedPath;
    Stamp m_stamp;
    bool m_loaded = false;
    std::shared_ptr<const IniData> m_data;
    FileReading m_reading;
};

} // namespace velmora
