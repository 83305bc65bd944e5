// Saving and loading projects of 100, 1,000 and 10,000 fields: the time must grow linearly,
// 10,000 fields taking at most 12 times as long as 1,000.
#include "QXPlatform.h"
#include "uCheckBoxListClass.h"
#include "uDropDownClass.h"
#include "uMultiLineClass.h"
#include "uProjectFile.h"
#include "uSingleLineClass.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {
QString g_folder;

TProject projectWith(int fieldCount)
{
    TProject project;
    for (int i = 0; i < fieldCount; ++i) {
        const QString name = QStringLiteral("feld%1").arg(i);
        std::unique_ptr<TFormField> field;
        switch (i % 4) {
        case 0: {
            auto single = std::make_unique<TEinzField>();
            single->Vorgabewert = QStringLiteral("Vorgabe <&> ä€");
            field = std::move(single);
            break;
        }
        case 1: {
            auto memo = std::make_unique<TMehrzField>();
            memo->Vorgabewert = QStringLiteral("Zeile 1\r\n\r\nZeile 3");
            field = std::move(memo);
            break;
        }
        case 2: {
            auto list = std::make_unique<TDropDownField>();
            list->Felder = QStringLiteral("eins#zwei#drei");
            field = std::move(list);
            break;
        }
        default: {
            auto boxes = std::make_unique<TCheckBoxList>();
            for (int k = 0; k < 3; ++k) {
                auto item = std::make_unique<TCheckBoxFieldSimple>();
                item->Name = name + QStringLiteral("_%1").arg(k);
                boxes->ListCheckboxes.push_back(std::move(item));
            }
            field = std::move(boxes);
        }
        }
        field->Name = name;
        field->Beschriftung = QStringLiteral("<b>Feld %1</b>").arg(i);
        field->Pflicht = i % 2 == 0;
        project.ListField.append(std::move(field));
    }
    return project;
}

QString pathFor(int fieldCount)
{
    return g_folder + QStringLiteral("/project%1.qxf").arg(fieldCount);
}

void BM_Save(benchmark::State &state)
{
    const int count = int(state.range(0));
    const TProject project = projectWith(count);
    for (auto _ : state)
        SaveFile(project, pathFor(count));
}

void BM_Load(benchmark::State &state)
{
    const int count = int(state.range(0));
    SaveFile(projectWith(count), pathFor(count));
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
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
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

    benchmark::Initialize(&argc, argv);
    LinearityReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool ok = true;
    for (const char *operation : {"BM_Save", "BM_Load"}) {
        const std::string base = operation;
        const double t100 = reporter.times[base + "/100"];
        const double t1000 = reporter.times[base + "/1000"];
        const double t10000 = reporter.times[base + "/10000"];
        const double ratio = t1000 > 0 ? t10000 / t1000 : 0;
        std::printf("%s: 100 fields %.2f ms, 1,000 fields %.2f ms, 10,000 fields %.2f ms; 10,000 / 1,000 = %.1f (at most 12)\n",
                    operation + 3, t100 * 1e3, t1000 * 1e3, t10000 * 1e3, ratio);
        ok = ok && ratio > 0 && ratio <= 12;
    }
    return ok ? 0 : 1;
}
