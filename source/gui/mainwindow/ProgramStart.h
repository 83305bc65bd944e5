#pragma once

#include <QApplication>
#include <QStringList>

#include <memory>

class TfrmMain;

// The program's start-up: the application object, the main window and the run itself.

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

class ProgramObjects;

// The main window of a run, handed the program's objects; once its first paint has reached the
// screen the other windows and the main window's kept dialogs are built. A command that needs
// one of the other windows before that builds them itself.
std::unique_ptr<TfrmMain> createMainWindow(ProgramObjects &objects);

// What the start builds once the main window's first paint is on the screen: the other windows,
// then the main window's kept dialogs.
void buildAfterFirstPaint(ProgramObjects &objects, TfrmMain &window);

// The project files named on the command line, as the desktop passes a file it opens.
QStringList filesToOpen(const QStringList &arguments);

// The program: its objects, the main window shown, the named files opened, the event loop; then
// the main window freed before the objects it uses.
int runProgram(int argc, char *argv[]);

} // namespace velmora
