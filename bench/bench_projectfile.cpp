// Saving and loading projects of 100, 1,000 and 10,000 fields, and how the time grows from 1,000
// to 10,000 fields. The figures are printed and kept; tst_growth guards the growth.
#include "BenchFigures.h"
#include "BenchRun.h"
#include "SampleForms.h"
#include "platform/QXPlatform.h"
#include "project/ProjectFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {
QString g_folder;

QString pathFor(int fieldCount)
{
    return g_folder + QStringLiteral("/project%1.qxf").arg(fieldCount);
}

void BM_Save(benchmark::State &state)
{
    const int count = int(state.range(0));
    const TProject project = velmora::sample::projectWith(count);
    for (auto _ : state)
        SaveFile(project, pathFor(count));
}

void BM_Load(benchmark::State &state)
{
    const int count = int(state.range(0));
    SaveFile(velmora::sample::projectWith(count), pathFor(count));
    for (auto _ : state) {
        TProject project;
        if (!LoadXML(project, pathFor(count)) || project.ListField.count() != count)
            state.SkipWithError("the project did not load");
    }
}

// Five repetitions each; the fastest counts, in processor time, so that a busy machine or the
// first touch of fresh memory does not pass for growth.
BENCHMARK(BM_Save)->Arg(100)->Arg(1000)->Arg(10000)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(100)->Arg(1000)->Arg(10000)->Repetitions(5)->Unit(benchmark::kMillisecond);

// Keeps the fastest processor time per iteration by benchmark and field count ("BM_Save/1000").
class LinearityReporter : public benchmark::ConsoleReporter
{
public:
    LinearityReporter()
        : ConsoleReporter(OO_None) // CI logs show colour codes raw
    {
    }
    std::map<std::string, double> times;
    bool errors = false;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            errors = errors || run.error_occurred;
            if (run.run_type != Run::RT_Iteration || run.iterations == 0 || run.error_occurred)
                continue;
            std::string name = run.benchmark_name();
            name = name.substr(0, name.find("/repeats:"));
            const double perIteration = run.cpu_accumulated_time / double(run.iterations);
            const auto found = times.find(name);
            if (found == times.end() || perIteration < found->second)
                times[name] = perIteration;
        }
    }
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Files go to memory where the system offers it: a shared disk's flushes would drown the
    // growth this measures.
    const QString memoryFolder = QStringLiteral("/dev/shm");
    QTemporaryDir folder(QFileInfo(memoryFolder).isWritable() ? memoryFolder + QStringLiteral("/velmora-bench-XXXXXX")
                                                               : QDir::tempPath() + QStringLiteral("/velmora-bench-XXXXXX"));
    g_folder = folder.path();
    TQXPlatform::setApplicationFolderOverride(folder.path()); // no language file: the texts are empty

    if (!velmora::bench::initialize(&argc, argv))
        return 1;
    LinearityReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    BenchFigures figures(QStringLiteral("bench_projectfile"));
    if (reporter.errors)
        figures.fail(QStringLiteral("a benchmark stopped with an error"));
    if (velmora::bench::filtered())
        return reporter.errors ? 1 : 0; // the growth needs every size
    for (const char *operation : {"BM_Save", "BM_Load"}) {
        const std::string base = operation;
        const QString name = QString::fromLatin1(operation + 3).toLower();
        const double t100 = reporter.times[base + "/100"];
        const double t1000 = reporter.times[base + "/1000"];
        const double t10000 = reporter.times[base + "/10000"];
        figures.add(name + QStringLiteral(" 100 fields"), t100 * 1e3, QStringLiteral("ms"), QString());
        figures.add(name + QStringLiteral(" 1000 fields"), t1000 * 1e3, QStringLiteral("ms"), QString());
        figures.add(name + QStringLiteral(" 10000 fields"), t10000 * 1e3, QStringLiteral("ms"), QString());
        figures.add(name + QStringLiteral(" growth 10000 / 1000"), t10000 / t1000, QStringLiteral("ratio"),
                    QStringLiteral("%1: 100 fields %2 ms, 1,000 fields %3 ms, 10,000 fields %4 ms; 10,000 / 1,000 = %5 (aim: at most 12)")
                        .arg(QString::fromLatin1(operation + 3))
                        .arg(t100 * 1e3, 0, 'f', 2)
                        .arg(t1000 * 1e3, 0, 'f', 2)
                        .arg(t10000 * 1e3, 0, 'f', 2)
                        .arg(t10000 / t1000, 0, 'f', 1));
    }
    return figures.write() ? 0 : 1;
}
