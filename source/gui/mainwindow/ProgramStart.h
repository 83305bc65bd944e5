#pragma once

#include <QApplication>
#include <QStringList>

class TAboutBox;
class TFileHistory;
class TfrmHelp;
class TfrmProgramSet;
class TfrmSplash;

// The program's start-up: the application object, the windows made at start and the run itself.

// The windows created at start, one each, main window first (frmMain, in MainWindow.h). The others
// are built right after the main window's first paint, so that it comes on screen first.
extern TfrmHelp *frmHelp;
extern TAboutBox *AboutBox;
extern TfrmSplash *frmSplash;
extern TfrmProgramSet *frmProgramSet;

// The recently-used list of the run (the program's settings are Settings, in ProgramSettings.h).
extern TFileHistory *FileHistory;

namespace velmora {

// The application object: an error that a command lets through is shown to the user and the
// program goes on; no exception leaves an event handler, and no write beyond a limit on file
// sizes ends the program. Shift+F10 opens context menus as the Menu key does.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// The program-wide objects the windows use, made before the first window: the program's settings
// first (every text's language comes from them), the recently-used list, and the data folder with
// the shipped lists copied in where the user has none, before the main window reads the templates.
// Made again, they replace the old ones; destroyProgramObjects frees them after the last window.
void createProgramObjects();
void destroyProgramObjects();

// Creates the program objects and the program's windows in their order, the main window first,
// and frees them again.
void createWindows();
void destroyWindows();
// Builds the windows createWindows() left for after the main window's first paint, if that has
// not happened yet; a command that needs one of them calls it first.
void createRemainingWindows();

// The project files named on the command line, as the desktop passes a file it opens.
QStringList filesToOpen(const QStringList &arguments);

// The program: windows, the main window shown, the named files opened, the event loop.
int runProgram(int argc, char *argv[]);

} // namespace velmora
