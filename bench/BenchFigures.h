#pragma once

#include <QString>
#include <QVector>

// The figures one benchmark run arrives at: printed one per line, and kept in
// "figures/<benchmark>.json" beside the benchmark programs so that runs can be compared. An aim
// is said, never enforced: timings move with the machine.
class BenchFigures
{
public:
    explicit BenchFigures(QString benchmark);

    // Records the value under name and prints text (when there is one).
    void add(const QString &name, double value, const QString &unit, const QString &text);
    // Writes the JSON file; says so on standard error when it cannot.
    void write() const;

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
};
