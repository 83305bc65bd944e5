#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The figures one benchmark run arrives at: printed one per line, and kept in
// "figures/<benchmark>.json" beside the benchmark programs so that runs can be compared. An aim
// is said, never enforced: timings move with the machine. A figure that could not be measured is
// never printed as one: it fails the run.
class BenchFigures
{
public:
    explicit BenchFigures(QString benchmark);

    // Records the value under name, with the text that write() prints (when there is one). Every
    // figure is a time or a ratio of times: one that is not a positive number was not measured.
    void add(const QString &name, double value, const QString &unit, const QString &text);
    // Records a measurement that failed.
    void fail(const QString &why);
    // Prints the texts and writes the JSON file. When a measurement failed it prints and writes no
    // figure but the failures (on standard error) and gives false, as it does when the file cannot
    // be written: the benchmark then exits non-zero.
    bool write() const;

    // A figure as a child process hands it to its parent on a line of its own: the same digits and
    // decimal point whatever the locale ("1234.567", never "1234,567").
    static QByteArray toText(double value, int decimals);
    // The figure in such a line; nothing when it holds anything else.
    static std::optional<double> fromText(const QByteArray &text);

private:
    struct Figure
    {
        QString name;
        double value;
        QString unit;
        QString text;
    };
    QString m_benchmark;
    QVector<Figure> m_figures;
    QStringList m_failures;
};
