#pragma once

#include <QApplication>
#include <QStringList>

class TAboutBox;
class TfrmHelp;
class TfrmProgramSet;
class TfrmSplash;

// The windows created at start, one each, main window first (frmMain, in mainFrm.h).
extern TfrmHelp *frmHelp;
extern TAboutBox *AboutBox;
extern TfrmSplash *frmSplash;
extern TfrmProgramSet *frmProgramSet;

namespace velmora {

// The application object: an error that a command lets through is shown to the user and the
// program goes on; no exception leaves an event handler, and no write beyond a limit on file
// sizes ends the program.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// Creates the program's windows in their order, the main window first, and frees them again.
void createWindows();
void destroyWindows();

// The project files named on the command line, as the desktop passes a file it opens.
QStringList filesToOpen(const QStringList &arguments);

// The program: windows, the main window shown, the named files opened, the event loop.
int runProgram(int argc, char *argv[]);

} // namespace velmora
