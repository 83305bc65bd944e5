// A language text looked up through the kept copy of "lang.ini" against a full read and parse
// of the file, which is what every lookup would cost without it.
#include "BenchFigures.h"
#include "BenchRun.h"
#include "platform/IniFile.h"
#include "platform/LanguageTexts.h"
#include "platform/QXPlatform.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {
// Set in main before any benchmark runs. BM_FullParseLookup reads it on every iteration.
QString g_langPath;

bool writeLanguageFile(const QString &path, int keysPerSection)
{
    QByteArray text("\xEF\xBB\xBF");
    // Two sections of keysPerSection keys each, named "0" upwards. With the 1000 that main passes,
    // both sections hold key "777", which the lookups ask for.
    for (const char *section : {"Deutsch", "English"}) {
        text += QByteArray("[") + section + "]\n";
        for (int i = 0; i < keysPerSection; ++i)
            text += QByteArray::number(i) + "=Beschriftung Nummer " + QByteArray::number(i) + ", mit Text; und mehr\n";
    }
    QFile file(path);
    // A short write counts as failure, and main then exits with 1 before any benchmark runs.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

void BM_CachedLookup(benchmark::State &state)
{
    const QString section = QStringLiteral("English");
    const QString key = QStringLiteral("777");
    // Finds lang.ini through the folder main set with setApplicationFolderOverride, where the file
    // was written.
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadLanguageIniFile(section, key));
}

void BM_FullParseLookup(benchmark::State &state)
{
    const QString section = QStringLiteral("English");
    const QString key = QStringLiteral("777");
    for (auto _ : state) {
        // Opened, read and parsed anew on each iteration, so every iteration pays for reading the
        // file and parsing all 2,000 keys.
        QFile file(g_langPath);
        if (!file.open(QIODevice::ReadOnly)) {
            // The run is then reported with error_occurred, which RatioReporter turns into a
            // failed run.
            state.SkipWithError("cannot read the language file");
            return;
        }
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
    bool errors = false;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            errors = errors || run.error_occurred;
            // A failed run keeps 0, and add() later fails a 0 as not measured.
            const double perIteration = run.error_occurred ? 0 : run.GetAdjustedRealTime();
            // The match is on the name. Any run whose name lacks "Cached" counts as the full
            // parse, and the last run reported for each overwrites earlier ones.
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
    if (!writeLanguageFile(g_langPath, 1000)) { // 2,000 keys in all
        std::fprintf(stderr, "bench_langtexts: FAILED: cannot write %s\n", qPrintable(g_langPath));
        return 1;
    }
    TQXPlatform::setApplicationFolderOverride(resources.path());

    if (!velmora::bench::initialize(&argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    BenchFigures figures(QStringLiteral("bench_langtexts"));
    if (reporter.errors)
        figures.fail(QStringLiteral("a benchmark stopped with an error"));
    // Returns before add() and write(): a filtered-out benchmark leaves its time at 0, which would
    // otherwise fail. No file is written, and only errors set the exit code.
    if (velmora::bench::filtered())
        return reporter.errors ? 1 : 0; // the ratio needs both benchmarks
    figures.add(QStringLiteral("cached lookup"), reporter.cached, QStringLiteral("ns"), QString());
    figures.add(QStringLiteral("full parse"), reporter.parsed, QStringLiteral("ns"), QString());
    // For example, a parse of 200,000 ns against a cached 50 ns gives a ratio of 4000, printed
    // with no decimals.
    figures.add(QStringLiteral("parse / cached"), reporter.parsed / reporter.cached, QStringLiteral("ratio"),
                QStringLiteral("language text lookup: cached %1 ns, full parse %2 ns, ratio %3 (aim: at least 100)")
                    .arg(reporter.cached, 0, 'f', 0)
                    .arg(reporter.parsed, 0, 'f', 0)
                    .arg(reporter.parsed / reporter.cached, 0, 'f', 0));
    // False when a figure failed or the file could not be written.
    return figures.write() ? 0 : 1;
}
