// A language text looked up through the kept copy of "lang.ini" against a full read and parse
// of the file, which is what every lookup would cost without it.
#include "BenchFigures.h"
#include "GlobalFunctions.h"
#include "IniFile.h"
#include "QXPlatform.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {
QString g_langPath;

void writeLanguageFile(const QString &path, int keysPerSection)
{
    QByteArray text("\xEF\xBB\xBF");
    for (const char *section : {"Deutsch", "English"}) {
        text += QByteArray("[") + section + "]\n";
        for (int i = 0; i < keysPerSection; ++i)
            text += QByteArray::number(i) + "=Beschriftung Nummer " + QByteArray::number(i) + ", mit Text; und mehr\n";
    }
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
}

void BM_CachedLookup(benchmark::State &state)
{
    const QString section = QStringLiteral("English");
    const QString key = QStringLiteral("777");
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadLanguageIniFile(section, key));
}

void BM_FullParseLookup(benchmark::State &state)
{
    const QString section = QStringLiteral("English");
    const QString key = QStringLiteral("777");
    for (auto _ : state) {
        QFile file(g_langPath);
        file.open(QIODevice::ReadOnly);
        const auto data = velmora::IniData::parse(file.readAll());
        benchmark::DoNotOptimize(data.value(section, key));
    }
}

BENCHMARK(BM_CachedLookup);
BENCHMARK(BM_FullParseLookup);

// Records the mean time per iteration of each benchmark so main() can state the ratio.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter()
        : ConsoleReporter(OO_None) // CI logs show colour codes raw
    {
    }
    double cached = 0;
    double parsed = 0;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const double perIteration = run.GetAdjustedRealTime();
            if (run.benchmark_name().find("Cached") != std::string::npos)
                cached = perIteration;
            else
                parsed = perIteration;
        }
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir resources;
    g_langPath = resources.filePath(QStringLiteral("lang.ini"));
    writeLanguageFile(g_langPath, 1000); // 2,000 keys in all
    TQXPlatform::setApplicationFolderOverride(resources.path());

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (reporter.cached <= 0 || reporter.parsed <= 0)
        return 0; // a filtered run
    BenchFigures figures(QStringLiteral("bench_langtexts"));
    figures.add(QStringLiteral("cached lookup"), reporter.cached, QStringLiteral("ns"), QString());
    figures.add(QStringLiteral("full parse"), reporter.parsed, QStringLiteral("ns"), QString());
    figures.add(QStringLiteral("parse / cached"), reporter.parsed / reporter.cached, QStringLiteral("ratio"),
                QStringLiteral("language text lookup: cached %1 ns, full parse %2 ns, ratio %3 (aim: at least 100)")
                    .arg(reporter.cached, 0, 'f', 0)
                    .arg(reporter.parsed, 0, 'f', 0)
                    .arg(reporter.parsed / reporter.cached, 0, 'f', 0));
    figures.write();
    return 0;
}
