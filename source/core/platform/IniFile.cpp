/*
 * Reads INI text into IniData, where values are found by case-folded section and key names; it
 * also writes IniData back out and sets one value within the file's own bytes. classify decides
 * what each line is for both parseText and withValue, so the two read lines alike. CachedIniFile
 * keeps a parsed copy of one file. Its current() compares a stat stamp with the last one and calls
 * read only when they differ, and read records in reading() why no data came.
 */
#include "platform/IniFile.h"


#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <cerrno>

namespace velmora {

namespace {
// What a line of an INI text is, as the reader takes it. Lines that are none of these (comments,
// blank lines, text without "=") are passed over.
struct IniLine
{
    enum Kind { Other, Section, Value };
    Kind kind = Other;
    // A view into the line being classified, so it is valid only while that line's text lives.
    QStringView name;       // the section's or the key's, without the blanks around it
    // An index into the untrimmed line, just after the first "=", so the blanks before a value are
    // kept.
    qsizetype valueAt = -1; // where a value starts in the line
};

// text in the encoding of bytes, with a byte-order mark only when bytes have one.
QByteArray encodedLike(const QByteArray &bytes, const QString &text)
{
    // Without a byte-order mark no encoding is recognised: the file is UTF-8 then.
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    // UTF-8 is written without a mark when bytes had none; a UTF-16 mark brings back the same
    // encoding and byte order with its mark.
    QStringEncoder encoder(marked.value_or(QStringConverter::Utf8),
                           marked ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

// line without its line end.
IniLine classify(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    // The comment signs count only as the first non-blank character; a ";" after "=" stays part of
    // the value.
    if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
        return {};
    // "[ Name ]" gives the section "Name"; a line like "[x]=1" is taken as a section, because that
    // test comes before the "=" test.
    if (trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
        return {IniLine::Section, trimmed.mid(1, trimmed.size() - 2).trimmed(), -1};
    // The first "=" splits the line, so "a=b=c" is key "a" with the value "b=c".
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return {};
    return {IniLine::Value, line.left(eq).trimmed(), eq + 1};
}
} // namespace

IniData IniData::parse(const QByteArray &bytes)
{
    // The decoder's default flags drop a leading byte-order mark.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    // Decoding errors are passed over here; decode() is the strict form that refuses them.
    return parseText(decoder.decode(bytes));
}

std::optional<QString> IniData::decode(const QByteArray &bytes)
{
    // Stateless: a sequence cut short at the end is an error too.
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8),
                           QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // A NUL marks bytes that are no text, even when they decode without error.
    if (decoder.hasError() || text.contains(QChar(0)))
        return std::nullopt;
    return text;
}

IniData IniData::parseText(const QString &text)
{
    IniData data;
    // While -1, no section has begun yet, so keys written before the first section header are
    // dropped.
    int current = -1;
    const auto lines = QStringView(text).split(u'\n');
    for (QStringView line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const IniLine kind = classify(line);
        if (kind.kind == IniLine::Section) {
            const QString name = kind.name.toString();
            const QString key = fold(name);
            auto it = data.m_index.constFind(key);
            if (it != data.m_index.constEnd()) {
                // A section that appears again is merged into its first block: its keys join the
                // same Section, and the spelling of the first header is kept.
                current = *it;
            } else {
                current = data.m_sections.size();
                data.m_sections.append(Section{name, {}, {}});
                data.m_index.insert(key, current);
            }
            continue;
        }
        if (kind.kind != IniLine::Value || current < 0)
            continue;
        Section &section = data.m_sections[current];
        const QString key = kind.name.toString();
        const QString folded = fold(key);
        if (section.index.contains(folded))
            continue; // the first of duplicate keys counts
        section.index.insert(folded, section.entries.size());
        section.entries.append(Entry{key, line.mid(kind.valueAt).toString()});
    }
    return data;
}

const IniData::Section *IniData::findSection(const QString &section) const
{
    auto it = m_index.constFind(fold(section));
    // The pointer is into m_sections and stays good only until setValue appends a section.
    return it == m_index.constEnd() ? nullptr : &m_sections[*it];
}

bool IniData::hasSection(const QString &section) const
{
    return findSection(section) != nullptr;
}

QString IniData::sectionName(const QString &section) const
{
    const Section *s = findSection(section);
    return s ? s->name : QString();
}

bool IniData::hasKey(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    return s && s->index.contains(fold(key));
}

QString IniData::value(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    if (!s)
        return {};
    auto it = s->index.constFind(fold(key));
    return it == s->index.constEnd() ? QString() : s->entries[*it].value;
}

QStringList IniData::sections() const
{
    QStringList names;
    names.reserve(m_sections.size());
    for (const Section &s : m_sections)
        names.append(s.name);
    return names;
}

QStringList IniData::keys(const QString &section) const
{
    QStringList names;
    if (const Section *s = findSection(section)) {
        names.reserve(s->entries.size());
        for (const Entry &e : s->entries)
            names.append(e.key);
    }
    return names;
}

void IniData::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString foldedSection = fold(section);
    auto it = m_index.constFind(foldedSection);
    int pos;
    if (it == m_index.constEnd()) {
        pos = m_sections.size();
        // A new section keeps the caller's spelling; an existing one keeps the spelling it was
        // read with.
        m_sections.append(Section{section, {}, {}});
        m_index.insert(foldedSection, pos);
    } else {
        pos = *it;
    }
    Section &s = m_sections[pos];
    const QString foldedKey = fold(key);
    auto kit = s.index.constFind(foldedKey);
    if (kit == s.index.constEnd()) {
        s.index.insert(foldedKey, s.entries.size());
        s.entries.append(Entry{key, value});
    } else {
        // An existing key keeps its first spelling and its position; only the value changes.
        s.entries[*kit].value = value;
    }
}

QByteArray IniData::toBytes() const
{
    QString text;
    for (const Section &s : m_sections) {
        text += QLatin1Char('[') + s.name + QStringLiteral("]\n");
        for (const Entry &e : s.entries)
            text += e.key + QLatin1Char('=') + e.value + QLatin1Char('\n');
    }
    // Comments, blank lines and the original line ends are not kept; withValue edits the file's
    // own bytes instead.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

std::optional<QByteArray> IniData::withValue(const QByteArray &bytes, const QString &section, const QString &key,
                                             const QString &value)
{
    const std::optional<QString> decoded = decode(bytes);
    if (!decoded)
        return std::nullopt;
    const QString &text = *decoded;
    const QString wantedSection = fold(section);
    const QString wantedKey = fold(key);
    // Lines added end as the file's first line does.
    const qsizetype firstEnd = text.indexOf(u'\n');
    // A text with no line end at all, or with "\n" first, uses "\n"; "\r\n" is used only when the
    // first line ends with it.
    const QString lineEnd = firstEnd > 0 && text.at(firstEnd - 1) == u'\r' ? QStringLiteral("\r\n") : QStringLiteral("\n");

    bool inSection = false;
    bool inFirstBlock = false;
    qsizetype addAt = -1; // where a missing key goes: after the last key of the section's first block
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        // end is just past the "\n", or the end of the text for a last line without one, so the
        // next line starts there.
        end = end < 0 ? text.size() : end + 1;
        QStringView line = QStringView(text).mid(start, end - start);
        if (line.endsWith(u'\n'))
            line.chop(1);
        if (line.endsWith(u'\r'))
            line.chop(1);
        const IniLine kind = classify(line);
        if (kind.kind == IniLine::Section) {
            inSection = fold(kind.name.toString()) == wantedSection;
            // addAt is still -1 only before the first header of the wanted section, so only that
            // first block ever moves the place where a missing key goes.
            inFirstBlock = inSection && addAt < 0;
            if (inFirstBlock)
                addAt = end;
        } else if (kind.kind == IniLine::Value && inSection) {
            // The first match in file order is replaced, the same entry that parseText keeps among
            // duplicates, including one in a later block of the section.
            if (fold(kind.name.toString()) == wantedKey) {
                // The key as written and the blanks around the value stay.
                const QStringView old = line.mid(kind.valueAt);
                const QStringView written = old.trimmed();
                // For "name = old  " the old value is " old  ", so lead is 1 and trail is 2, and
                // the line becomes "name = new  "; an all-blank value counts whole as lead.
                const qsizetype lead = written.isEmpty() ? old.size() : written.data() - old.data();
                const qsizetype trail = old.size() - lead - written.size();
                QString result = text.left(start);
                result += line.left(kind.valueAt);
                result += old.left(lead);
                result += value;
                result += old.right(trail);
                // The rest begins at this line's own line end, so the "\r\n" or "\n" stays as it
                // was.
                result += QStringView(text).mid(start + line.size());
                return encodedLike(bytes, result);
            }
            if (inFirstBlock)
                addAt = end;
        }
        start = end;
    }
    const QString added = key + u'=' + value + lineEnd;
    if (addAt < 0) {
        QString result = text;
        // The new section is written with the caller's spelling, on a fresh line.
        if (!result.isEmpty() && !result.endsWith(u'\n'))
            result += lineEnd;
        return encodedLike(bytes, result + u'[' + section + u']' + lineEnd + added);
    }
    QString before = text.left(addAt);
    // addAt can be the end of a text whose last line has no line end; one is added before the new
    // key.
    if (!before.endsWith(u'\n'))
        before += lineEnd;
    return encodedLike(bytes, before + added + text.mid(addAt));
}

CachedIniFile::CachedIniFile(QString path)
    : m_path(std::move(path))
    , m_encodedPath(QFile::encodeName(m_path))
{
}

CachedIniFile::Stamp CachedIniFile::stampNow() const
{
    Stamp stamp;
#ifdef Q_OS_UNIX
    // One stat call: this runs on every text lookup, so it stays far below the cost of a parse.
    struct stat st;
    if (::stat(m_encodedPath.constData(), &st) != 0) {
        stamp.statError = errno;
        return stamp;
    }
    stamp.type = st.st_mode & S_IFMT;
    // A folder or other non-regular entry still records its type, so a later change into a regular
    // file differs from this stamp.
    if (!S_ISREG(st.st_mode))
        return stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
#ifdef Q_OS_DARWIN
    stamp.modifiedNs = qint64(st.st_mtimespec.tv_sec) * 1000000000 + st.st_mtimespec.tv_nsec;
    stamp.changedNs = qint64(st.st_ctimespec.tv_sec) * 1000000000 + st.st_ctimespec.tv_nsec;
#else
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
#endif
    // A file replaced by another with the same size and times still differs by inode.
    stamp.inode = st.st_ino;
#else
    QFileInfo info(m_path);
    if (!info.exists()) {
        stamp.statError = ENOENT;
        return stamp;
    }
    // The Unix mode bits are not available here, so 1, 2 and 3 tell folder, file and anything else
    // apart; the inode stays 0 and times have millisecond steps only.
    stamp.type = info.isDir() ? 1 : info.isFile() ? 2 : 3;
    stamp.exists = info.isFile();
    if (stamp.exists) {
        stamp.size = info.size();
        stamp.modifiedNs = info.lastModified(QTimeZone::UTC).toMSecsSinceEpoch() * 1000000;
        stamp.changedNs = info.metadataChangeTime(QTimeZone::UTC).toMSecsSinceEpoch() * 1000000;
    }
#endif
    return stamp;
}

std::shared_ptr<const IniData> CachedIniFile::current()
{
    const Stamp now = stampNow();
    // Equal stamps hand back the same pointer, null for a missing file too, which is what
    // LanguageTexts::sameReading compares.
    if (m_loaded && now == m_stamp)
        return m_data;
    // The stamp is stored before reading, so an unreadable or missing file is not tried again
    // until its stamp changes.
    m_stamp = now;
    m_loaded = true;
    m_data = read(now);
    return m_data;
}

std::shared_ptr<const IniData> CachedIniFile::read(const Stamp &stamp)
{
    // A path that names nothing, or runs through a file, is a file that is not there.
    if (stamp.statError == ENOENT || stamp.statError == ENOTDIR) {
        m_reading = {FileReading::Missing, {}};
        return nullptr;
    }
    QByteArray bytes;
    // At most kMaxBytes (16 MiB), and a non-regular file is refused before it is opened.
    if (const FileProblem problem = tryReadRegularFile(m_path, kMaxBytes, &bytes)) {
        m_reading = {FileReading::Unreadable, problem};
        return nullptr;
    }
    const std::optional<QString> text = IniData::decode(bytes);
    if (!text) {
        m_reading = {FileReading::NotText, {}};
        return nullptr;
    }
    m_reading = {FileReading::Read, {}};
    return std::make_shared<const IniData>(IniData::parseText(*text));
}

void CachedIniFile::invalidate()
{
    // With m_loaded false the next current() reads again even when the stamp is unchanged;
    // m_reading goes back to its default, Missing.
    m_loaded = false;
    m_data.reset();
    m_reading = {};
}

} // namespace velmora
