// One instance of the program changing a shared data file, for the tests that run two at once:
// it reads the file as a list window does, says "ready", and on a line of input deletes the
// entry it was given, as that window does, then says whether it found the file changed by the
// other and how many entries its list shows afterwards.
//   sharedlisteditor templates|formmailers PATH INDEX
//   sharedlisteditor hold PATH: takes the file's lock and keeps it until it is ended.
#include "platform/SharedFileLock.h"
#include "project/FieldTemplates.h"
#include "project/FormMailerList.h"

#include <QCoreApplication>
#include <QThread>

#include <functional>
#include <iostream>
#include <string>

using namespace velmora;

namespace {
// Whether the file was changed by another instance meanwhile, and how many entries the list
// shows afterwards.
std::string report(bool changed, const QStringList &listed)
{
    return (changed ? "changed " : "as listed ") + std::to_string(listed.size());
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3)
        return 2;
    const QString &kind = args.at(1);
    const QString &path = args.at(2);
    const int index = args.value(3).toInt();
    try {
        if (kind == u"hold") {
            const SharedFileLock lock(path);
            std::cout << "ready" << std::endl;
            for (;;)
                QThread::sleep(1);
        }
        TFieldTemplates templates(path);
        QStringList read;
        std::function<std::string()> act;
        if (kind == u"templates") {
            templates.reload();
            act = [&] {
                if (!templates.remove(index))
                    return std::string("gone");
                return report(templates.fileChanged(), templates.names());
            };
        } else {
            read = readFormMailers(path);
            act = [&] {
                QList<FormMailerEntry> entries;
                for (const QString &address : std::as_const(read))
                    entries.append({address, address});
                entries.removeAt(index);
                const FormMailerSaving saving = saveFormMailers(path, read, entries);
                return report(saving.changed, saving.saved);
            };
        }
        std::cout << "ready" << std::endl;
        std::string go;
        std::getline(std::cin, go);
        std::cout << act() << std::endl;
    } catch (const std::exception &error) {
        std::cout << error.what() << std::endl;
        return 1;
    }
    return 0;
}
