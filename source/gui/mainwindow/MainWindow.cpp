#include "mainwindow/MainWindow.h"

#include "dialogs/ExtendedSettingsDialog.h"
#include "dialogs/FormMailerListWindow.h"
#include "dialogs/HtmlEditor.h"
#include "dialogs/ProjectPropertiesDialog.h"
#include "dialogs/TemplateManager.h"
#include "fields/FieldKinds.h"
#include "fields/PostedNames.h"
#include "mainwindow/FieldEditor.h"
#include "mainwindow/ProgramObjects.h"
#include "mainwindow/SettingsBinding.h"
#include "page/PageFile.h"
#include "platform/CurrentLanguage.h"
#include "platform/FileSystem.h"
#include "platform/HelpAddresses.h"
#include "platform/HtmlTools.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "platform/Seams.h"
#include "platform/XmlFile.h"
#include "project/FieldTemplates.h"
#include "project/FormMailerList.h"
#include "project/ProjectFile.h"
#include "ui_MainWindow.h"
#include "widgets/AboutBox.h"
#include "widgets/ActionBinding.h"
#include "widgets/DialogButtons.h"
#include "widgets/ErrorReport.h"
#include "widgets/FieldTypeIcons.h"
#include "widgets/FormHelper.h"
#include "widgets/InputControls.h"
#include "widgets/Localisation.h"
#include "widgets/Logger.h"
#include "widgets/Mnemonics.h"
#include "widgets/ModalSeam.h"
#include "widgets/OpenSaveDialogHelper.h"
#include "widgets/ProgramSettingsWindow.h"
#include "widgets/QXMessageBox.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// How long a message on what a command did stays in the status bar, in milliseconds.
constexpr int kStatusMessageTime = 10000;

// New, Open, Save, Save as and Export use the Control key, Exit the command key; on macOS the two
// differ.
#ifdef Q_OS_MACOS
constexpr auto kControl = Qt::META;
#else
constexpr auto kControl = Qt::CTRL;
#endif
constexpr auto kCommand = Qt::CTRL;

struct GridColumn
{
    const char *name;
    const char *header;
    int tag;
    int width;
};

constexpr GridColumn kGridColumns[] = {
    {"ColName", "Name", 51, 150},
    {"ColDescription", "Description", 52, 250},
    {"ColType", "Typ", 53, 150},
    {"CoMandatory", "Mandatory", 54, 75},
    {"ColyErrorMessage", "Error Message", 56, 150},
};

// The single local file that dragged data carries, or an empty text.
QString singleDroppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    return urls.first().toLocalFile();
}

bool hasProjectExtension(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot >= 0 && name.mid(dot).compare(QStringLiteral(".qxf"), Qt::CaseInsensitive) == 0;
}

// Where a file dialog without a file of its own starts: in the open project's folder, else in the
// user's documents folder, never in the folder the program happened to be started from.
QString fileDialogFolder(const TProject &project)
{
    if (!project.strSavePath.isEmpty()) {
        const QString folder = QFileInfo(project.strSavePath).absolutePath();
        if (QFileInfo(folder).isDir())
            return folder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The name the status bar gives the new project at start.
QString untitledName()
{
    return velmora::ownMessage(QStringLiteral("txtUntitled"), "untitled.qxf");
}

} // namespace

// While a command runs it may show modal boxes: open requests from the desktop wait for it.
class TfrmMain::Busy
{
public:
    explicit Busy(TfrmMain *window)
        : m_window(window)
    {
        ++m_window->m_busy;
    }
    ~Busy()
    {
        if (--m_window->m_busy == 0 && !m_window->m_openRequests.isEmpty())
            QTimer::singleShot(0, m_window, &TfrmMain::processOpenRequests);
    }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    TfrmMain *m_window;
};

TfrmMain::TfrmMain(velmora::ProgramObjects &program, QWidget *parent)
    : QMainWindow(parent)
    , m_ui(std::make_unique<Ui::TfrmMain>())
    , m_program(program)
{
    m_ui->setupUi(this);
    velmora::setUpInputs(this);
    // The window opens in the middle of the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    TFormHelper::setMainForm(this);

    // The desktop's requests to open a file reach the application object.
    qApp->installEventFilter(this);

    // The field dialogs made once for the run read their captions from the settings.
    m_fieldEditor = std::make_unique<velmora::FieldEditor>(m_project.ListField, m_project.ExtSettings.CalendarDesign, this);

    m_ui->StatusBar1->addWidget(m_ui->labelStatusBar, 1);
    setUpActions();
    bindControlsToActions();
    setUpGrid();

    m_binding = new velmora::SettingsBinding(this, &m_project.MainSettings, this);
    // The fields' server-script rows take the error colour of the open project.
    velmora::setFieldProjectSettings(&m_project.MainSettings);
    connect(m_ui->cboStandardButton, &QCheckBox::toggled, this, &TfrmMain::updateStylePanels);
    connect(m_ui->cboStandardFeld, &QCheckBox::toggled, this, &TfrmMain::updateStylePanels);
    showProject();

    TimerLG = new velmora::LanguageTimer(this);
    TimerLG->setObjectName(QStringLiteral("TimerLG"));
    connect(TimerLG, &velmora::LanguageTimer::languageApplied, this, &TfrmMain::TimerLGTimer);

    TFormHelper::installTabHandling(this);
    // "New", "Edit" and "Extended settings" take Return and Enter as a dialog's buttons do.
    velmora::pressFocusedButtonOnReturn(this, true);
    // The toolbar's buttons are for the mouse, as a tool bar's are (their commands have menu items
    // and keys): the window must not open with the focus unseen on "New", where Space or GNOME's
    // Return would start a new project.
    for (QToolButton *button : m_ui->ToolBar1->findChildren<QToolButton *>())
        button->setFocusPolicy(Qt::NoFocus);

    m_ui->PageControl1->setCurrentWidget(m_ui->TabSheetFelder);
    // Without a data folder there is no list to read; the report at start says why.
    if (QFileInfo(TQXPlatform::GetApplicationDataFolder()).isDir())
        SetTemplates();
    // The template manager shows the templates there were at start. The other dialogs are
    // built once the window is on screen (createDialogs), or when first needed.
    frmVorlagen = std::make_unique<TfrmVorlagen>();
    SetLanguage();
    // Once the window is on screen, and readable: which file of the program's own is damaged and
    // what the program does instead.
    connect(this, &TfrmMain::firstPainted, this, [] {
        if (const QString damaged = velmora::damagedFilesReport(); !damaged.isEmpty())
            TQXMessageBox::MessageDialog(damaged, mtWarning, {mbOK}, 0);
    }, Qt::QueuedConnection);
}

void TfrmMain::createDialogs()
{
    m_fieldEditor->createDialogs();
    if (!frmErwEinstellungen)
        frmErwEinstellungen = std::make_unique<TfrmErwEinstellungen>();
    if (!frmFormMailerTemplates)
        frmFormMailerTemplates = std::make_unique<TfrmFormMailerTemplates>();
}

TfrmMain::~TfrmMain()
{
    // Nothing may read the window once it is gone.
    TimerLG->stop();
    qApp->removeEventFilter(this);
    velmora::setFieldProjectSettings(nullptr);
}

void TfrmMain::setUpActions()
{
    auto *ui = m_ui.get();
    ActionList1 = new velmora::ActionList(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    ActionList1->setProperty(velmora::kTagProperty, 57);
    for (QAction *action : {ui->actNeu, ui->actSave, ui->actLoad, ui->actHTML, ui->actHelp, ui->actInfo, ui->actExit,
                            ui->actPHP, ui->actVorlagen, ui->actCopyHtml, ui->actSaveAs, ui->actUpload, ui->actCopyPHP,
                            ui->actPreview})
        ActionList1->addAction(action);

    ui->actNeu->setShortcut(kControl | Qt::Key_N);
    ui->actLoad->setShortcut(kControl | Qt::Key_O);
    ui->actSave->setShortcut(kControl | Qt::Key_S);
    ui->actSaveAs->setShortcut(kControl | Qt::SHIFT | Qt::Key_S);
    // Control+E alone moves to the end of a text field's line.
    ui->actHTML->setShortcut(kControl | Qt::SHIFT | Qt::Key_E);
    // The key web editors show a page in the browser with.
    ui->actPreview->setShortcut(Qt::Key_F12);
    ui->actHelp->setShortcut(QKeySequence::HelpContents);
    ui->actExit->setShortcut(kCommand | Qt::Key_Q);
    ui->Eigenschaften1->setShortcut(kControl | Qt::Key_I);
    setUpIcons();

    connect(ui->actNeu, &QAction::triggered, this, &TfrmMain::actNeuExecute);
    connect(ui->actLoad, &QAction::triggered, this, &TfrmMain::actLoadExecute);
    connect(ui->actSave, &QAction::triggered, this, &TfrmMain::actSaveExecute);
    connect(ui->actSaveAs, &QAction::triggered, this, &TfrmMain::actSaveAsExecute);
    connect(ui->actExit, &QAction::triggered, this, &TfrmMain::actExitExecute);
    connect(ui->actInfo, &QAction::triggered, this, &TfrmMain::actInfoExecute);
    connect(ui->mnProgramSettings, &QAction::triggered, this, &TfrmMain::mnProgramSettingsClick);

    connect(ui->actHTML, &QAction::triggered, this, &TfrmMain::actHTMLExecute);
    connect(ui->actPreview, &QAction::triggered, this, &TfrmMain::actPreviewExecute);
    connect(ui->actCopyHtml, &QAction::triggered, this, &TfrmMain::actCopyHtmlExecute);
    connect(ui->actHelp, &QAction::triggered, this, &TfrmMain::actHelpExecute);
    // The tab "HTML Code" shows the page of the project as it is whenever it becomes current,
    // by mouse or keyboard, and again on a click while it is current.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && m_ui->PageControl1->widget(index) == m_ui->tsHTML)
            tsHTMLClick();
    });
    connect(ui->PageControl1, &QTabWidget::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == m_ui->PageControl1->currentIndex() && m_ui->PageControl1->widget(index) == m_ui->tsHTML)
            tsHTMLClick();
    });
    connect(ui->SpeedButtonInsertTemplate, &QPushButton::clicked, this, &TfrmMain::sbVorlageClick);
    connect(ui->mnuVorlage, &QAction::triggered, this, &TfrmMain::mnuVorlageClick);
    connect(ui->SpeedButtonPrevFormmail, &QToolButton::clicked, this, &TfrmMain::btCheckFormmailClick);
    connect(ui->SpeedButtonPreviewThankYouPage, &QToolButton::clicked, this, &TfrmMain::btGOIPClick);
    connect(ui->btHelpFormmail, &QPushButton::clicked, this, &TfrmMain::btHelpFormMailClick);
    connect(ui->btPlatzhalter, &QPushButton::clicked, this, &TfrmMain::btPlatzhalterClick);
    connect(ui->btEditEinleitungText, &QPushButton::clicked, this, &TfrmMain::btEditEinleitungTextClick);
    connect(ui->btEditTextFormEnde, &QPushButton::clicked, this, &TfrmMain::btEditTextFormEndeClick);

    // Commands whose windows or handlers come later, and those that have none at all.
    connect(ui->actVorlagen, &QAction::triggered, this, &TfrmMain::actVorlagenExecute);
    connect(ui->mnuEditFormmailTemplates, &QAction::triggered, this, &TfrmMain::mnuEditFormmailTemplatesClick);
    connect(ui->Eigenschaften1, &QAction::triggered, this, &TfrmMain::Eigenschaften1Click);
    connect(ui->ErweiterteFormulareinstellungen1, &QAction::triggered, this, &TfrmMain::btErwEinstellungenClick);
    connect(ui->btErwEinstellungen, &QPushButton::clicked, this, &TfrmMain::btErwEinstellungenClick);

    // Commands that have no handler at all.
    for (QAction *action : {ui->actPHP, ui->actCopyPHP, ui->actUpload, ui->FTPProfileverwalten1, ui->mnuNewVersionCheck})
        action->setEnabled(false);

    connect(ui->SpeedButtonDeleteFormField, &QToolButton::clicked, this, &TfrmMain::sbDelFieldClick);
    connect(ui->Lschen1, &QAction::triggered, this, &TfrmMain::sbDelFieldClick);
    connect(ui->SpeedButtonUp, &QToolButton::clicked, this, &TfrmMain::sbUpClick);
    connect(ui->SpeedButtonDown, &QToolButton::clicked, this, &TfrmMain::sbDownClick);

    connect(ui->SpeedButtonNew, &QToolButton::clicked, this, &TfrmMain::sbNewClick);
    ui->SpeedButtonNew->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->SpeedButtonNew, &QWidget::customContextMenuRequested, this, &TfrmMain::sbNewClick);
    connect(ui->Neu2, &QAction::triggered, this, &TfrmMain::sbNewClick);
    connect(ui->SpeedButtonEdit, &QToolButton::clicked, this, &TfrmMain::sbEditFieldClick);
    connect(ui->Bearbeiten2, &QAction::triggered, this, &TfrmMain::sbEditFieldClick);
    connect(ui->ItemList, &QTableWidget::cellDoubleClicked, this, &TfrmMain::sbEditFieldClick);
    // Each item of the "New" menu adds the kind its Tag names.
    for (QAction *action : ui->PopupNew->actions()) {
        if (const velmora::FieldKindRow *kind = velmora::fieldKindOfKey(velmora::tagOf(action)))
            connect(action, &QAction::triggered, this, [this, added = kind->kind] { addField(added); });
    }
}

void TfrmMain::bindControlsToActions()
{
    auto *ui = m_ui.get();
    velmora::bindToAction(ui->Neu1, ui->actNeu);
    velmora::bindToAction(ui->ffnen1, ui->actLoad);
    velmora::bindToAction(ui->Speichern1, ui->actSave);
    velmora::bindToAction(ui->Speichernunter1, ui->actSaveAs);
    velmora::bindToAction(ui->Programmverlassen1, ui->actExit);
    velmora::bindToAction(ui->Quelltextkopieren1, ui->actCopyHtml);
    velmora::bindToAction(ui->PHPCodekopieren1, ui->actCopyPHP);
    velmora::bindToAction(ui->HTMLExport1, ui->actHTML);
    velmora::bindToAction(ui->Vorschau1, ui->actPreview);
    velmora::bindToAction(ui->PHPExport2, ui->actPHP);
    velmora::bindToAction(ui->Vorlagenverwalten1, ui->actVorlagen);
    velmora::bindToAction(ui->Hilfe2, ui->actHelp);
    velmora::bindToAction(ui->Info1, ui->actInfo);

    velmora::bindToAction(ui->ToolbarNew, ui->actNeu);
    velmora::bindToAction(ui->ToolbarOpen, ui->actLoad);
    velmora::bindToAction(ui->ToolbarSave, ui->actSave);
    velmora::bindToAction(ui->SpeedButtonPreview, ui->actPreview);
    velmora::bindToAction(ui->ToolbarHelp, ui->actHelp);
    velmora::bindToAction(ui->ToolbarHTMLExport, ui->actHTML);
    velmora::bindToAction(ui->ToolbarExit, ui->actExit);

    // The design's separators carry names too.
    const char *separators[] = {"N1", "N4", "N5", "N2"};
    int next = 0;
    for (QAction *action : ui->Datei1->actions()) {
        if (action->isSeparator() && next < int(std::size(separators)))
            action->setObjectName(QString::fromLatin1(separators[next++]));
    }
    ui->mnLastUsed->menuAction()->setVisible(false);

    // F10 opens the first menu with its first item chosen, as Alt+letter does; Alt and
    // Alt+letter are the menu bar's own.
    auto *menuKey = new QShortcut(Qt::Key_F10, this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        m_ui->MainMenu1->setActiveAction(m_ui->Datei1->menuAction());
        for (QAction *item : m_ui->Datei1->actions()) {
            if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
                m_ui->Datei1->setActiveAction(item);
                break;
            }
        }
    });
}

void TfrmMain::setUpIcons()
{
    auto *ui = m_ui.get();
    ui->actNeu->setIcon(velmora::standardIcon(QStyle::SP_FileIcon));
    ui->actLoad->setIcon(velmora::standardIcon(QStyle::SP_DialogOpenButton));
    ui->actSave->setIcon(velmora::standardIcon(QStyle::SP_DialogSaveButton));
    ui->actPreview->setIcon(velmora::standardIcon(QStyle::SP_FileDialogContentsView));
    ui->actHelp->setIcon(velmora::standardIcon(QStyle::SP_DialogHelpButton));
    ui->actHTML->setIcon(velmora::standardIcon(QStyle::SP_DriveHDIcon));
    ui->actExit->setIcon(velmora::standardIcon(QStyle::SP_DialogCloseButton));
    for (QAction *action : ui->PopupNew->actions()) {
        if (const velmora::FieldKindRow *kind = velmora::fieldKindOfKey(velmora::tagOf(action)))
            action->setIcon(velmora::fieldKindIcon(kind->kind));
    }
    ui->SpeedButtonNew->setIcon(velmora::addIcon());
    ui->SpeedButtonEdit->setIcon(velmora::editIcon());
    ui->SpeedButtonDeleteFormField->setIcon(velmora::standardIcon(QStyle::SP_TrashIcon));
    ui->SpeedButtonUp->setIcon(velmora::standardIcon(QStyle::SP_ArrowUp));
    ui->SpeedButtonDown->setIcon(velmora::standardIcon(QStyle::SP_ArrowDown));
    ui->SpeedButtonPreviewThankYouPage->setIcon(velmora::openAddressIcon());
    ui->SpeedButtonPrevFormmail->setIcon(velmora::openAddressIcon());
}

void TfrmMain::setUpGrid()
{
    QTableWidget *grid = m_ui->ItemList;
    grid->setColumnCount(int(std::size(kGridColumns)));
    QStringList tags;
    for (int column = 0; column < int(std::size(kGridColumns)); ++column) {
        const GridColumn &c = kGridColumns[column];
        auto *header = new QTableWidgetItem(QString::fromLatin1(c.header));
        header->setData(Qt::UserRole, QString::fromLatin1(c.name));
        grid->setHorizontalHeaderItem(column, header);
        grid->setColumnWidth(column, c.width);
        tags.append(QString::number(c.tag));
    }
    grid->setProperty(velmora::kColumnTagsProperty, tags);
    grid->verticalHeader()->setDefaultSectionSize(21);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint &pos) { popUpFieldMenu(grid->viewport()->mapToGlobal(pos)); });
    // The keys users try first: Return edits, Delete deletes, the Menu key and Shift+F10 open the
    // pop-up at the current row.
    grid->installEventFilter(this);
}

void TfrmMain::popUpFieldMenu(const QPoint &globalPos)
{
    const bool field = IsFieldSelected();
    m_ui->Bearbeiten2->setEnabled(field);
    m_ui->Lschen1->setEnabled(field);
    m_ui->PopupFelder->popup(globalPos);
}

// Where the keyboard opens the pop-up: below the current row's first cell, or at the grid's
// top left while there is no row.
QPoint TfrmMain::fieldMenuPlace() const
{
    const QTableWidget *grid = m_ui->ItemList;
    const QRect row = grid->visualRect(grid->currentIndex());
    return grid->viewport()->mapToGlobal(row.isValid() ? row.bottomLeft() : QPoint(0, 0));
}

bool TfrmMain::gridKey(QEvent *event)
{
    if (event->type() == QEvent::ContextMenu) {
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        if (menu->reason() != QContextMenuEvent::Keyboard)
            return false;
        popUpFieldMenu(fieldMenuPlace());
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        sbEditFieldClick();
        return true;
    }
    if (modifiers == Qt::NoModifier && key->key() == Qt::Key_Delete) {
        sbDelFieldClick();
        return true;
    }
    if ((modifiers == Qt::NoModifier && key->key() == Qt::Key_Menu)
        || (modifiers == Qt::ShiftModifier && key->key() == Qt::Key_F10)) {
        popUpFieldMenu(fieldMenuPlace());
        return true;
    }
    return false;
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmMain::paintEvent(QPaintEvent *event)
{
    QMainWindow::paintEvent(event);
    if (!m_painted) {
        m_painted = true;
        Q_EMIT firstPainted();
    }
}

void TfrmMain::FormShow()
{
    Busy busy(this);
    LoadFormmailers();
    TLogger::Log(QStringLiteral("Create a new file"));
    FileNew();
    showUntitled();
    UpDateGrid();
    HandleMacSpecial();
}

void TfrmMain::HandleMacSpecial()
{
    // The menus keep the captions the language gave them, and the first menu takes the product's
    // name now: the first paint shows the menu bar as it stays, and no timer pass moves the window.
    TimerLGTimer();
    TimerLG->start();
    m_ui->mnuNewVersionCheck->setVisible(false);
}

void TfrmMain::TimerLGTimer()
{
    if (m_showsUntitled && m_ui->labelStatusBar->text() != untitledName())
        m_ui->labelStatusBar->setText(untitledName());
    // The grid names the field types in the language it was filled in.
    if (velmora::currentLanguage() != m_gridLanguage)
        UpDateGrid();
}

void TfrmMain::setStatusText(const QString &text)
{
    m_showsUntitled = false;
    m_ui->labelStatusBar->setText(text);
}

void TfrmMain::showUntitled()
{
    setStatusText(untitledName());
    m_showsUntitled = true;
}

void TfrmMain::showStatusMessage(const QString &text)
{
    // Over the project's file name for a while; the name shows again after it.
    m_ui->StatusBar1->showMessage(text, kStatusMessageTime);
}

void TfrmMain::showProject()
{
    m_binding->setModel(&m_project.MainSettings);
    m_binding->showModel();
    updateStylePanels();
}

void TfrmMain::updateStylePanels()
{
    m_ui->pButtonDesign->setVisible(!m_ui->cboStandardButton->isChecked());
    m_ui->pCSSFormularfeld->setVisible(!m_ui->cboStandardFeld->isChecked());
}

// ---------------------------------------------------------------------------------------------
// Project commands

void TfrmMain::FileNew()
{
    Busy busy(this);
    ::FileNew(m_project);
    setStatusText(QString());
    showProject();
    UpDateGrid();
    refreshHtmlTab();
}

void TfrmMain::OpenFile(const QString &path)
{
    Busy busy(this);
    TLogger::Log(QStringLiteral("TfrmMain.OpenFile"), path);
    // A folder, a named pipe or a device is named for what it is; reading one would wait or
    // never end.
    const QString notAFile = velmora::notAFileMessage(path);
    if (!notAFile.isEmpty()) {
        velmora::showMessage(notAFile);
        return;
    }
    if (!QFileInfo(path).isFile()) {
        velmora::showMessage(velmora::languageText(QStringLiteral("txtMainFrmFileNotFound")));
        return;
    }
    if (!hasProjectExtension(path)) {
        velmora::showMessage(velmora::languageText(QStringLiteral("txtMainFrmExtUnknown")));
        return;
    }
    // A file that does not read as a project leaves the open project and its file alone.
    if (!LoadXML(m_project, path))
        return;
    m_project.bSaved = true;
    m_project.strSavePath = path;
    setStatusText(path);
    showProject();
    UpDateGrid();
    // Fields bearing names the page posts itself were named as the project was read; the page
    // would only say so again.
    if (velmora::pageNameClashes(m_project.ListField).empty())
        refreshHtmlTab();
    else
        m_ui->memoHtml->clear();
}

bool TfrmMain::FileSave(const QString &path)
{
    m_project.bSaved = true;
    try {
        SaveFile(m_project, path);
    } catch (const std::exception &error) {
        velmora::reportError(error);
        return false;
    }
    m_project.strSavePath = path;
    setStatusText(path);
    return true;
}

bool TfrmMain::actSaveExecute()
{
    Busy busy(this);
    if (m_project.bSaved && !m_project.strSavePath.isEmpty())
        return FileSave(m_project.strSavePath);
    const auto dialog = TOpenSaveDialogHelper::SaveDialogQXF(this, {}, fileDialogFolder(m_project));
    const QString path = velmora::ModalSeam::exec(*dialog);
    if (path.isEmpty() || !FileSave(path))
        return false;
    m_project.LastSavePath = path;
    return true;
}

bool TfrmMain::actSaveAsExecute()
{
    Busy busy(this);
    const auto dialog = TOpenSaveDialogHelper::SaveDialogQXF(this, m_project.LastSavePath, fileDialogFolder(m_project));
    const QString path = velmora::ModalSeam::exec(*dialog);
    if (path.isEmpty() || !FileSave(path))
        return false;
    m_project.LastSavePath = path;
    return true;
}

int TfrmMain::askToSave(const QString &key, TMsgDlgType dlgType)
{
    return TQXMessageBox::MessageDialog(velmora::languageText(key), dlgType, {mbYes, mbNo, mbCancel}, 0);
}

void TfrmMain::actNeuExecute()
{
    Busy busy(this);
    const int answer = askToSave(QStringLiteral("txtMainFrmSave2"), mtConfirmation);
    // A save that was cancelled or failed keeps the project: nothing may be lost.
    if (answer == mrYes && !actSaveExecute())
        return;
    if (answer == mrYes || answer == mrNo)
        FileNew();
}

void TfrmMain::actLoadExecute()
{
    Busy busy(this);
    const int answer = askToSave(QStringLiteral("txtMainFrmSave1"), mtInformation);
    if (answer == mrCancel || (answer == mrYes && !actSaveExecute()))
        return;
    const auto dialog = TOpenSaveDialogHelper::OpenDialogQXF(this, {}, fileDialogFolder(m_project));
    const QString path = velmora::ModalSeam::exec(*dialog);
    if (!path.isEmpty())
        OpenFile(path);
}

void TfrmMain::actExitExecute()
{
    close();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    Busy busy(this);
    const int answer = askToSave(QStringLiteral("txtMainFrmSave1"), mtInformation);
    if ((answer != mrYes && answer != mrNo) || (answer == mrYes && !actSaveExecute())) {
        event->ignore();
        return;
    }
    m_closing = true;
    m_openRequests.clear();
    TimerLG->stop();
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// Open requests from the desktop, the command line and drops

void TfrmMain::requestOpen(const QString &path)
{
    if (m_closing)
        return;
    m_openRequests.append(path);
    QTimer::singleShot(0, this, &TfrmMain::processOpenRequests);
}

bool TfrmMain::canServeOpenRequests() const
{
    return m_shown && !m_closing && m_busy == 0 && !QApplication::activeModalWidget();
}

void TfrmMain::processOpenRequests()
{
    if (m_openRequests.isEmpty())
        return;
    if (!canServeOpenRequests()) {
        // A dialog is open: the field it edits must stay; look again once it may have closed.
        QTimer::singleShot(100, this, &TfrmMain::processOpenRequests);
        return;
    }
    while (!m_openRequests.isEmpty() && canServeOpenRequests())
        OpenFile(m_openRequests.takeFirst());
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::FileOpen) {
        requestOpen(static_cast<QFileOpenEvent *>(event)->file());
        return true;
    }
    if (watched == m_ui->ItemList && gridKey(event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!singleDroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void TfrmMain::dragMoveEvent(QDragMoveEvent *event)
{
    if (!singleDroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QMainWindow::dragMoveEvent(event);
}

void TfrmMain::dropEvent(QDropEvent *event)
{
    const QString path = singleDroppedFile(event->mimeData());
    if (path.isEmpty()) {
        QMainWindow::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    requestOpen(path);
}

// ---------------------------------------------------------------------------------------------
// Field grid

int TfrmMain::selectedRow() const
{
    return m_ui->ItemList->currentRow();
}

void TfrmMain::selectRow(int row)
{
    m_ui->ItemList->setCurrentCell(row, 0);
}

void TfrmMain::UpDateGrid()
{
    QTableWidget *grid = m_ui->ItemList;
    QComboBox *placeholders = m_ui->cboPlatzhalter;
    const TFieldList &fields = m_project.ListField;
    const int selected = grid->currentRow();

    grid->setRowCount(fields.count());
    placeholders->clear();
    const velmora::ScopedLanguageSnapshot language;
    m_gridLanguage = language.language();
    const auto setCell = [grid](int row, int column, const QString &text) {
        QTableWidgetItem *item = grid->item(row, column);
        if (!item)
            grid->setItem(row, column, new QTableWidgetItem(text));
        else if (item->text() != text)
            item->setText(text);
    };
    for (int row = 0; row < fields.count(); ++row) {
        const TFormField &field = fields.at(row);
        setCell(row, 0, field.Name);
        setCell(row, 1, HtmlTools::StripHTML(field.Beschriftung));
        setCell(row, 2, velmora::languageText(QString::number(velmora::fieldTypeKey(field))));
        if (velmora::isPlaceholderField(field))
            placeholders->addItem(field.Name);
        setCell(row, 3, field.Pflicht ? QStringLiteral("X") : QString());
        setCell(row, 4, field.Pflicht && !field.Meldung.isEmpty() ? field.Meldung : QString());
    }
    placeholders->setCurrentIndex(-1);

    // The selection stays on its row, falls back to the last row, and starts on the first.
    if (fields.isEmpty())
        return;
    selectRow(selected < 0 ? 0 : std::min(selected, fields.count() - 1));
}

bool TfrmMain::IsFieldSelected() const
{
    const int row = selectedRow();
    return !m_project.ListField.isEmpty() && row >= 0 && row < m_project.ListField.count();
}

void TfrmMain::sbDelFieldClick()
{
    if (!IsFieldSelected())
        return;
    Busy busy(this);
    const int answer = TQXMessageBox::MessageDialog(velmora::languageText(QStringLiteral("txtMainFrmDelete")),
                                                    mtConfirmation, {mbYes, mbNo}, 0);
    if (answer != mrYes)
        return;
    m_project.ListField.removeAt(selectedRow());
    UpDateGrid();
}

void TfrmMain::sbUpClick()
{
    const int row = selectedRow();
    if (m_project.ListField.isEmpty() || row <= 0 || row >= m_project.ListField.count())
        return;
    m_project.ListField.swapEntries(row, row - 1);
    UpDateGrid();
    selectRow(row - 1);
}

void TfrmMain::sbDownClick()
{
    const int row = selectedRow();
    const int count = m_project.ListField.count();
    if (count == 0 || row < 0 || row >= count - 1)
        return;
    m_project.ListField.swapEntries(row, row + 1);
    UpDateGrid();
    selectRow(row + 1);
}

void TfrmMain::sbNewClick()
{
    // Under the button, however the menu was asked for: a key press leaves the pointer anywhere.
    const QToolButton *button = m_ui->SpeedButtonNew;
    m_ui->PopupNew->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TfrmMain::addField(velmora::FieldKind kind)
{
    {
        Busy busy(this);
        m_fieldEditor->addField(kind);
    }
    UpDateGrid();
}

void TfrmMain::sbEditFieldClick()
{
    if (!IsFieldSelected())
        return;
    {
        Busy busy(this);
        m_fieldEditor->editField(selectedRow());
    }
    UpDateGrid();
}

int TfrmMain::GetFieldNr(const QString &name) const
{
    return m_project.ListField.GetFieldNr(name);
}

bool TfrmMain::ContainsCalendarField() const
{
    return m_project.ListField.ContainsCalendarField();
}

// ---------------------------------------------------------------------------------------------
// Templates, form-mailer addresses, settings and about box

void TfrmMain::SetTemplates()
{
    try {
        m_templates.reload();
    } catch (const std::exception &error) {
        velmora::tellTemplatesUnavailable(velmora::templateFilePath(), error);
    }
    showTemplates();
}

void TfrmMain::showTemplates()
{
    QComboBox *templates = m_ui->cboVorlagen;
    templates->clear();
    templates->addItems(m_templates.names());
    templates->setCurrentIndex(-1);
}

// A template command found the file unreadable: a box the first time, the status bar after.
void TfrmMain::templatesUnavailable(const std::exception &error)
{
    if (!velmora::tellTemplatesUnavailable(velmora::templateFilePath(), error))
        showStatusMessage(velmora::templatesUnavailableText(velmora::templateFilePath(), error));
}

void TfrmMain::LoadFormmailers()
{
    velmora::LoadFormmailers(m_project.MainSettings, velmora::formMailerFilePath());
    m_binding->showFormMailerItems();
}

void TfrmMain::sbVorlageClick()
{
    const int index = m_ui->cboVorlagen->currentIndex();
    if (index < 0)
        return;
    Busy busy(this);
    QList<std::pair<QString, QString>> renamed;
    const QString picked = m_ui->cboVorlagen->currentText();
    try {
        std::unique_ptr<TFormField> field;
        try {
            field = m_templates.make(index);
        } catch (const std::exception &error) {
            templatesUnavailable(error);
            return;
        }
        if (m_templates.fileChanged()) {
            showTemplates();
            velmora::showMessage(velmora::templatesChangedText(picked, field != nullptr));
        }
        if (!field)
            return;
        // Names stay unique, as the field dialogs keep them: two controls of one name would share
        // their posted values.
        renamed = m_project.ListField.giveFreeNames(*field);
        m_project.ListField.append(std::move(field));
    } catch (const std::exception &error) {
        velmora::reportError(error);
        return;
    }
    UpDateGrid();
    if (!renamed.isEmpty()) {
        QStringList changes;
        for (const auto &[taken, free] : std::as_const(renamed))
            changes.append(taken + QStringLiteral(" \u2192 ") + free);
        showStatusMessage(velmora::languageText(QStringLiteral("txtMainFrmTemplateRenamed")).arg(changes.join(QStringLiteral(", "))));
    }
}

void TfrmMain::mnuVorlageClick()
{
    if (!IsFieldSelected())
        return;
    Busy busy(this);
    const TFormField &field = m_project.ListField.at(selectedRow());
    try {
        velmora::appendTemplate(velmora::templateFilePath(), field);
    } catch (const velmora::WriteError &error) {
        velmora::reportError(error);
        return;
    } catch (const std::exception &error) {
        templatesUnavailable(error);
        return;
    }
    SetTemplates();
    showStatusMessage(velmora::languageText(QStringLiteral("txtMainFrmTemplateSaved")).arg(field.Name));
}

void TfrmMain::btCheckFormmailClick()
{
    velmora::openWebAddress(velmora::formMailerCheckAddress(m_ui->cboFormMailer->currentText()));
}

void TfrmMain::actVorlagenExecute()
{
    Busy busy(this);
    if (!frmVorlagen)
        frmVorlagen = std::make_unique<TfrmVorlagen>();
    TFormHelper::UpdateFormPosition(frmVorlagen.get());
    frmVorlagen->exec();
    SetTemplates();
}

void TfrmMain::mnuEditFormmailTemplatesClick()
{
    Busy busy(this);
    if (!frmFormMailerTemplates)
        frmFormMailerTemplates = std::make_unique<TfrmFormMailerTemplates>();
    frmFormMailerTemplates->UpdateFormPosition();
    frmFormMailerTemplates->exec();
    // A file the window could not read is unchanged, and the user has just been told of it.
    if (!frmFormMailerTemplates->fileUnreadable())
        LoadFormmailers();
    // The next showing starts from the file again.
    frmFormMailerTemplates.reset();
}

void TfrmMain::Eigenschaften1Click()
{
    Busy busy(this);
    TfrmProjectSettings frmProjectSettings(m_project.ExtSettings.ProjectSettings, this);
    TFormHelper::UpdateFormPosition(&frmProjectSettings);
    frmProjectSettings.exec();
}

void TfrmMain::btErwEinstellungenClick()
{
    Busy busy(this);
    if (!frmErwEinstellungen)
        frmErwEinstellungen = std::make_unique<TfrmErwEinstellungen>();
    frmErwEinstellungen->UpdateFormPosition();
    frmErwEinstellungen->loadFrom(m_project.ExtSettings);
    if (frmErwEinstellungen->exec() == QDialog::Accepted) {
        frmErwEinstellungen->saveTo(m_project.ExtSettings);
        refreshHtmlTab();
    }
}

void TfrmMain::mnProgramSettingsClick()
{
    Busy busy(this);
    if (m_program.programSettingsWindow().chooseLanguage() == QDialog::Accepted)
        TimerLGTimer();
}

void TfrmMain::actInfoExecute()
{
    Busy busy(this);
    TAboutBox &about = m_program.aboutBox();
    TFormHelper::UpdateFormPosition(&about);
    about.exec();
}

// ---------------------------------------------------------------------------------------------
// Page output

QString TfrmMain::GenerateHTML()
{
    const QString page = velmora::generatePage(m_project);
    // Only a tab that is looked at is filled: a large page takes longer to show than to make,
    // and the tab makes its page anew whenever it comes up.
    if (htmlTabShown())
        m_ui->memoHtml->setPlainText(page);
    return page;
}

bool TfrmMain::htmlTabShown() const
{
    return m_ui->PageControl1->currentWidget() == m_ui->tsHTML;
}

void TfrmMain::refreshHtmlTab()
{
    if (htmlTabShown())
        tsHTMLClick();
}

std::optional<QString> TfrmMain::generateOrReport()
{
    try {
        return GenerateHTML();
    } catch (const std::exception &error) {
        velmora::reportError(error);
        return std::nullopt;
    }
}

void TfrmMain::tsHTMLClick()
{
    Busy busy(this);
    generateOrReport();
}

void TfrmMain::actHTMLExecute()
{
    Busy busy(this);
    // The file is written from the generated text, not read back from the memo, which would
    // turn non-breaking spaces into plain ones.
    const auto page = generateOrReport();
    if (!page)
        return;
    const auto dialog = TOpenSaveDialogHelper::ExportHTML(this, m_project.LastExportPath, fileDialogFolder(m_project));
    const QString path = velmora::ModalSeam::exec(*dialog);
    if (path.isEmpty())
        return;
    m_project.LastExportPath = path;
    QString error;
    if (!velmora::writePageFile(path, *page, &error)) {
        velmora::reportError(velmora::WriteError(error));
        return;
    }
    showStatusMessage(velmora::languageText(QStringLiteral("txtMainFrmExported")).arg(QDir::toNativeSeparators(path)));
}

void TfrmMain::actPreviewExecute()
{
    Busy busy(this);
    const auto page = generateOrReport();
    if (!page)
        return;
    // The page replaces the last preview only once all of it is written: a failed write is
    // told, and no stale or missing page is opened.
    QString path;
    try {
        path = velmora::writePreviewPage(*page);
    } catch (const std::exception &error) {
        velmora::reportError(error);
        return;
    }
    TQXPlatform::Open(path);
}

void TfrmMain::actCopyHtmlExecute()
{
    Busy busy(this);
    const auto page = generateOrReport();
    if (!page)
        return;
    QGuiApplication::clipboard()->setText(*page);
    // Told like an export, without a box to close.
    showStatusMessage(velmora::languageText(QStringLiteral("txtMainFrmCopyToClipboard1")));
}

// ---------------------------------------------------------------------------------------------
// Mail text, design texts and help

void TfrmMain::btPlatzhalterClick()
{
    QComboBox *fields = m_ui->cboPlatzhalter;
    if (fields->currentIndex() < 0)
        return;
    // At the caret, leaving a selection in place; the caret ends behind the placeholder.
    QPlainTextEdit *memo = m_ui->memoMailtext;
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(cursor.position());
    cursor.insertText(QStringLiteral("{#") + fields->currentText() + QStringLiteral("#}"));
    memo->setTextCursor(cursor);
}

void TfrmMain::btEditEinleitungTextClick()
{
    OpenHtmlEditor(m_ui->memoEinleitung);
}

void TfrmMain::btEditTextFormEndeClick()
{
    OpenHtmlEditor(m_ui->memoTextEnde);
}

void TfrmMain::btGOIPClick()
{
    velmora::openWebAddress(m_ui->edtDanke->text());
}

void TfrmMain::btHelpFormMailClick()
{
    TQXPlatform::Open(velmora::formMailerHelpPath());
}

void TfrmMain::actHelpExecute()
{
    TQXPlatform::Open(velmora::onlineHelpAddress(Settings->LanguageShort()));
}
