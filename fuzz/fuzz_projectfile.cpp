// Feeds arbitrary bytes to the project reader. Besides not crashing, a project that was read
// must survive being written and read again unchanged.
#include "platform/QXPlatform.h"
#include "platform/Seams.h"
#include "platform/XmlElement.h"
#include "project/ProjectFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
void setUp()
{
    TQXPlatform::setApplicationFolderOverride(QStringLiteral(VELMORA_RESOURCES));
    velmora::setMessageHandler([](const QString &) {});
}

QByteArray written(const TProject &project)
{
    return velmora::projectDocument(project).toDocument();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = (setUp(), true);
    (void)ready;

    TProject project;
    try {
        velmora::readProject(velmora::XmlElement::parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))), project);
    } catch (const std::exception &) {
        return 0;
    }
    if (!velmora::projectDocument(project).findUnwritableText().isEmpty())
        return 0; // SaveFile refuses such a project with a message
    const QByteArray first = written(project);
    TProject again;
    try {
        velmora::readProject(velmora::XmlElement::parse(first), again);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "A written project does not read back: %s\n", error.what());
        std::abort();
    }
    if (written(again) != first) {
        std::fprintf(stderr, "A written project reads back changed.\n");
        std::abort();
    }
    return 0;
}
