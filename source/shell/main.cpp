/*
 * Starts the application, names it, installs the desktop services, and shows a 900 by 640 main
 * window until the event loop ends.
 */
#include "DesktopServices.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
    velmora::installDesktopServices();

    QMainWindow window;
    window.setObjectName(QStringLiteral("frmMain"));
    window.resize(900, 640);
    window.show();
    return app.exec();
}
