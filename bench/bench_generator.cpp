// Page generation for forms of 10 to 10,000 mandatory fields of mixed kinds: how the cost grows
// (10,000 fields against 1,000, fastest run of each) and the 1,000-field page against writing the
// same number of bytes to a file. The figures are printed and kept; tst_growth guards the growth.
#include "BenchFigures.h"
#include "BenchRun.h"
#include "SampleForms.h"
#include "fields/FieldList.h"
#include "page/PageGenerator.h"
#include "platform/ProgramSettings.h"
#include "platform/QXPlatform.h"
#include "project/MainSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <map>

namespace {

QString g_scratchFile;

void BM_GeneratePage(benchmark::State &state)
{
    const TFieldList fields = velmora::sample::mixedFields(int(state.range(0)));
    TMainSettings settings;
    settings.chkCaptcha = true;
    settings.chkPrintButton = true;
    const TExtSettings ext = TExtSettings::defaultsForMissing(QStringLiteral("Wrong code"));
    // One untimed run first touches the memory the timed runs reuse.
    qsizetype bytes = TGenHTML(settings, ext, fields).GenCode().size();
    for (auto _ : state) {
        TGenHTML generator(settings, ext, fields);
        const QString page = generator.GenCode();
        bytes = page.size();
        benchmark::DoNotOptimize(page.constData());
    }
    state.counters["page_chars"] = double(bytes);
}

// Writing as many bytes as the 1,000-field page holds, the floor any page output pays.
void BM_WriteSameBytes(benchmark::State &state)
{
    const TFieldList fields = velmora::sample::mixedFields(1000);
    const QByteArray bytes = TGenHTML(TMainSettings(), TExtSettings(), fields).GenCode().toUtf8();
    for (auto _ : state) {
        // A new file each time: truncating one with unwritten data makes some file systems
        // flush it first, which is not what writing costs.
        QFile::remove(g_scratchFile);
        QFile file(g_scratchFile);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the scratch file");
            return;
        }
        file.close();
    }
}

// A floor of its own and the best of three: the bound compares two sizes, and a single run of
// the largest is noise.
BENCHMARK(BM_GeneratePage)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->MinTime(0.2)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteSameBytes)->Unit(benchmark::kMicrosecond);

class TimesReporter : public benchmark::ConsoleReporter
{
public:
    TimesReporter()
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
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            double &best = times[run.run_name.str()];
            best = best > 0 ? std::min(best, run.GetAdjustedRealTime()) : run.GetAdjustedRealTime();
        }
    }
    // The time of the benchmark whose name starts with prefix ("/min_time:..." may follow).
    double time(const std::string &prefix) const
    {
        for (const auto &[name, value] : times)
            if (name == prefix || name.rfind(prefix + "/", 0) == 0)
                return value;
        return 0;
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Keep freed memory in the process: otherwise every run maps its megabyte buffers afresh and
    // the kernel's page faults, not the generator, decide the figures.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    QTemporaryDir resources;
    qputenv("HOME", home.path().toUtf8());
    for (const char *name : {"template.htm", "lang.ini", "cal/cal.js", "cal/cal.css", "captcha/captcha_html.html",
                             "captcha/captcha_refresh.js"}) {
        const QString target = resources.filePath(QString::fromLatin1(name));
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(QStringLiteral(VELMORA_RESOURCES "/") + QString::fromLatin1(name), target)) {
            std::fprintf(stderr, "bench_generator: FAILED: cannot copy %s\n", name);
            return 1;
        }
    }
    TQXPlatform::setApplicationFolderOverride(resources.path());
    QDir().mkpath(TQXPlatform::GetApplicationDataFolder());
    TProgramSettings programSettings;
    Settings = &programSettings;
    programSettings.SetLanguage(QStringLiteral("English"));
    g_scratchFile = home.filePath(QStringLiteral("page.html"));

    if (!velmora::bench::initialize(&argc, argv))
        return 1;
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Settings = nullptr;

    BenchFigures figures(QStringLiteral("bench_generator"));
    if (reporter.errors)
        figures.fail(QStringLiteral("a benchmark stopped with an error"));
    if (velmora::bench::filtered())
        return reporter.errors ? 1 : 0; // the figures compare benchmarks that did not all run
    const double thousand = reporter.time("BM_GeneratePage/1000");
    const double tenThousand = reporter.time("BM_GeneratePage/10000");
    const double write = reporter.time("BM_WriteSameBytes");
    figures.add(QStringLiteral("page 1000 fields"), thousand, QStringLiteral("us"),
                QStringLiteral("page generation: 1,000 fields %1 ms, 10,000 fields %2 ms (fastest run of each)")
                    .arg(thousand / 1e3, 0, 'f', 2)
                    .arg(tenThousand / 1e3, 0, 'f', 2));
    figures.add(QStringLiteral("page 10000 fields"), tenThousand, QStringLiteral("us"), QString());
    figures.add(QStringLiteral("growth 10000 / 1000"), tenThousand / thousand, QStringLiteral("ratio"),
                QStringLiteral("page generation: 10,000 fields take %1 times 1,000 fields (aim: at most 11)")
                    .arg(tenThousand / thousand, 0, 'f', 1));
    figures.add(QStringLiteral("page 1000 / write"), thousand / write, QStringLiteral("ratio"),
                QStringLiteral("page generation: 1,000 fields take %1 times writing the same bytes to a file (aim: at most 15)")
                    .arg(thousand / write, 0, 'f', 1));
    return figures.write() ? 0 : 1;
}
