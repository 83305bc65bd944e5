#pragma once

#include "TestSupport.h"
#include "platform/ProgramSettings.h"
#include "project/Project.h"

#include <QByteArray>

#include <optional>

namespace velmora::test {

// A home and resource folder of the test's own with the real language file, and the settings
// object of the run with the given language; notices are recorded.
class ProjectEnv
{
public:
    explicit ProjectEnv(const QString &language = QStringLiteral("English"));
    ~ProjectEnv();
    // A path in the temporary home folder.
    QString path(const QString &name) const { return sandbox.home() + u'/' + name; }

    Sandbox sandbox;
    SeamRecorder seams;
    std::optional<TProgramSettings> settings;
};

// One field of every class with every member set: markup, "<&>\"", "ä", "€", blank lines,
// bare line feeds and text made only of blanks. The check-box list holds two items.
TFieldList sampleFields();

// The plain fields of the shipped contact form and templates: a single-line field of 30
// characters (checkKind as its PflichtFeldTyp) and a text area of 6 rows by 40 columns.
std::unique_ptr<TFormField> singleLineField(const QString &name, const QString &caption, bool mandatory, int checkKind = 0);
std::unique_ptr<TFormField> textAreaField(const QString &name, const QString &caption);

// Every setting and extended setting unlike its design value; every flag is flags.
TProject sampleProject(bool flags);

// The project as the writer puts it into a file: equal bytes, equal project.
QByteArray projectBytes(const TProject &project);

} // namespace velmora::test
