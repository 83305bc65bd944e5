// The cost of page generation and of saving and loading a project must grow linearly with the
// number of fields, that of the line-break passes over a memo with the number of lines, and that
// of reading a file with the length of the tokens it holds.
// Timings move with the machine, so the guard compares the fastest of several runs in this
// thread's processor time, and its bound sits far from linear: ten times the size may take at
// most 30 times as long, where linear growth gives about 10 and quadratic about 100.
// A deliberately quadratic variant shows that the guard trips.
#include "ProjectSupport.h"
#include "SampleForms.h"
#include "TestSupport.h"

#include "fields/TextRowField.h"
#include "page/PageGenerator.h"
#include "platform/QXPlatform.h"
#include "platform/TextPasses.h"
#include "platform/XmlElement.h"
#include "project/ProjectFile.h"

#include <QDir>
#include <QtTest>

#include <ctime>
#include <functional>

using namespace velmora::test;

using Work = std::function<void(int)>;
Q_DECLARE_METATYPE(Work)

namespace {

constexpr double kMaxGrowth = 30;

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The fastest of repeats runs of work for size n.
double fastest(const Work &work, int n, int repeats)
{
    double best = -1;
    for (int i = 0; i < repeats; ++i) {
        const double start = threadCpuSeconds();
        work(n);
        const double seconds = threadCpuSeconds() - start;
        if (best < 0 || seconds < best)
            best = seconds;
    }
    return best;
}

QString generate(const TFieldList &fields)
{
    TMainSettings settings;
    settings.chkCaptcha = true;
    const TExtSettings ext = TExtSettings::defaultsForMissing(QStringLiteral("Wrong code"));
    return TGenHTML(settings, ext, fields).GenCode();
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
    m_env.emplace();
    const QDir shipped(QStringLiteral(VELMORA_RESOURCES));
    for (const QString name : {"template.htm", "cal/cal.js", "cal/cal.css", "captcha/captcha_html.html",
                               "captcha/captcha_refresh.js"})
        writeFile(m_env->sandbox.resource(name), readFile(shipped.filePath(name)));
}

void TestGrowth::linear_data()
{
    QTest::addColumn<Work>("work");
    QTest::addColumn<int>("size"); // fields, or lines
    QTest::addColumn<bool>("quadratic"); // the guard must trip

    const auto folder = [this] { return m_env->path(QStringLiteral("growth")); };
    QTest::newRow("page generation") << Work([](int n) {
        const TFieldList fields = velmora::sample::mixedFields(n);
        QVERIFY(!generate(fields).isEmpty());
    }) << 1000 << false;
    QTest::newRow("project save") << Work([folder](int n) {
        const TProject project = velmora::sample::projectWith(n);
        SaveFile(project, folder() + QString::number(n) + QStringLiteral(".qxf"));
    }) << 1000 << false;
    QTest::newRow("project load") << Work([folder](int n) {
        const QString path = folder() + QStringLiteral("-load") + QString::number(n) + QStringLiteral(".qxf");
        if (!QFileInfo::exists(path))
            SaveFile(velmora::sample::projectWith(n), path);
        TProject project;
        QVERIFY(LoadXML(project, path));
        QCOMPARE(project.ListField.count(), n);
    }) << 1000 << false;
    // A memo of many lines on its way between file, control and page (rows count lines).
    QTest::newRow("memo lines read from a file") << Work([](int n) {
        QCOMPARE(velmora::withCrLfLineEnds(QStringLiteral("\n").repeated(n)).size(), 2 * n);
    }) << 200000 << false;
    // The text control's paragraphs as CR LF; also the mail text's line breaks in the page. A
    // million lines at least: QString::replace() copies the text once for every 1,024 places it
    // fills, and below that its copies hide in the linear work (about 25 times for ten times the lines).
    QTest::newRow("memo lines from the text control") << Work([](int n) {
        QCOMPARE(velmora::replacedAll(QStringLiteral("\u2029").repeated(n), u"\u2029", u"\r\n").size(), 2 * n);
    }) << 1000000 << false;
    // A caption holding the placeholders of later steps many times over: each step works on the
    // many pieces the step before left.
    QTest::newRow("placeholders in a caption") << Work([](int n) {
        TFieldList fields;
        auto row = std::make_unique<TZwField>();
        row->Beschriftung = QStringLiteral("<!-- FORMMAIL -->a<!-- ERRORPAGES -->").repeated(n);
        fields.append(std::move(row));
        QVERIFY(generate(fields).size() > n);
    }) << 2000 << false;
    // Markup that the reader takes in one token, made of lines that end in ">" (rows count
    // lines): the reader is handed the file in pieces, and no piece may end inside such a token.
    const struct
    {
        const char *tag;
        const char *open;
        const char *close;
    } tokens[] = {{"comment", "<!--", "-->"}, {"CDATA section", "<![CDATA[", "]]>"}, {"processing instruction", "<?pi ", "?>"}};
    for (const auto &token : tokens) {
        QTest::newRow(qPrintable(QStringLiteral("a long %1 read from a file").arg(QLatin1String(token.tag))))
            << Work([token](int n) {
                   const QByteArray document = QByteArray("<xml><a>") + token.open + (QByteArray(98, 'a') + ">\n").repeated(n)
                                               + token.close + "</a></xml>";
                   const velmora::XmlElement root = velmora::XmlElement::parse(document);
                   QCOMPARE(root.childCount(), 1);
               })
            << 5000 << false;
    }
    // Each row joined in front of the page so far into a new text: every field copies all the
    // rows before it.
    QTest::newRow("quadratic page assembly") << Work([](int n) {
        const TFieldList fields = velmora::sample::mixedFields(n);
        QString page;
        for (const auto &field : fields)
            page = field->GenCode(true) + page;
        QVERIFY(!page.isEmpty());
    }) << 400 << true;
}

void TestGrowth::linear()
{
    QFETCH(Work, work);
    QFETCH(int, size);
    QFETCH(bool, quadratic);
    // One untimed run of each size first: files, caches and the allocator settle.
    work(size);
    work(size * 10);
    const double small = fastest(work, size, 5);
    const double large = fastest(work, size * 10, 3);
    const double growth = large / small;
    qInfo("%s: %d: %.2f ms, %d: %.2f ms, growth %.1f (bound %.0f)", QTest::currentDataTag(), size, small * 1e3, size * 10,
          large * 1e3, growth, kMaxGrowth);
    if (quadratic)
        QVERIFY2(growth > kMaxGrowth, "the guard does not see quadratic growth");
    else
        QVERIFY2(growth <= kMaxGrowth, "cost grows faster than the size");
}

QTEST_GUILESS_MAIN(TestGrowth)
#include "tst_growth.moc"
