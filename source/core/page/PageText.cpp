/*
 * Holds a long text as a list of pieces, each a range of some string, so that replacing
 * placeholders splices new pieces in rather than rebuilding the whole text; m_size tracks the
 * total length. find() searches across piece boundaries, replaceAt() takes the ascending,
 * non-overlapping positions that occurrences() gives, and toString() joins the pieces once at the
 * end.
 */
#include "page/PageText.h"

namespace velmora {

PageText::PageText(const QString &text)
    : m_size(text.size())
{
    // An empty text has no pieces, and keep() in replaceAt() likewise adds no piece of length
    // zero.
    if (!text.isEmpty())
        m_pieces.push_back({text, 0, text.size()});
}

std::pair<size_t, qsizetype> PageText::pieceAt(qsizetype position) const
{
    qsizetype start = 0;
    for (size_t i = 0; i < m_pieces.size(); ++i) {
        // Example: with pieces of lengths 5 and 3, position 6 gives {1, 5}; a position at or past
        // the end gives {piece count, total length}.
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

void PageText::find(QStringView needle, qsizetype from, bool firstOnly, std::vector<qsizetype> &found) const
{
    if (needle.isEmpty() || from < 0)
        return;
    // One walk over the pieces: a match inside a piece comes before any that begins in it and
    // runs on into the next, and the next search starts behind the last match.
    auto [piece, start] = pieceAt(from);
    qsizetype next = from; // where the next match may begin
    for (; piece < m_pieces.size(); ++piece) {
        const QStringView text = m_pieces[piece].view();
        qsizetype local = next - start;
        while (local < text.size()) {
            qsizetype at = text.indexOf(needle, local);
            if (at < 0) {
                // indexOf already ruled out every match that fits inside this piece, so only the
                // last needle-size-minus-one starts remain, and each is tried on into the
                // following pieces; for a 20-unit piece and a 4-unit needle, that means starts 17
                // to 19.
                at = std::max(local, text.size() - needle.size() + 1);
                while (at < text.size() && !(text.at(at) == needle.front() && matchesAt(piece, at, needle)))
                    ++at;
                if (at == text.size())
                    break;
            }
            found.push_back(start + at);
            if (firstOnly)
                return;
            // Matches never overlap: in "aaaa", "aa" is found at 0 and 2.
            local = at + needle.size();
        }
        // A match that ran past this piece leaves local beyond the piece's end, so the next piece
        // is searched only behind that match.
        next = start + std::max(local, text.size());
        start += text.size();
    }
}

qsizetype PageText::indexOf(const QString &needle, qsizetype from) const
{
    std::vector<qsizetype> found;
    find(needle, from, true, found);
    return found.empty() ? -1 : found.front();
}

std::vector<qsizetype> PageText::occurrences(const QString &needle) const
{
    std::vector<qsizetype> found;
    find(needle, 0, false, found);
    return found;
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
        // Example: with pieces "ab#P" and "#cd" and "#P#" at 2, the first piece keeps "ab", then
        // the value goes in, and skip 1 drops the "#" that opens the second piece.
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
    // Each position changes the length by the same amount: replacing one "#P#" by "Q" takes a
    // length of 7 to 5.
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
    // The length is clamped to the end: with 10 units, remove(8, 5) removes 2.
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
