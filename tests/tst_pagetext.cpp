// The page kept in pieces must hold, after every step, exactly what replacing in one flat text
// would give, also where a placeholder only forms across the pieces that earlier steps left.
#include "TestMain.h"
#include "page/PageText.h"

#include <QRandomGenerator>
#include <QTest>

using velmora::PageText;

namespace {

struct Step
{
    QString placeholder; // empty: remove the span from the first "[" to the first "]"
    QString value;
};

// What a flat text gives for the same steps.
QString flat(QString text, const QList<Step> &steps)
{
    for (const Step &step : steps) {
        if (step.placeholder.isEmpty()) {
            const qsizetype from = text.indexOf(u'[');
            const qsizetype to = text.indexOf(u']');
            if (from >= 0 && to >= from)
                text.remove(from, to + 1 - from);
        } else {
            text.replace(step.placeholder, step.value);
        }
    }
    return text;
}

QString pieces(const QString &text, const QList<Step> &steps)
{
    PageText page(text);
    for (const Step &step : steps) {
        if (step.placeholder.isEmpty()) {
            const qsizetype from = page.indexOf(QStringLiteral("["));
            const qsizetype to = page.indexOf(QStringLiteral("]"));
            if (from >= 0 && to >= from)
                page.remove(from, to + 1 - from);
        } else {
            page.replace(step.placeholder, step.value);
        }
        if (page.toString().size() != page.size())
            return QStringLiteral("size out of step");
    }
    return page.toString();
}

} // namespace

class TestPageText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsFlat_data();
    void sameAsFlat();
    void randomStepsSameAsFlat();
};

void TestPageText::sameAsFlat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("one placeholder") << "a<!-- X -->b<!-- X -->c" << QList<Step>{{"<!-- X -->", "1"}};
    QTest::newRow("value holds a later placeholder")
        << "a<!-- X -->b" << QList<Step>{{"<!-- X -->", "<!-- Y -->"}, {"<!-- Y -->", "2"}};
    QTest::newRow("value holds its own placeholder")
        << "<!-- X -->" << QList<Step>{{"<!-- X -->", "<!-- X --><!-- X -->"}, {"<!-- Y -->", "2"}};
    QTest::newRow("placeholder across two values")
        << "<!-- A --><!-- B -->" << QList<Step>{{"<!-- A -->", "<!-- "}, {"<!-- B -->", "C -->"}, {"<!-- C -->", "found"}};
    QTest::newRow("placeholder across three pieces")
        << "<!-- A -->Z<!-- B -->" << QList<Step>{{"<!-- A -->", "<!-- "}, {"<!-- B -->", " -->"}, {"<!-- Z -->", "found"}};
    QTest::newRow("placeholder across template and value")
        << "<!-- <!-- A -->" << QList<Step>{{"<!-- A -->", "B -->"}, {"<!-- B -->", "found"}};
    QTest::newRow("empty value") << "x<!-- A -->y<!-- A -->" << QList<Step>{{"<!-- A -->", ""}, {"xy", "z"}};
    QTest::newRow("removed part across pieces")
        << "a<!-- A -->b]c" << QList<Step>{{"<!-- A -->", "[["}, {"", ""}, {"a", "A"}};
    QTest::newRow("end marker before the begin marker") << "]a[b" << QList<Step>{{"", ""}};
    QTest::newRow("many matches") << QString(3000, u'x') << QList<Step>{{"x", "<!-- A -->"}, {"--><!--", "|"}};
    QTest::newRow("empty template") << "" << QList<Step>{{"<!-- A -->", "1"}};
}

void TestPageText::sameAsFlat()
{
    QFETCH(QString, text);
    QFETCH(QList<Step>, steps);
    QCOMPARE(pieces(text, steps), flat(text, steps));
}

// Texts made of a few bits that placeholders can form across: any piece boundary gets tried.
void TestPageText::randomStepsSameAsFlat()
{
    const quint32 seed = qEnvironmentVariableIsSet("VELMORA_PAGETEXT_SEED")
                             ? quint32(qEnvironmentVariableIntValue("VELMORA_PAGETEXT_SEED"))
                             : QRandomGenerator::global()->generate();
    qInfo("seed %u (VELMORA_PAGETEXT_SEED repeats it)", seed);
    QRandomGenerator random(seed);
    const QStringList bits{"<!-- ", "A", "B", " -->", "<!-- A -->", "<!-- B -->", "x", "<", "-", "[", "]", ""};
    const auto text = [&](int most) {
        QString result;
        for (int i = random.bounded(most + 1); i > 0; --i)
            result += bits.at(random.bounded(int(bits.size())));
        return result;
    };
    const QStringList placeholders{"<!-- A -->", "<!-- B -->", "A", "<!", "x-"};
    for (int round = 0; round < 3000; ++round) {
        const QString start = text(12);
        QList<Step> steps;
        for (int i = random.bounded(1, 7); i > 0; --i) {
            if (random.bounded(6) == 0)
                steps.append({QString(), QString()});
            else
                steps.append({placeholders.at(random.bounded(int(placeholders.size()))), text(4)});
        }
        const QString expected = flat(start, steps);
        const QString got = pieces(start, steps);
        if (got != expected) {
            QString trace = QStringLiteral("start \"%1\"").arg(start);
            for (const Step &step : steps)
                trace += QStringLiteral(", \"%1\" -> \"%2\"").arg(step.placeholder, step.value);
            QFAIL(qPrintable(QStringLiteral("seed %1: %2 gives \"%3\", flat \"%4\"").arg(seed).arg(trace, got, expected)));
        }
    }
}

VELMORA_TEST_GUILESS_MAIN(TestPageText)
#include "tst_pagetext.moc"
