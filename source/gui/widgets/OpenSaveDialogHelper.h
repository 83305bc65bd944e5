#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QFileDialog;
class QWidget;

// The program's three file dialogs, prepared but not shown: the caller runs one through
// velmora::ModalSeam::exec and lets it go afterwards. A dialog starts on InitialFile, or without
// one on its suggested name in StartFolder.
class TOpenSaveDialogHelper
{
public:
    TOpenSaveDialogHelper() = delete;

    static std::unique_ptr<QFileDialog> SaveDialogQXF(QWidget *Owner, const QString &InitialFile = QString(),
                                                      const QString &StartFolder = QString());
    static std::unique_ptr<QFileDialog> OpenDialogQXF(QWidget *Owner, const QString &InitialFile = QString(),
                                                      const QString &StartFolder = QString());
    static std::unique_ptr<QFileDialog> ExportHTML(QWidget *Owner, const QString &InitialFile = QString(),
                                                   const QString &StartFolder = QString());

    // "Description|pattern|Description|pattern" as the dialog's name filters; a description that
    // already ends with its pattern in brackets is taken as it is.
    static QStringList nameFilters(const QString &filter);

private:
    static QString GetFileName(const QString &path);
    static std::unique_ptr<QFileDialog> prepare(QWidget *owner, bool save, const QString &defaultExt,
                                                const QString &filter, const QString &initialFile,
                                                const QString &suggestedName, const QString &startFolder);
};
