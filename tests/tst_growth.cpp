// The cost of page generation and of saving and loading a project must grow linearly with the
// number of fields, that of the line-break passes over a memo with the number of lines, and that
// of reading a file with the length of the tokens it holds.
// Timings move with the machine: a small size runs warm in the cache where a large one cannot,
// fresh memory costs a page fault per page touched, and a busy machine slows whatever shares a
// core with it. So each row compares sizes a hundred times apart, where linear growth gives about
// 100 and quadratic up to 10,000, against a bound of 500. The weakest quadratic row, the memo pass
// through QString::replace(), grows 1,000 to 3,000 times at ten million lines; the linear rows
// grow 10 to 200 times, so the bound leaves a factor of two or more on either side. Each size is
// timed as the median of several runs in this thread's processor time, after an untimed run of
// each; freed memory stays with the process, so that no timed run pays for fresh pages.
// Each kind of row has deliberately quadratic variants that must trip the guard; one that no
// longer does shows the guard has gone blind.
#include "ProjectSupport.h"
#include "SampleForms.h"
#include "TestMain.h"
#include "TestSupport.h"

#include "fields/PageControls.h"
#include "fields/TextRowField.h"
#include "page/PageGenerator.h"
#include "platform/QXPlatform.h"
#include "platform/TextPasses.h"
#include "platform/XmlElement.h"
#include "project/ProjectFile.h"

#include <QDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace velmora::test;

using Work = std::function<void(int)>;
Q_DECLARE_METATYPE(Work)

namespace {

constexpr int kStep = 100;
constexpr double kMaxGrowth = 500;

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define VELMORA_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_SANITIZED 1
#endif

// Unoptimised or sanitized code spends its time in checks that grow linearly: what a timing
// says there is not the complexity of the code as it ships.
constexpr bool kTimingsMeanComplexity =
#if defined(__OPTIMIZE__) && !defined(VELMORA_SANITIZED)
    true;
#else
    false;
#endif

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The median of runs runs of work for size n.
double median(const Work &work, int n, int runs)
{
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        const double start = threadCpuSeconds();
        work(n);
        seconds.push_back(threadCpuSeconds() - start);
    }
    std::nth_element(seconds.begin(), seconds.begin() + runs / 2, seconds.end());
    return seconds[runs / 2];
}

QString generate(const TFieldList &fields)
{
    TMainSettings settings;
    settings.chkCaptcha = true;
    const TExtSettings ext = TExtSettings::defaultsForMissing(QStringLiteral("Wrong code"));
    return TGenHTML(settings, ext, fields).GenCode();
}

// Markup that the reader takes in one token, made of n lines that end in ">".
struct Token
{
    const char *tag;
    const char *open;
    const char *close;
};
constexpr Token kTokens[] = {{"comment", "<!--", "-->"}, {"CDATA section", "<![CDATA[", "]]>"}, {"processing instruction", "<?pi ", "?>"}};

QByteArray documentWith(const Token &token, int n)
{
    return QByteArray("<xml><a>") + token.open + (QByteArray(98, 'a') + ">\n").repeated(n) + token.close + "</a></xml>";
}

} // namespace

class TestGrowth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void linear_data();
    void linear();

private:
    std::optional<ProjectEnv> m_env;
};

void TestGrowth::initTestCase()
{
#ifdef __GLIBC__
    // Large blocks from the heap, and the heap never given back: after the untimed runs, no timed
    // run touches fresh memory, which costs far more on some machines than the work measured.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
    m_env.emplace();
    const QDir shipped(QStringLiteral(VELMORA_RESOURCES));
    for (const QString name : {"template.htm", "cal/cal.js", "cal/cal.css", "captcha/captcha_html.html",
                               "captcha/captcha_refresh.js"})
        writeFile(m_env->sandbox.resource(name), readFile(shipped.filePath(name)));
}

void TestGrowth::linear_data()
{
    QTest::addColumn<Work>("work");
    QTest::addColumn<int>("size"); // fields, or lines; the large size is kStep times this
    QTest::addColumn<bool>("quadratic"); // the guard must trip

    const auto folder = [this] { return m_env->path(QStringLiteral("growth")); };
    QTest::newRow("page generation") << Work([](int n) {
        const TFieldList fields = velmora::sample::mixedFields(n);
        QVERIFY(!generate(fields).isEmpty());
    }) << 100 << false;
    QTest::newRow("project save") << Work([folder](int n) {
        const TProject project = velmora::sample::projectWith(n);
        SaveFile(project, folder() + QString::number(n) + QStringLiteral(".qxf"));
    }) << 100 << false;
    QTest::newRow("project load") << Work([folder](int n) {
        const QString path = folder() + QStringLiteral("-load") + QString::number(n) + QStringLiteral(".qxf");
        if (!QFileInfo::exists(path))
            SaveFile(velmora::sample::projectWith(n), path);
        TProject project;
        QVERIFY(LoadXML(project, path));
        QCOMPARE(project.ListField.count(), n);
    }) << 100 << false;
    // A caption holding the placeholders of later steps many times over: each step works on the
    // many pieces the step before left.
    QTest::newRow("placeholders in a caption") << Work([](int n) {
        TFieldList fields;
        auto row = std::make_unique<TZwField>();
        row->Beschriftung = QStringLiteral("<!-- FORMMAIL -->a<!-- ERRORPAGES -->").repeated(n);
        fields.append(std::move(row));
        QVERIFY(generate(fields).size() > n);
    }) << 200 << false;
    // Each row joined in front of the page so far into a new text: every field copies all the
    // rows before it.
    QTest::newRow("quadratic: page assembly") << Work([](int n) {
        const TFieldList fields = velmora::sample::mixedFields(n);
        QString page;
        for (const auto &field : fields)
            page = field->GenCode(true, {}) + page;
        QVERIFY(!page.isEmpty());
    }) << 100 << true;

    // A memo of many lines on its way between file, control and page (rows count lines).
    QTest::newRow("memo lines read from a file") << Work([](int n) {
        QCOMPARE(velmora::withCrLfLineEnds(QStringLiteral("\n").repeated(n)).size(), 2 * n);
    }) << 20000 << false;
    // The text control's paragraphs as CR LF; also the mail text's line breaks in the page. Ten
    // million lines: QString::replace() moves the text once for every 1,024 places it fills, and
    // below a few million lines those moves hide in the linear work.
    QTest::newRow("memo lines from the text control") << Work([](int n) {
        QCOMPARE(velmora::replacedAll(QStringLiteral("\u2029").repeated(n), u"\u2029", u"\r\n").size(), 2 * n);
    }) << 100000 << false;
    QTest::newRow("quadratic: memo lines through QString::replace()") << Work([](int n) {
        QString text = QStringLiteral("\u2029").repeated(n);
        QCOMPARE(text.replace(QStringLiteral("\u2029"), QStringLiteral("\r\n")).size(), 2 * n);
    }) << 100000 << true;

    // The reader is handed the file in pieces, and no piece may end inside a token it takes at
    // once (rows count lines).
    for (const Token &token : kTokens) {
        QTest::newRow(qPrintable(QStringLiteral("a long %1 read from a file").arg(QLatin1String(token.tag))))
            << Work([token](int n) {
                   const velmora::XmlElement root = velmora::XmlElement::parse(documentWith(token, n));
                   QCOMPARE(root.childCount(), 1);
               })
            << 1000 << false;
    }
    // Pieces cut after the first ">" past a given length, inside the token: the reader scans the
    // unfinished token again from its start with every piece. Pieces of 256 characters where the
    // reader gets 64 Ki: the growth of a token 256 times as long, in a fraction of the time.
    for (const Token &token : kTokens) {
        QTest::newRow(qPrintable(QStringLiteral("quadratic: a long %1 read in pieces cut inside it").arg(QLatin1String(token.tag))))
            << Work([token](int n) {
                   const QString text = QString::fromUtf8(documentWith(token, n));
                   constexpr qsizetype piece = 256;
                   QXmlStreamReader reader;
                   qsizetype position = 0;
                   int tokens = 0;
                   for (;;) {
                       const QXmlStreamReader::TokenType type = reader.readNext();
                       if (type == QXmlStreamReader::Invalid && reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
                           && position < text.size()) {
                           const qsizetype close = text.indexOf(u'>', position + piece);
                           const qsizetype end = close < 0 ? text.size() : close + 1;
                           reader.addData(text.sliced(position, end - position));
                           position = end;
                       } else if (type == QXmlStreamReader::Invalid || type == QXmlStreamReader::EndDocument) {
                           break;
                       } else if (type == QXmlStreamReader::Comment || type == QXmlStreamReader::ProcessingInstruction
                                  || reader.isCDATA()) {
                           ++tokens;
                       }
                   }
                   QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
                   QCOMPARE(tokens, 1);
               })
            << 20 << true;
    }
}

void TestGrowth::linear()
{
    QFETCH(Work, work);
    QFETCH(int, size);
    QFETCH(bool, quadratic);
    const int large = size * kStep;
    if (!kTimingsMeanComplexity) {
        work(size);
        QSKIP("timings of an unoptimised or sanitized build say nothing of complexity");
    }
    // One untimed run of each size first, in every row alike: files, caches, the heap and the
    // allocator settle, so that a row's verdict does not hang on the rows run before it (a row run
    // alone would otherwise pay for fresh memory in its timed runs).
    work(size);
    work(large);
    const double small = median(work, size, 5);
    const double big = median(work, large, quadratic ? 1 : 3);
    const double growth = big / small;
    qInfo("%s: %d: %.3f ms, %d: %.2f ms, growth %.0f (bound %.0f)", QTest::currentDataTag(), size, small * 1e3, large,
          big * 1e3, growth, kMaxGrowth);
    if (quadratic)
        QVERIFY2(growth > kMaxGrowth, "the guard does not see quadratic growth");
    else
        QVERIFY2(growth <= kMaxGrowth, "cost grows faster than the size");
}

VELMORA_TEST_GUILESS_MAIN(TestGrowth)
#include "tst_growth.moc"
