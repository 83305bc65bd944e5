#include "PageFile.h"

#include "AtomicWriter.h"
#include "PreviewFolder.h"
#include "uHTMLGen.h"
#include "uProject.h"

#include <QDir>

namespace velmora {

QString generatePage(const TProject &project)
{
    TGenHTML generator(project.MainSettings, project.ExtSettings, project.ListField);
    return generator.GenCode();
}

QByteArray pageFileBytes(const QString &page)
{
    QString text;
    text.reserve(page.size() + 1);
    for (qsizetype i = 0; i < page.size(); ++i) {
        const QChar c = page.at(i);
        if (c == u'\r') {
            text.append(u'\n');
            if (i + 1 < page.size() && page.at(i + 1) == u'\n')
                ++i;
        } else {
            text.append(c);
        }
    }
    // The last line is ended too; an empty page has no line at all.
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text.append(u'\n');
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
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
