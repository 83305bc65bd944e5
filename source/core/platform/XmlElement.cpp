#include "platform/XmlElement.h"

#include "platform/CurrentLanguage.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <QXmlStreamReader>

#include <array>

namespace velmora {

XmlElement::XmlElement(QString name)
    : m_name(std::move(name))
{
}

XmlElement::XmlElement(const XmlElement &other)
    : m_name(other.m_name)
    , m_text(other.m_text)
    , m_rare(other.m_rare ? std::make_unique<Rare>(*other.m_rare) : nullptr)
    , m_children(other.m_children)
{
}

XmlElement &XmlElement::operator=(const XmlElement &other)
{
    if (this != &other) {
        XmlElement copy(other);
        *this = std::move(copy);
    }
    return *this;
}

XmlElement &XmlElement::addChild(const QString &name)
{
    // Blanks around child elements are layout, as parse() takes them: an empty element read
    // from a file may hold a line break that is not meant as its text.
    if (m_children.empty() && !m_text.isEmpty() && m_text.trimmed().isEmpty())
        setText(QString());
    return m_children.emplace_back(name);
}

XmlElement &XmlElement::addChild(const QString &name, const QString &text)
{
    XmlElement &child = addChild(name);
    child.m_text = text;
    return child;
}

const XmlElement *XmlElement::child(const QString &name) const
{
    for (const XmlElement &c : m_children)
        if (c.m_name == name)
            return &c;
    return nullptr;
}

XmlElement *XmlElement::child(const QString &name)
{
    return const_cast<XmlElement *>(std::as_const(*this).child(name));
}

void XmlElement::removeChildAt(int index)
{
    m_children.erase(m_children.begin() + index);
}

void XmlElement::setText(const QString &text)
{
    m_text = text;
    if (m_rare)
        m_rare->lineFeedPairText.reset();
}

QString XmlElement::textWithLineFeedPairsAsCrLf() const
{
    return m_rare && m_rare->lineFeedPairText ? *m_rare->lineFeedPairText : m_text;
}

XmlElement::Rare &XmlElement::rare()
{
    if (!m_rare)
        m_rare = std::make_unique<Rare>();
    return *m_rare;
}

const XmlElement::Attributes &XmlElement::attributes() const
{
    static const Attributes none;
    return m_rare ? m_rare->attributes : none;
}

QString XmlElement::attribute(const QString &name) const
{
    for (const auto &[key, value] : attributes())
        if (key == name)
            return value;
    return {};
}

bool XmlElement::hasAttribute(const QString &name) const
{
    for (const auto &attribute : attributes())
        if (attribute.first == name)
            return true;
    return false;
}

void XmlElement::setAttribute(const QString &name, const QString &value)
{
    for (auto &attribute : rare().attributes) {
        if (attribute.first == name) {
            attribute.second = value;
            return;
        }
    }
    rare().attributes.emplace_back(name, value);
}

// Reads a document into a tree. A parser cannot tell a line feed written literally from one
// written as a character reference; a second reading of the document with every literal line
// break turned into a blank can, because a blank and a line feed stand at the same place of
// the text. Only documents that hold a pair of line feeds somewhere need it.
//
// The bytes are decoded first and the reader is handed the text: what is checked before the
// reader starts (checkMarkup) is then exactly what it reads, whatever encoding the document
// declares.
class XmlParser
{
public:
    static XmlElement parse(const QByteArray &bytes)
    {
        const QString text = decode(bytes);
        checkMarkup(text);
        bool holdsLineFeedPair = false;
        XmlElement root = readTree(text, &holdsLineFeedPair);
        if (!holdsLineFeedPair)
            return root;
        try {
            const XmlElement blanked = readTree(literalLineBreaksAsBlanks(text), &holdsLineFeedPair);
            if (sameShape(root, blanked)) {
                foldLiteralPairs(root, &blanked);
                return root;
            }
        } catch (const XmlError &) {
        }
        foldLiteralPairs(root, nullptr); // cannot tell them apart: take every line feed as literal
        return root;
    }

private:
    // A file repeats its element names and many short values ("0", "-1", a field's kind)
    // thousands of times; sharing one copy of each saves an allocation per element, which a
    // project of thousands of fields notices. The pool stops growing at a bound, so distinct
    // values cost nothing beyond it.
    class SharedTexts
    {
    public:
        QString get(QStringView read)
        {
            std::vector<QString> &bucket = m_buckets[qHash(read) % m_buckets.size()];
            for (const QString &known : bucket)
                if (known == read)
                    return known;
            if (m_count >= kMaxCount)
                return read.toString();
            ++m_count;
            bucket.push_back(read.toString());
            return bucket.back();
        }

        static constexpr qsizetype kMaxLength = 16;

    private:
        static constexpr int kMaxCount = 2048;
        std::array<std::vector<QString>, 512> m_buckets;
        int m_count = 0;
    };

    // Hands the reader the text piece by piece, each piece ending after a ">", so that no piece
    // cuts a line break, a character pair or a reference in two; handed all of a large text at
    // once, the reader keeps further copies of it. A piece never ends inside a comment, a CDATA
    // section, a processing instruction or a tag: the reader scans such a token again from its
    // start whenever more text arrives, and a long one would cost time that grows with the
    // square of its length. Once the root element has ended, the rest goes in at once, so that
    // the reader sees any content after it.
    class Feeder
    {
    public:
        explicit Feeder(QStringView text)
            : m_text(text)
        {
        }
        bool feed(QXmlStreamReader &reader, bool all = false)
        {
            if (m_position >= m_text.size())
                return false;
            const qsizetype end = all ? m_text.size() : cutAfter(m_position + kPiece);
            reader.addData(m_text.sliced(m_position, end - m_position).toString());
            m_position = end;
            return true;
        }

    private:
        // The first place at or after target, outside any token, that follows a ">"; the end
        // of the text when there is none. Scans from the last cut, which lies outside tokens.
        qsizetype cutAfter(qsizetype target) const
        {
            const qsizetype size = m_text.size();
            if (target >= size)
                return size;
            qsizetype i = m_position;
            for (;;) {
                const qsizetype open = m_text.indexOf(u'<', i);
                const qsizetype textEnd = open < 0 ? size : open;
                if (textEnd > target) {
                    // A ">" in text may end a piece.
                    const qsizetype from = std::max(i, target);
                    const qsizetype close = m_text.sliced(from, textEnd - from).indexOf(u'>');
                    if (close >= 0)
                        return from + close + 1;
                }
                if (open < 0)
                    return size;
                i = tokenEnd(open);
                if (i >= target || i >= size)
                    return i;
            }
        }

        // Just past the token that starts with the "<" at from; the end of the text when it is
        // not closed.
        qsizetype tokenEnd(qsizetype from) const
        {
            const QStringView rest = m_text.sliced(from);
            const auto past = [&](qsizetype skip, QLatin1String close) {
                const qsizetype at = rest.indexOf(close, skip);
                return at < 0 ? m_text.size() : from + at + close.size();
            };
            if (rest.startsWith(QLatin1String("<!--")))
                return past(4, QLatin1String("-->"));
            if (rest.startsWith(QLatin1String("<![CDATA[")))
                return past(9, QLatin1String("]]>"));
            if (rest.startsWith(QLatin1String("<?")))
                return past(2, QLatin1String("?>"));
            // A tag or declaration ends at the first ">" outside quotes.
            for (qsizetype j = 1; j < rest.size(); ++j) {
                const QChar c = rest.at(j);
                if (c == u'>')
                    return from + j + 1;
                if (c == u'"' || c == u'\'') {
                    j = rest.indexOf(c, j + 1);
                    if (j < 0)
                        break;
                }
            }
            return m_text.size();
        }

        static constexpr qsizetype kPiece = 64 * 1024;
        QStringView m_text;
        qsizetype m_position = 0;
    };

    static QString lineColumn(qint64 line, qint64 column, const QString &what)
    {
        return ownMessage(QStringLiteral("txtXmlErrorAt"), "Line %1, column %2: %3",
                          {QString::number(line), QString::number(column), what});
    }

    // Line and column (from 1) of the character at index of text. CR LF, a lone CR and LF each
    // end a line, as the reader counts them.
    static std::pair<qsizetype, qsizetype> lineColumnOf(QStringView text, qsizetype index)
    {
        qsizetype line = 1;
        qsizetype lineStart = 0;
        for (qsizetype i = 0; i < index; ++i) {
            const QChar c = text.at(i);
            if (c == u'\n' || (c == u'\r' && (i + 1 >= text.size() || text.at(i + 1) != u'\n'))) {
                ++line;
                lineStart = i + 1;
            }
        }
        return {line, index - lineStart + 1};
    }

    // The encoding of the text: a byte-order mark, or a first "<" in UTF-16 or UTF-32, settles
    // it; otherwise the encoding the declaration names, else UTF-8. Bytes the encoding does not
    // allow refuse the document: decoded, they would become U+FFFD, and the next save would
    // write that in place of what the file held.
    static QString decode(const QByteArray &bytes)
    {
        std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes, u'<');
        QByteArray name = "UTF-8";
        if (encoding) {
            name = QStringConverter::nameForEncoding(*encoding);
        } else if (bytes.startsWith("<?xml")) {
            // The declaration ends at its first ">", however many blanks stand in it.
            const qsizetype end = bytes.indexOf('>');
            static const QRegularExpression declaration(
                QStringLiteral("^<\\?xml\\s[^>]*?\\bencoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
            const QRegularExpressionMatch declared =
                declaration.match(QString::fromLatin1(QByteArrayView(bytes).first(end < 0 ? bytes.size() : end + 1)));
            if (declared.hasMatch())
                name = declared.captured(2).toLatin1();
        }
        // Stateless: a sequence cut short at the end is an error too, not left pending.
        const auto decoderWith = [&](QStringConverter::Flags flags) {
            flags |= QStringConverter::Flag::Stateless;
            return encoding ? QStringDecoder(*encoding, flags) : QStringDecoder(name.constData(), flags);
        };
        QStringDecoder decoder = decoderWith(QStringConverter::Flag::Default);
        if (!decoder.isValid())
            throw XmlError(ownMessage(QStringLiteral("txtXmlEncoding"), "The encoding \"%1\" is not supported.",
                                      {QString::fromLatin1(name)}));
        const QString text = decoder.decode(bytes);
        qsizetype bad = -1;
        if (decoder.hasError()) {
            // Decoded once more with U+0000 in place of U+FFFD, the first difference is the
            // first fault; a U+FFFD the file holds as a character is no fault. A sequence cut
            // short at the end becomes U+FFFD either way.
            QStringDecoder nulls = decoderWith(QStringConverter::Flag::ConvertInvalidToNull);
            const QString marked = nulls.decode(bytes);
            const qsizetype common = std::min(text.size(), marked.size());
            for (bad = 0; bad < common && text.at(bad) == marked.at(bad); ++bad) {
            }
            if (bad == common)
                while (bad > 0 && text.at(bad - 1) == QChar::ReplacementCharacter)
                    --bad;
        } else {
            // UTF-16 and UTF-32 decode a lone surrogate, or a value beyond U+10FFFF, to a lone
            // surrogate without an error.
            bad = firstLoneSurrogate(text);
        }
        if (bad >= 0) {
            const auto [line, column] = lineColumnOf(text, bad);
            throw XmlError(lineColumn(line, column,
                                      ownMessage(QStringLiteral("txtXmlBadBytes"), "The bytes here are not valid %1.",
                                                 {QString::fromLatin1(name)})));
        }
        return text;
    }

    // Control characters other than tab, line feed and carriage return, U+FFFE and U+FFFF.
    static qsizetype firstForbiddenCharacter(QStringView text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF)
                return i;
        }
        return -1;
    }

    static qsizetype firstLoneSurrogate(QStringView text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.at(i).unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text.at(i + 1).unicode()))
                ++i;
            else if (QChar::isSurrogate(c))
                return i;
        }
        return -1;
    }

    // Refuses, before the reader spends the time, an element with more than kMaxAttributes
    // attributes and a document type declaration with declarations of its own: attribute
    // defaults and entities that expand into attributes cost the reader as much. The program's
    // files use neither; a document type without its own declarations stays allowed.
    static void checkMarkup(QStringView text)
    {
        const auto refuse = [&text](qsizetype at, const QString &what) {
            const QString line = QString::number(lineColumnOf(text, at).first);
            throw XmlError(ownMessage(QStringLiteral("txtXmlRefusedAt"), "Line %1: %2", {line, what}));
        };
        const auto skipTo = [&text](qsizetype from, QLatin1String end) {
            const qsizetype at = text.indexOf(end, from);
            return at < 0 ? text.size() : at + end.size();
        };
        qsizetype i = 0;
        while ((i = text.indexOf(u'<', i)) >= 0) {
            const QStringView rest = text.sliced(i);
            if (rest.startsWith(QLatin1String("<!--"))) {
                i = skipTo(i + 4, QLatin1String("-->"));
                continue;
            }
            if (rest.startsWith(QLatin1String("<![CDATA["))) {
                i = skipTo(i + 9, QLatin1String("]]>"));
                continue;
            }
            if (rest.startsWith(QLatin1String("<?"))) {
                i = skipTo(i + 2, QLatin1String("?>"));
                continue;
            }
            const bool declaration = rest.startsWith(QLatin1String("<!"));
            // A tag or declaration ends at the first ">" outside quotes; each quoted text in a
            // tag is one attribute's value.
            int quoted = 0;
            qsizetype j = i + 1;
            for (; j < text.size() && text.at(j) != u'>' && text.at(j) != u'<'; ++j) {
                const QChar c = text.at(j);
                if (c == u'"' || c == u'\'') {
                    const qsizetype close = text.indexOf(c, j + 1);
                    if (close < 0)
                        return; // the reader reports the open quote
                    if (!declaration && ++quoted > XmlElement::kMaxAttributes)
                        refuse(i, ownMessage(QStringLiteral("txtXmlTooManyAttributes"), "An element has more than %1 attributes.",
                                             {QString::number(XmlElement::kMaxAttributes)}));
                    j = close;
                } else if (declaration && c == u'[') {
                    // An empty internal subset declares nothing.
                    qsizetype k = j + 1;
                    while (k < text.size() && (text.at(k) == u' ' || text.at(k) == u'\t' || text.at(k) == u'\r' || text.at(k) == u'\n'))
                        ++k;
                    if (k < text.size() && text.at(k) == u']') {
                        j = k;
                        continue;
                    }
                    refuse(i, ownMessage(QStringLiteral("txtXmlOwnDeclarations"),
                                         "The document declares a document type with declarations of its own; it is not read."));
                }
            }
            i = j;
        }
    }

    static XmlElement readTree(QStringView text, bool *holdsLineFeedPair)
    {
        QXmlStreamReader reader;
        Feeder feeder(text);
        feeder.feed(reader);
        SharedTexts shared;
        std::vector<XmlElement *> open;
        XmlElement root;
        bool haveRoot = false;
        for (;;) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::Invalid) {
                if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError && feeder.feed(reader))
                    continue;
                break;
            }
            if (token == QXmlStreamReader::EndDocument)
                break;
            switch (token) {
            case QXmlStreamReader::StartElement: {
                if (open.size() >= size_t(XmlElement::kMaxDepth))
                    throw XmlError(lineColumn(reader.lineNumber(), reader.columnNumber(),
                                              ownMessage(QStringLiteral("txtXmlTooDeep"), "The elements are nested more than %1 levels deep.",
                                                         {QString::number(XmlElement::kMaxDepth)})));
                XmlElement *element = nullptr;
                if (open.empty()) {
                    root = XmlElement(shared.get(reader.name()));
                    haveRoot = true;
                    element = &root;
                } else {
                    element = &open.back()->addChild(shared.get(reader.name()));
                }
                const QXmlStreamAttributes attributes = reader.attributes();
                for (const QXmlStreamAttribute &attribute : attributes)
                    element->rare().attributes.emplace_back(attribute.qualifiedName().toString(), attribute.value().toString());
                open.push_back(element);
                break;
            }
            case QXmlStreamReader::EndElement: {
                // Blanks between child elements are layout, not the element's text; a leaf keeps
                // every character, blanks and line ends included.
                XmlElement *done = open.back();
                if (!done->m_children.empty() && done->m_text.trimmed().isEmpty())
                    done->m_text.clear();
                *holdsLineFeedPair = *holdsLineFeedPair || done->m_text.contains(QLatin1String("\n\n"));
                open.pop_back();
                if (open.empty())
                    feeder.feed(reader, true);
                break;
            }
            case QXmlStreamReader::Characters:
                // Layout between child elements is dropped at the end anyway.
                if (open.empty() || (reader.isWhitespace() && !open.back()->m_children.empty()))
                    break;
                if (open.back()->m_text.isEmpty())
                    open.back()->m_text = reader.text().size() <= SharedTexts::kMaxLength ? shared.get(reader.text())
                                                                                          : reader.text().toString();
                else
                    open.back()->m_text += reader.text();
                break;
            default:
                break;
            }
        }
        if (reader.hasError()) {
            // The reader names a character XML does not allow only by itself, which for a
            // control character shows nothing.
            const qsizetype bad = firstForbiddenCharacter(text.first(std::min(text.size(), qsizetype(reader.characterOffset()))));
            if (bad >= 0) {
                const auto [line, column] = lineColumnOf(text, bad);
                throw XmlError(lineColumn(line, column,
                                          ownMessage(QStringLiteral("txtXmlForbiddenCharacter"), "The character U+%1 cannot stand in an XML file.",
                                                     {QString::number(text.at(bad).unicode(), 16).toUpper().rightJustified(4, u'0')})));
            }
            throw XmlError(lineColumn(reader.lineNumber(), reader.columnNumber(), reader.errorString()));
        }
        if (!haveRoot)
            throw XmlError(ownMessage(QStringLiteral("txtXmlNoElement"), "The document holds no element."));
        return root;
    }

    // Every literal line break (CR LF, CR or LF, which the reader reads as one line feed)
    // becomes one blank. A blank is allowed wherever a line break is, so the document keeps its
    // shape and every text its length.
    static QString literalLineBreaksAsBlanks(QStringView text)
    {
        QString out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c != u'\r' && c != u'\n') {
                out += c;
                continue;
            }
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += u' ';
        }
        return out;
    }

    static bool sameShape(const XmlElement &a, const XmlElement &b)
    {
        if (a.m_name != b.m_name || a.m_text.size() != b.m_text.size() || a.m_children.size() != b.m_children.size())
            return false;
        for (size_t i = 0; i < a.m_children.size(); ++i)
            if (!sameShape(a.m_children[i], b.m_children[i]))
                return false;
        return true;
    }

    // blanked: the same tree read with literal line breaks as blanks; null takes every line
    // feed as literal.
    static void foldLiteralPairs(XmlElement &element, const XmlElement *blanked)
    {
        const QString &text = element.m_text;
        const auto literalFeed = [&](qsizetype i) {
            return text.at(i) == u'\n' && (!blanked || blanked->m_text.at(i) != u'\n');
        };
        QString folded;
        bool changed = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (i + 1 < text.size() && literalFeed(i) && literalFeed(i + 1)) {
                folded += QLatin1String("\r\n");
                changed = true;
                ++i;
            } else {
                folded += text.at(i);
            }
        }
        if (changed)
            element.rare().lineFeedPairText = folded;
        for (size_t i = 0; i < element.m_children.size(); ++i)
            foldLiteralPairs(element.m_children[i], blanked ? &blanked->m_children[i] : nullptr);
    }
};

XmlElement XmlElement::parse(const QByteArray &bytes)
{
    return XmlParser::parse(bytes);
}

namespace {
// The document is written by hand into one text: the stream writer's calls cost more than the
// characters they write, and a project of thousands of fields is millions of characters.
// The layout is the stream writer's with two blanks of indentation.

// Markup characters as entities; in text CR and LF as character references, so that line
// breaks survive (a reader folds a literal CR LF into LF, and the settings reader takes a
// literal pair of line feeds for CR LF); in attribute values also the tab, which a reader
// would turn into a blank.
void appendEscaped(QString &out, const QString &text, bool attribute)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'&': out += QLatin1String("&amp;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\r': out += QLatin1String("&#13;"); break;
        case u'\n': out += QLatin1String("&#10;"); break;
        case u'\t':
            if (attribute) {
                out += QLatin1String("&#9;");
                break;
            }
            Q_FALLTHROUGH();
        default: out += c;
        }
    }
}

void appendIndent(QString &out, int depth)
{
    out += u'\n';
    out.append(QString(depth * 2, u' '));
}

void appendElement(QString &out, const XmlElement &element, int depth)
{
    out += u'<';
    out += element.name();
    for (const auto &[name, value] : element.attributes()) {
        out += u' ';
        out += name;
        out += QLatin1String("=\"");
        appendEscaped(out, value, true);
        out += u'"';
    }
    if (element.text().isEmpty() && element.childCount() == 0) {
        out += QLatin1String("/>");
        return;
    }
    out += u'>';
    appendEscaped(out, element.text(), false);
    for (int i = 0; i < element.childCount(); ++i) {
        // A child right after the element's own text stays on its line, as text and markup mix.
        if (i > 0 || element.text().isEmpty())
            appendIndent(out, depth + 1);
        appendElement(out, element.childAt(i), depth + 1);
    }
    if (element.childCount() > 0)
        appendIndent(out, depth);
    out += QLatin1String("</");
    out += element.name();
    out += u'>';
}

// Whether XML carries the text; otherwise *character is the first code unit it cannot carry.
bool isWritable(const QString &text, char16_t *character)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        *character = c;
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

// The chain of elements down to the first one that holds text XML cannot carry, the root
// first; empty when there is none. Paths are built only for the one that is found.
bool findUnwritable(const XmlElement &element, QStringList &chain, char16_t *character)
{
    bool bad = !isWritable(element.name(), character) || !isWritable(element.text(), character);
    for (const auto &[name, value] : element.attributes())
        bad = bad || !isWritable(name, character) || !isWritable(value, character);
    for (int i = 0; !bad && i < element.childCount(); ++i)
        bad = findUnwritable(element.childAt(i), chain, character);
    if (bad)
        chain.prepend(element.name());
    return bad;
}
} // namespace

QByteArray XmlElement::toDocument() const
{
    XmlWriter writer;
    writer.element(*this);
    return writer.finish();
}

QString XmlElement::findUnwritableText(QString *character) const
{
    QStringList chain;
    char16_t unit = 0;
    findUnwritable(*this, chain, &unit);
    if (character && !chain.isEmpty())
        *character = QStringLiteral("U+%1").arg(uint(unit), 4, 16, QLatin1Char('0')).toUpper();
    return chain.join(u'/');
}

XmlWriter::XmlWriter()
    : m_out(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"))
{
}

void XmlWriter::beforeChild()
{
    if (m_open.empty())
        return; // the root follows the declaration's line
    if (m_startTagOpen) {
        m_out += u'>';
        m_startTagOpen = false;
    }
    appendIndent(m_out, int(m_open.size()));
}

void XmlWriter::startElement(const QString &name)
{
    beforeChild();
    m_out += u'<';
    m_out += name;
    m_open.push_back(name);
    m_startTagOpen = true;
}

void XmlWriter::element(const XmlElement &element)
{
    beforeChild();
    appendElement(m_out, element, int(m_open.size()));
}

void XmlWriter::endElement()
{
    const QString name = m_open.back();
    m_open.pop_back();
    if (m_startTagOpen) {
        m_out += QLatin1String("/>");
        m_startTagOpen = false;
        return;
    }
    appendIndent(m_out, int(m_open.size()));
    m_out += QLatin1String("</");
    m_out += name;
    m_out += u'>';
}

QByteArray XmlWriter::finish()
{
    Q_ASSERT(m_open.empty());
    m_out += u'\n';
    return m_out.toUtf8();
}

} // namespace velmora
