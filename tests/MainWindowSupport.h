#pragma once

#include "TestSupport.h"
#include "mainwindow/MainWindow.h"
#include "widgets/ModalSeam.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class TFormField;

namespace velmora {
class ProgramObjects;
}

namespace velmora::test {

// The title of the default projects the fixture writes.
inline const QString kDefaultTitle = QStringLiteral("Default title");

// A field of the given kind with its common members set.
std::unique_ptr<TFormField> field(std::unique_ptr<TFormField> f, const QString &name, const QString &caption = {},
                                  bool mandatory = false, const QString &message = {});

// A home and a resource folder of the test's own with the real language file, a default
// project per language, the two list files and the stored language; with pageTemplates also the
// shipped page templates, so the window can generate pages.
class Fixture
{
public:
    explicit Fixture(const QString &language = QStringLiteral("English"), bool pageTemplates = false);
    ~Fixture();

    QString resource(const QString &name) const { return m_sandbox.resource(name); }
    // Changes one text of the sandbox's language file.
    void setLanguageText(const QString &language, const QString &key, const QString &text);
    QString home(const QString &name) const;

    // A project file with the given title and fields.
    QString project(const QString &name, const QString &title, std::vector<std::unique_ptr<TFormField>> fields = {});

    // A main window, made as the program makes it: the program objects first (the fixture frees
    // them at its end), then the window; shownWindow also shows it.
    std::unique_ptr<TfrmMain> window();
    std::unique_ptr<TfrmMain> shownWindow();

    SeamRecorder seams;

private:
    Sandbox m_sandbox;
    // One for each window made, newest last.
    std::vector<std::unique_ptr<ProgramObjects>> m_programObjects;
};

template<typename T>
T *child(QWidget *window, const char *name)
{
    T *widget = window->findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no child %s", name);
    return widget;
}

} // namespace velmora::test
