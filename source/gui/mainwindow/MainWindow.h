#pragma once

#include "project/FieldTemplates.h"
#include "project/Project.h"
#include "widgets/QXMessageBox.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <optional>

class QAction;
class TfrmErwEinstellungen;
class TfrmFormMailerTemplates;
class TfrmVorlagen;

namespace Ui {
class TfrmMain;
}

namespace velmora {
class ActionList;
class FieldEditor;
enum class FieldKind;
class LanguageTimer;
class ProgramObjects;
class SettingsBinding;
} // namespace velmora

// The main window: one project with its settings on the tabs, its fields in the grid, and the
// commands on it. The project itself is GUI-free; the window shows it and edits it.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    // The window's creation: template list, localisation. The program's objects are made
    // before it and live longer; the window shows their windows.
    explicit TfrmMain(velmora::ProgramObjects &program, QWidget *parent = nullptr);
    ~TfrmMain() override;

    TProject &Project() { return m_project; }
    const TProject &Project() const { return m_project; }
    TFieldList &ListField() { return m_project.ListField; }

    // Project commands.
    void FileNew();
    // Opens a project file without asking to save the current one; a file that is missing, of
    // another kind or unreadable leaves the project and its file as they were.
    void OpenFile(const QString &path);
    // Writes the project to path and binds it there; false (after telling the user) on failure.
    bool FileSave(const QString &path);
    void actNeuExecute();
    void actLoadExecute();
    // False when nothing was written: the dialog was cancelled or the writing failed.
    bool actSaveExecute();
    bool actSaveAsExecute();
    void actExitExecute();

    // A file the desktop, the command line or a drop asks to open. It is opened as soon as no
    // command and no modal dialog is running.
    void requestOpen(const QString &path);

    // Field grid.
    void UpDateGrid();
    bool IsFieldSelected() const;
    int selectedRow() const;
    void selectRow(int row);
    void sbDelFieldClick();
    void sbUpClick();
    void sbDownClick();

    // Adding and editing fields through their dialogs; the grid is refreshed after each.
    void sbNewClick();
    void sbEditFieldClick();
    velmora::FieldEditor &fieldEditor() const { return *m_fieldEditor; }

    // Field list queries of the field dialogs and the generator.
    int GetFieldNr(const QString &name) const;
    bool ContainsCalendarField() const;

    // Refills the template combo and the form-mailer suggestions from their files.
    void SetTemplates();
    void showTemplates();
    void templatesUnavailable(const std::exception &error);
    void LoadFormmailers();
    // Appends a new field made from the chosen template; nothing without a choice.
    void sbVorlageClick();
    // Saves the selected field as a new template.
    void mnuVorlageClick();
    // Opens the form-mailer address with "?action=checkurl" in the browser.
    void btCheckFormmailClick();
    // The template manager and the form-mailer address list; each refills its list here after.
    void actVorlagenExecute();
    void mnuEditFormmailTemplatesClick();

    // Project properties and extended settings, changed only when the dialog ends with OK.
    void Eigenschaften1Click();
    void btErwEinstellungenClick();

    // Page output. GenerateHTML makes the page from the project, shows it on the tab
    // "HTML Code" when that tab is the current one, and returns it; it throws what the generator
    // throws. The commands tell the user of a generator error and then write, open and copy
    // nothing.
    QString GenerateHTML();
    void tsHTMLClick();
    void actHTMLExecute();
    void actPreviewExecute();
    void actCopyHtmlExecute();

    // Mail text, design texts and help.
    void btPlatzhalterClick();
    void btEditEinleitungTextClick();
    void btEditTextFormEndeClick();
    void btGOIPClick();
    void btHelpFormMailClick();
    void actHelpExecute();
    void mnProgramSettingsClick();
    void actInfoExecute();

    // Puts the project's settings into the controls, after a load or a new project.
    void showProject();

    // Builds the dialogs the window keeps for the run that are not built yet.
    void createDialogs();

Q_SIGNALS:
    // The window's first paint is done: the user sees it.
    void firstPainted();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Busy;
    friend class Busy;

    void setUpActions();
    void setUpIcons();
    void bindControlsToActions();
    void setUpGrid();
    // The grid's pop-up menu, Edit and Delete enabled only with a field to act on.
    void popUpFieldMenu(const QPoint &globalPos);
    QPoint fieldMenuPlace() const;
    // A key or keyboard menu request in the grid; true when it was the grid's.
    bool gridKey(QEvent *event);
    void FormShow();
    // The last step of showing the window on every platform: gives the menus their language's
    // captions now (the first paint shows them as they stay), starts the language timer and hides
    // the new-version check item. Nothing in it is particular to macOS.
    void HandleMacSpecial();
    void TimerLGTimer();
    void setStatusText(const QString &text);
    void showUntitled();
    // Whether the tab "HTML Code" is the current one; refreshHtmlTab() then shows the page of the
    // project as it is now, after the project changed under it.
    bool htmlTabShown() const;
    void refreshHtmlTab();
    void showStatusMessage(const QString &text);
    void updateStylePanels();
    void processOpenRequests();
    bool canServeOpenRequests() const;
    int askToSave(const QString &key, TMsgDlgType dlgType);
    std::optional<QString> generateOrReport();
    void addField(velmora::FieldKind kind);

    std::unique_ptr<Ui::TfrmMain> m_ui;
    velmora::ProgramObjects &m_program;
    TProject m_project;
    velmora::SettingsBinding *m_binding = nullptr;
    std::unique_ptr<velmora::FieldEditor> m_fieldEditor;
    // Windows made at start-up; no parent, so the language passes reach them.
    std::unique_ptr<TfrmErwEinstellungen> frmErwEinstellungen;
    std::unique_ptr<TfrmVorlagen> frmVorlagen;
    // The templates as cboVorlagen lists them.
    velmora::TFieldTemplates m_templates{velmora::templateFilePath()};
    std::unique_ptr<TfrmFormMailerTemplates> frmFormMailerTemplates;
    velmora::ActionList *ActionList1 = nullptr;
    velmora::LanguageTimer *TimerLG = nullptr;
    QStringList m_openRequests;
    QString m_gridLanguage;
    int m_busy = 0;
    bool m_shown = false;
    bool m_painted = false;
    bool m_closing = false;
    // The status bar names the start's untitled project, in the language of the moment.
    bool m_showsUntitled = false;
};
