#include "BenchFigures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>

#include <cstdio>
#include <thread>

BenchFigures::BenchFigures(QString benchmark)
    : m_benchmark(std::move(benchmark))
{
}

void BenchFigures::add(const QString &name, double value, const QString &unit, const QString &text)
{
    m_figures.append({name, value, unit, text});
    if (text.isEmpty())
        return;
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

void BenchFigures::write() const
{
    QJsonArray figures;
    for (const Figure &figure : m_figures)
        figures.append(QJsonObject{{QStringLiteral("name"), figure.name},
                                   {QStringLiteral("value"), figure.value},
                                   {QStringLiteral("unit"), figure.unit},
                                   {QStringLiteral("text"), figure.text}});
    QFile load(QStringLiteral("/proc/loadavg"));
    const QString loadAverage = load.open(QIODevice::ReadOnly) ? QString::fromLatin1(load.readAll()).section(u' ', 0, 2) : QString();
    const QJsonObject document{
        {QStringLiteral("benchmark"), m_benchmark},
        {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
        {QStringLiteral("machine"), QSysInfo::machineHostName()},
        {QStringLiteral("cores"), int(std::thread::hardware_concurrency())},
        {QStringLiteral("load average"), loadAverage},
        {QStringLiteral("figures"), figures},
    };
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/figures"));
    QDir().mkpath(folder.path());
    QFile file(folder.filePath(m_benchmark + QStringLiteral(".json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(QJsonDocument(document).toJson()) < 0) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", qPrintable(m_benchmark), qPrintable(file.fileName()),
                     qPrintable(file.errorString()));
        return;
    }
    std::printf("figures written to %s\n", qPrintable(QDir::cleanPath(file.fileName())));
}
