#pragma once

#include <QString>

#include <vector>

namespace velmora {

// A page being filled in by replacing its placeholders one step after another. The text is kept
// as pieces of the template and of the values put in, so that a step moves no megabytes of
// page; what it holds is always exactly the text that replacing in one flat string step by step
// would give, whatever the values hold and wherever a match runs across two pieces.
class PageText
{
public:
    PageText() = default;
    explicit PageText(const QString &text);

    qsizetype size() const { return m_size; }

    // Where needle first stands at or after position from (left to right, as QString::indexOf),
    // or -1.
    qsizetype indexOf(const QString &needle, qsizetype from = 0) const;
    // Where needle stands, left to right and without overlapping, as QString::replace finds it.
    std::vector<qsizetype> occurrences(const QString &needle) const;

    // Puts value at each of the positions occurrences(placeholder) gave; what value holds is not
    // looked at again by this step.
    void replaceAt(const std::vector<qsizetype> &positions, qsizetype placeholderLength, const QString &value);
    void replace(const QString &placeholder, const QString &value);
    void remove(qsizetype position, qsizetype length);

    QString toString() const;

private:
    struct Piece
    {
        QString text; // shared with the template or the value it comes from
        qsizetype from;
        qsizetype length;
        QStringView view() const { return QStringView(text).mid(from, length); }
    };

    // The piece that holds position (size() when past the end) and the position where it starts.
    std::pair<size_t, qsizetype> pieceAt(qsizetype position) const;
    bool matchesAt(size_t piece, qsizetype offset, QStringView needle) const;
    void find(QStringView needle, qsizetype from, bool firstOnly, std::vector<qsizetype> &found) const;

    std::vector<Piece> m_pieces;
    qsizetype m_size = 0;
};

} // namespace velmora
