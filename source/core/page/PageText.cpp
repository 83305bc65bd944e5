#include "PageText.h"

namespace velmora {

PageText::PageText(const QString &text)
    : m_size(text.size())
{
    if (!text.isEmpty())
        m_pieces.push_back({text, 0, text.size()});
}

std::pair<size_t, qsizetype> PageText::pieceAt(qsizetype position) const
{
    qsizetype start = 0;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        if (position < start + m_pieces[i].length)
            return {i, start};
        start += m_pieces[i].length;
    }
    return {m_pieces.size(), start};
}

bool PageText::matchesAt(size_t piece, qsizetype offset, QStringView needle) const
{
    // Compares needle with the text from offset in piece on, into the pieces that follow.
    qsizetype done = 0;
    while (done < needle.size()) {
        if (piece >= m_pieces.size())
            return false;
        const QStringView text = m_pieces[piece].view().mid(offset);
        const qsizetype part = std::min(text.size(), needle.size() - done);
        if (text.first(part) != needle.mid(done, part))
            return false;
        done += part;
        ++piece;
        offset = 0;
    }
    return true;
}

qsizetype PageText::indexOf(const QString &needle, qsizetype from) const
{
    if (needle.isEmpty() || from < 0)
        return -1;
    auto [piece, start] = pieceAt(from);
    qsizetype offset = from - start;
    for (; piece < m_pieces.size(); ++piece) {
        const QStringView text = m_pieces[piece].view();
        // A match inside the piece comes before any that begins in it and runs on into the next.
        const qsizetype inside = text.indexOf(needle, offset);
        if (inside >= 0)
            return start + inside;
        for (qsizetype at = std::max(offset, text.size() - needle.size() + 1); at < text.size(); ++at) {
            if (text.at(at) == needle.front() && matchesAt(piece, at, needle))
                return start + at;
        }
        start += text.size();
        offset = 0;
    }
    return -1;
}

std::vector<qsizetype> PageText::occurrences(const QString &needle) const
{
    std::vector<qsizetype> positions;
    if (needle.isEmpty())
        return positions;
    for (qsizetype at = indexOf(needle); at >= 0; at = indexOf(needle, at + needle.size()))
        positions.push_back(at);
    return positions;
}

void PageText::replaceAt(const std::vector<qsizetype> &positions, qsizetype placeholderLength, const QString &value)
{
    if (positions.empty())
        return;
    std::vector<Piece> pieces;
    pieces.reserve(m_pieces.size() + 2 * positions.size());
    const auto keep = [&pieces](const Piece &piece, qsizetype from, qsizetype length) {
        if (length > 0)
            pieces.push_back({piece.text, piece.from + from, length});
    };
    auto next = positions.begin();
    qsizetype skip = 0; // what is left of a placeholder that began in an earlier piece
    qsizetype start = 0;
    for (const Piece &piece : m_pieces) {
        qsizetype offset = std::min(skip, piece.length);
        skip -= offset;
        while (next != positions.end() && *next < start + piece.length) {
            const qsizetype at = *next - start;
            keep(piece, offset, at - offset);
            if (!value.isEmpty())
                pieces.push_back({value, 0, value.size()});
            offset = std::min(at + placeholderLength, piece.length);
            skip = at + placeholderLength - offset;
            ++next;
        }
        keep(piece, offset, piece.length - offset);
        start += piece.length;
    }
    m_pieces = std::move(pieces);
    m_size += qsizetype(positions.size()) * (value.size() - placeholderLength);
}

void PageText::replace(const QString &placeholder, const QString &value)
{
    replaceAt(occurrences(placeholder), placeholder.size(), value);
}

void PageText::remove(qsizetype position, qsizetype length)
{
    if (position < 0 || length <= 0 || position >= m_size)
        return;
    length = std::min(length, m_size - position);
    replaceAt({position}, length, QString());
}

QString PageText::toString() const
{
    QString text;
    text.reserve(m_size);
    for (const Piece &piece : m_pieces)
        text.append(piece.view());
    return text;
}

} // namespace velmora
