#include "page/PageFile.h"

#include "page/PageGenerator.h"
#include "platform/AtomicWriter.h"
#include "platform/PreviewFolder.h"
#include "project/Project.h"

#include <QDir>

#include <cstring>

namespace velmora {

QString generatePage(const TProject &project)
{
    TGenHTML generator(project.MainSettings, project.ExtSettings, project.ListField);
    return generator.GenCode();
}

QByteArray pageFileBytes(const QString &page)
{
    // The text in UTF-8 at once, then copied behind the byte-order mark in runs from line end to
    // line end: CR LF and a lone CR become LF, as both are bytes of their own in UTF-8.
    const QByteArray utf8 = page.toUtf8();
    QByteArray bytes(3 + utf8.size() + 1, Qt::Uninitialized);
    std::memcpy(bytes.data(), "\xEF\xBB\xBF", 3);
    char *const text = bytes.data() + 3;
    char *out = text;
    const char *in = utf8.constData();
    const char *const end = in + utf8.size();
    while (in < end) {
        const auto *cr = static_cast<const char *>(std::memchr(in, '\r', size_t(end - in)));
        const char *const stop = cr ? cr : end;
        std::memcpy(out, in, size_t(stop - in));
        out += stop - in;
        if (!cr)
            break;
        *out++ = '\n';
        in = cr + 1 < end && cr[1] == '\n' ? cr + 2 : cr + 1;
    }
    // The last line is ended too; an empty page has no line at all.
    if (out > text && out[-1] != '\n')
        *out++ = '\n';
    bytes.truncate(out - bytes.constData());
    return bytes;
}

bool writePageFile(const QString &path, const QString &page, QString *error)
{
    return AtomicWriter::write(path, pageFileBytes(page), error);
}

namespace {
const QString kPreviewName = QStringLiteral("tempqxform.htm");
}

QString previewFilePath()
{
    return QDir(previewFolder()).filePath(kPreviewName);
}

QString writePreviewPage(const QString &page)
{
    return writePreviewFile(kPreviewName, pageFileBytes(page));
}

} // namespace velmora
