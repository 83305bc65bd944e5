// Page generation for forms of 10 to 10,000 mandatory fields of mixed kinds. The cost must grow
// linearly (10,000 fields at most 12 times 1,000); the 1,000-field page is also set against
// writing the same number of bytes to a file.
#include "ProgramSettings.h"
#include "QXPlatform.h"
#include "uCalendarClass.h"
#include "uCheckBoxClass.h"
#include "uCheckBoxListClass.h"
#include "uDropDownClass.h"
#include "uFieldList.h"
#include "uFileUploadClass.h"
#include "uHTMLGen.h"
#include "uMainSettings.h"
#include "uMultiLineClass.h"
#include "uPasswortFieldClass.h"
#include "uRadioButtonClass.h"
#include "uSimpleCheckboxClass.h"
#include "uSingleLineClass.h"
#include "uZwFieldClass.h"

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

std::unique_ptr<TFormField> makeField(int i)
{
    const QString name = QStringLiteral("f%1").arg(i);
    std::unique_ptr<TFormField> field;
    switch (i % 10) {
    case 0: {
        auto f = std::make_unique<TEinzField>();
        f->PflichtFeldTyp = i % 4;
        f->MinPflichtLaenge = 3;
        f->Cookie = true;
        field = std::move(f);
        break;
    }
    case 1: {
        auto f = std::make_unique<TMehrzField>();
        f->maxLaenge = QStringLiteral("200");
        f->zeichenAnzeige = true;
        field = std::move(f);
        break;
    }
    case 2: field = std::make_unique<TPassField>(); break;
    case 3: {
        auto f = std::make_unique<TDropDownField>();
        f->Felder = QStringLiteral("Please choose#One#Two#Three");
        f->Groesse = QStringLiteral("1");
        f->Cookie = true;
        field = std::move(f);
        break;
    }
    case 4: {
        auto f = std::make_unique<TRadioField>();
        f->Felder = QStringLiteral("Yes#No");
        field = std::move(f);
        break;
    }
    case 5: field = std::make_unique<TCheckBoxField>(); break;
    case 6: {
        auto f = std::make_unique<TCheckBoxList>();
        for (int item = 0; item < 3; ++item) {
            auto box = std::make_unique<TCheckBoxFieldSimple>();
            box->Name = name + QStringLiteral("_%1").arg(item);
            box->Beschriftung = box->Name;
            f->ListCheckboxes.push_back(std::move(box));
        }
        field = std::move(f);
        break;
    }
    case 7: field = std::make_unique<TFileField>(); break;
    case 8: {
        auto f = std::make_unique<TCalField>();
        f->StartYear = 2020;
        f->EndYear = 2030;
        field = std::move(f);
        break;
    }
    default: field = std::make_unique<TZwField>(); break;
    }
    field->Name = name;
    field->Beschriftung = QStringLiteral("Caption of field %1").arg(i);
    field->Pflicht = true;
    return field;
}

void BM_GeneratePage(benchmark::State &state)
{
    TFieldList fields;
    for (int i = 0; i < state.range(0); ++i)
        fields.append(makeField(i));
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
    TFieldList fields;
    for (int i = 0; i < 1000; ++i)
        fields.append(makeField(i));
    const QByteArray bytes = TGenHTML(TMainSettings(), TExtSettings(), fields).GenCode().toUtf8();
    for (auto _ : state) {
        // A new file each time: truncating one with unwritten data makes some file systems
        // flush it first, which is not what writing costs.
        QFile::remove(g_scratchFile);
        QFile file(g_scratchFile);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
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
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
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
        QFile::copy(QStringLiteral(VELMORA_RESOURCES "/") + QString::fromLatin1(name), target);
    }
    TQXPlatform::setApplicationFolderOverride(resources.path());
    QDir().mkpath(TQXPlatform::GetApplicationDataFolder());
    TProgramSettings programSettings;
    Settings = &programSettings;
    programSettings.SetLanguage(QStringLiteral("English"));
    g_scratchFile = home.filePath(QStringLiteral("page.html"));

    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Settings = nullptr;

    const double thousand = reporter.time("BM_GeneratePage/1000");
    const double tenThousand = reporter.time("BM_GeneratePage/10000");
    const double write = reporter.time("BM_WriteSameBytes");
    if (thousand <= 0 || tenThousand <= 0 || write <= 0)
        return 0; // a filtered run states no bound
    const double growth = tenThousand / thousand;
    std::printf("page generation: 10,000 fields take %.1f times 1,000 fields (required at most 12)\n", growth);
    std::printf("page generation: 1,000 fields take %.1f times writing the same bytes to a file (aim below 10)\n",
                thousand / write);
    return growth <= 12 ? 0 : 1;
}
