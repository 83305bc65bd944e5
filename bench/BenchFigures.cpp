/*
 * Collects named figures and failures over one benchmark run. add() passes any value that is not a
 * positive finite number to fail(), so a single bad measurement turns the whole run into a
 * failure. write() then does one of two things. On failure it reports the failures and deletes the
 * earlier JSON file. Otherwise it prints each figure's text and writes all the figures, with host,
 * core count and load, into figures/<benchmark>.json beside the executable. toText and fromText
 * are the pair a child process and its parent use to pass one number in C-locale digits.
 */
#include "BenchFigures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

#include <cmath>
#include <cstdio>
#include <thread>

BenchFigures::BenchFigures(QString benchmark)
    : m_benchmark(std::move(benchmark))
{
}

void BenchFigures::add(const QString &name, double value, const QString &unit, const QString &text)
{
    // NaN, infinity, zero and negatives all fail. The figure is still appended, but write() stops
    // at the failures before printing or saving any figure.
    if (!std::isfinite(value) || value <= 0)
        fail(QStringLiteral("\"%1\" could not be measured (%2)").arg(name, QString::number(value)));
    m_figures.append({name, value, unit, text});
}

void BenchFigures::fail(const QString &why)
{
    m_failures.append(why);
}

QByteArray BenchFigures::toText(double value, int decimals)
{
    // QByteArray::number ignores the locale: 1234.5678 with 3 decimals gives "1234.568".
    return QByteArray::number(value, 'f', decimals);
}

std::optional<double> BenchFigures::fromText(const QByteArray &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool BenchFigures::write() const
{
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/figures"));
    QFile file(folder.filePath(m_benchmark + QStringLiteral(".json")));
    // Flushed first so that lines already printed to standard output come before the failure lines
    // on standard error.
    std::fflush(stdout);
    if (!m_failures.isEmpty()) {
        // A text may hold several figures: none is printed, and no file of an earlier run stays
        // to pass for this one.
        for (const QString &why : m_failures)
            std::fprintf(stderr, "%s: FAILED: %s\n", qPrintable(m_benchmark), qPrintable(why));
        file.remove();
        return false;
    }
    QJsonArray figures;
    for (const Figure &figure : m_figures) {
        if (!figure.text.isEmpty())
            std::printf("%s\n", qPrintable(figure.text));
        figures.append(QJsonObject{{QStringLiteral("name"), figure.name},
                                   {QStringLiteral("value"), figure.value},
                                   {QStringLiteral("unit"), figure.unit},
                                   {QStringLiteral("text"), figure.text}});
    }
    QFile load(QStringLiteral("/proc/loadavg"));
    // The first three space-separated fields of /proc/loadavg. The value is an empty string where
    // that file cannot be opened.
    const QString loadAverage = load.open(QIODevice::ReadOnly) ? QString::fromLatin1(load.readAll()).section(u' ', 0, 2) : QString();
    const QJsonObject document{
        {QStringLiteral("benchmark"), m_benchmark},
        {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {QStringLiteral("machine"), QSysInfo::machineHostName()},
        {QStringLiteral("cores"), int(std::thread::hardware_concurrency())},
        {QStringLiteral("load average"), loadAverage},
        {QStringLiteral("figures"), figures},
    };
    // The folder may not exist yet, as on the first run; the open below would fail without it.
    QDir().mkpath(folder.path());
    // Truncate, so a shorter document leaves no tail of an earlier one. A negative write() result
    // is a failed write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(QJsonDocument(document).toJson()) < 0) {
        std::fprintf(stderr, "%s: FAILED: cannot write %s: %s\n", qPrintable(m_benchmark), qPrintable(file.fileName()),
                     qPrintable(file.errorString()));
        return false;
    }
    std::printf("figures written to %s\n", qPrintable(QDir::cleanPath(file.fileName())));
    return true;
}
