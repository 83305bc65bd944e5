/*
 * Builds the program's open, save and HTML-export file dialogs without showing them. Each public
 * method hands prepare a default suffix, a filter text of the form "Description|pattern" with
 * translated descriptions, and a suggested file name. prepare sets the accept and file modes, the
 * suffix, the name filters and the start location. titled then sets a translated window title.
 * nameFilters turns the pipe-separated text into Qt's "Description (pattern)" filter list.
 */
#include "widgets/OpenSaveDialogHelper.h"

#include "platform/CurrentLanguage.h"

#include <QFileDialog>

namespace {

// One filter pair: the language key of its description, the English text used without a
// translation, and the file pattern.
struct FilterPart
{
    const char *key;
    const char *english;
    const char *pattern;
};

// "Description|pattern|...", the descriptions in the program's language; a "|" of the language
// file's would split a description.
QString filterText(std::initializer_list<FilterPart> parts)
{
    QStringList texts;
    for (const FilterPart &part : parts)
        texts << velmora::ownMessage(QLatin1String(part.key), part.english).remove(u'|') << QLatin1String(part.pattern);
    return texts.join(u'|');
}

QString projectFilter()
{
    return filterText({{"txtFilterProject", "Velmora file", "*.qxf"}, {"txtFilterAll", "All files", "*.*"}});
}

QString pageFilter()
{
    return filterText({{"txtFilterPage", "HTML file", "*.html"}});
}

// A file dialog says what it is for in its title, in the program's language: a desktop's own
// dialog (GTK's) has none of its own.
std::unique_ptr<QFileDialog> titled(std::unique_ptr<QFileDialog> dialog, const char *key, const char *english)
{
    dialog->setWindowTitle(velmora::ownMessage(QLatin1String(key), english));
    return dialog;
}

QString projectFileName()
{
    // The name a new project file is offered under when the dialog has no initial file; it is
    // translatable.
    return velmora::ownMessage(QStringLiteral("txtNewProjectFile"), "form.qxf");
}

} // namespace

QString TOpenSaveDialogHelper::GetFileName(const QString &path)
{
    // With no '/', lastIndexOf gives -1 and mid(0) returns the whole path. "/home/a/form.qxf"
    // gives "form.qxf", and "form.qxf" stays "form.qxf". Only '/' counts as a separator.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

std::unique_ptr<QFileDialog> TOpenSaveDialogHelper::prepare(QWidget *owner, bool save, const QString &defaultExt,
                                                           const QString &filter, const QString &initialFile,
                                                           const QString &suggestedName, const QString &startFolder)
{
    auto dialog = std::make_unique<QFileDialog>(owner);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a file that does not exist yet; opening accepts only an existing one.
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog wants the bare suffix: "*.qxf" becomes "qxf".
    dialog->setDefaultSuffix(QString(defaultExt).remove(QStringLiteral("*.")));
    dialog->setNameFilters(nameFilters(filter));
    // Without an initial file the dialog starts in the given folder, if any, on the suggested
    // name.
    if (initialFile.isEmpty()) {
        if (!startFolder.isEmpty())
            dialog->setDirectory(startFolder);
        dialog->selectFile(suggestedName);
        return dialog;
    }
    const QString name = GetFileName(initialFile);
    // The folder keeps the trailing '/': "/home/a/form.qxf" gives "/home/a/". A bare name gives an
    // empty folder, and the dialog's directory is left as it is.
    const QString folder = initialFile.left(initialFile.size() - name.size());
    if (!folder.isEmpty())
        dialog->setDirectory(folder);
    dialog->selectFile(name);
    return dialog;
}

QStringList TOpenSaveDialogHelper::nameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps over description–pattern pairs. The `i + 1 < size` test drops a trailing description
    // that has no pattern, so "A|*.x|B" gives only "A (*.x)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts.at(i);
        const QString pattern = parts.at(i + 1);
        const QString bracketed = QStringLiteral("(%1)").arg(pattern);
        // "HTML file" with "*.html" becomes "HTML file (*.html)". "X (*.x)" with "*.x" is kept
        // unchanged rather than getting the pattern twice.
        filters.append(description.endsWith(bracketed) ? description : QStringLiteral("%1 %2").arg(description, bracketed));
    }
    return filters;
}

std::unique_ptr<QFileDialog> TOpenSaveDialogHelper::SaveDialogQXF(QWidget *Owner, const QString &InitialFile,
                                                                  const QString &StartFolder)
{
    // The title comes from the language file by key, with the English text as fallback.
    return titled(prepare(Owner, true, QStringLiteral("*.qxf"), projectFilter(), InitialFile, projectFileName(), StartFolder),
                  "5", "Save as");
}

std::unique_ptr<QFileDialog> TOpenSaveDialogHelper::OpenDialogQXF(QWidget *Owner, const QString &InitialFile,
                                                                  const QString &StartFolder)
{
    // The open dialog gets the same suggested project name as the save dialog, though in
    // ExistingFile mode only a file that exists can be chosen.
    return titled(prepare(Owner, false, QStringLiteral("*.qxf"), projectFilter(), InitialFile, projectFileName(), StartFolder),
                  "3", "Open");
}

std::unique_ptr<QFileDialog> TOpenSaveDialogHelper::ExportHTML(QWidget *Owner, const QString &InitialFile,
                                                               const QString &StartFolder)
{
    return titled(prepare(Owner, true, QStringLiteral("*.html"), pageFilter(), InitialFile,
                          velmora::ownMessage(QStringLiteral("txtNewPageFile"), "form.html"), StartFolder),
                  "13", "HTML Export");
}
