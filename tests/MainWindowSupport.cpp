/*
 * Sets up the main-window test fixture: a sandbox with the real language file, stored settings,
 * default projects and list files, plus helpers that write projects and make windows. Each window
 * gets its own ProgramObjects, which the fixture owns and frees newest first. ModalSeam is reset
 * at both ends, so none of its state passes between tests.
 */
#include "MainWindowSupport.h"

#include "mainwindow/ProgramObjects.h"
#include "platform/IniFile.h"
#include "platform/QXPlatform.h"
#include "project/ProjectFile.h"

#include <QDir>
#include <QDirIterator>

namespace velmora::test {

// Takes ownership of f, sets the shared members and returns it, so a call can wrap make_unique
// directly.
std::unique_ptr<TFormField> field(std::unique_ptr<TFormField> f, const QString &name, const QString &caption,
                                  bool mandatory, const QString &message)
{
    f->Name = name;
    f->Beschriftung = caption;
    f->Pflicht = mandatory;
    f->Meldung = message;
    return f;
}

Fixture::Fixture(const QString &language, bool pageTemplates)
{
    m_sandbox.useRealLanguageFile();
    if (pageTemplates) {
        const QDir shipped(QStringLiteral(VELMORA_RESOURCES));
        for (const QString name : {"template.htm", "cal/cal.css", "cal/cal.js", "captcha/captcha_html.html",
                                   "captcha/captcha_refresh.js"})
            writeFile(resource(name), readFile(shipped.filePath(name)));
    }
    writeFile(TQXPlatform::GetApplicationDataFolder(QStringLiteral("ProgramSettings.ini")),
              "[Language]\nlang=" + language.toUtf8() + "\n[LastUsed]\nShownNumber=5\n");
    // Both default projects carry kDefaultTitle, so a test can tell them apart from its own
    // projects.
    TProject defaults;
    defaults.MainSettings.edtTitel = kDefaultTitle;
    for (const QString &name : {QStringLiteral("English"), QStringLiteral("Deutsch")})
        SaveFile(defaults, resource(QStringLiteral("default_%1.qxf").arg(name)));
    writeFile(resource(QStringLiteral("vorlagen.xml")), "<vorlagen/>");
    writeFile(resource(QStringLiteral("formmailers.xml")),
              "<xml><formmailers><formmail>https://www.example.com/cgi-bin/formmail.php</formmail>"
              "</formmailers></xml>");
    ModalSeam::reset();
}

Fixture::~Fixture()
{
    // Popping from the back frees the newest program objects first, in reverse order of creation.
    while (!m_programObjects.empty())
        m_programObjects.pop_back();
    ModalSeam::reset();
}

void Fixture::setLanguageText(const QString &language, const QString &key, const QString &text)
{
    const QString path = resource(QStringLiteral("lang.ini"));
    // The whole file is read, changed in one value and written back, so all other texts stay as
    // they were.
    IniData texts = IniData::parse(readFile(path));
    texts.setValue(language, key, text);
    writeFile(path, texts.toBytes());
}

QString Fixture::home(const QString &name) const
{
    return QDir(m_sandbox.home()).filePath(name);
}

QString Fixture::project(const QString &name, const QString &title, std::vector<std::unique_ptr<TFormField>> fields)
{
    TProject project;
    project.MainSettings.edtTitel = title;
    for (auto &f : fields)
        project.ListField.append(std::move(f));
    const QString path = home(name);
    SaveFile(project, path);
    return path;
}

std::unique_ptr<TfrmMain> Fixture::window()
{
    m_programObjects.push_back(std::make_unique<ProgramObjects>());
    // The window refers to objects the fixture owns, so it has to be destroyed before the fixture.
    return std::make_unique<TfrmMain>(*m_programObjects.back());
}

std::unique_ptr<TfrmMain> Fixture::shownWindow()
{
    auto made = window();
    made->show();
    return made;
}

} // namespace velmora::test
