/*
 * Keeps a small XML tree in which each element owns its children, and converts it to and from
 * bytes with Qt's XML stream reader and writer. Parsing walks the reader's tokens with a stack of
 * open elements, adding children and text to the innermost one. Writing recurses from the root.
 * findUnwritableText lets a caller find, before writing, the first name or text that XML cannot
 * carry.
 */
#include "XmlElement.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace velmora {

XmlElement::XmlElement(QString name)
    : m_name(std::move(name))
{
}

// Deep copy: every child is copied recursively into a new owned element, so the copy shares
// nothing with the original.
XmlElement::XmlElement(const XmlElement &other)
    : m_name(other.m_name)
    , m_text(other.m_text)
{
    m_children.reserve(other.m_children.size());
    for (const auto &child : other.m_children)
        m_children.push_back(std::make_unique<XmlElement>(*child));
}

// Copying first and then moving leaves this element unchanged if the copy throws.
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
    m_children.push_back(std::make_unique<XmlElement>(name));
    // The reference stays valid when more children are added, since each child has its own
    // allocation and only the pointers in the vector move.
    return *m_children.back();
}

XmlElement &XmlElement::addChild(const QString &name, const QString &text)
{
    XmlElement &child = addChild(name);
    child.m_text = text;
    return child;
}

const XmlElement *XmlElement::child(const QString &name) const
{
    for (const auto &c : m_children)
        if (c->m_name == name)
            return c.get();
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

XmlElement XmlElement::parse(const QByteArray &bytes)
{
    QXmlStreamReader reader(bytes);
    // The stack of elements not yet closed, innermost last; its first entry points at root.
    std::vector<XmlElement *> open;
    XmlElement root;
    bool haveRoot = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (open.empty()) {
                // root is filled in place, so the address pushed next stays valid for the whole
                // parse.
                root = XmlElement(reader.name().toString());
                haveRoot = true;
                open.push_back(&root);
            } else {
                open.push_back(&open.back()->addChild(reader.name().toString()));
            }
            break;
        case QXmlStreamReader::EndElement: {
            // Blanks between child elements are layout, not the element's text; a leaf keeps
            // every character, blanks and line ends included.
            XmlElement *done = open.back();
            if (!done->m_children.empty() && done->m_text.trimmed().isEmpty())
                done->m_text.clear();
            open.pop_back();
            break;
        }
        case QXmlStreamReader::Characters:
            // Text before or after the root has no open element and is dropped; text that the
            // reader splits into several tokens is joined.
            if (!open.empty())
                open.back()->m_text += reader.text();
            break;
        default:
            break;
        }
    }
    // The reader stops at its first error, so a broken document throws here even when a root was
    // read.
    if (reader.hasError())
        throw XmlError(QStringLiteral("XML error in line %1, column %2: %3")
                           .arg(reader.lineNumber())
                           .arg(reader.columnNumber())
                           .arg(reader.errorString()));
    if (!haveRoot)
        throw XmlError(QStringLiteral("The document has no root element."));
    return root;
}

namespace {
// Writes text so that CR survives: QXmlStreamWriter would write it raw, and a reader folds a
// raw CR LF into LF.
void writeText(QXmlStreamWriter &writer, const QString &text)
{
    // start marks the first character not yet written; for "a\r\nb" the writer gets "a", then
    // &#13;, then "\nb".
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\r') {
            if (i > start)
                writer.writeCharacters(text.mid(start, i - start));
            writer.writeEntityReference(QStringLiteral("#13"));
            start = i + 1;
        }
    }
    if (start < text.size())
        writer.writeCharacters(text.mid(start));
}

void writeElement(QXmlStreamWriter &writer, const XmlElement &element)
{
    writer.writeStartElement(element.name());
    writeText(writer, element.text());
    for (int i = 0; i < element.childCount(); ++i)
        writeElement(writer, element.childAt(i));
    writer.writeEndElement();
}

bool isWritable(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        // A high surrogate passes only with a low one after it, and the pair is skipped together;
        // a low surrogate on its own fails.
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

QString findUnwritable(const XmlElement &element, const QString &path)
{
    const QString here = path.isEmpty() ? element.name() : path + u'/' + element.name();
    // An element's own name and text are checked before its children, so the first hit in document
    // order is returned.
    if (!isWritable(element.name()) || !isWritable(element.text()))
        return here;
    for (int i = 0; i < element.childCount(); ++i) {
        const QString found = findUnwritable(element.childAt(i), here);
        if (!found.isEmpty())
            return found;
    }
    return {};
}
} // namespace

QByteArray XmlElement::toDocument() const
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    // The indentation written between child elements is blank-only text, which parse drops again
    // for elements that have children.
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument();
    writeElement(writer, *this);
    writer.writeEndDocument();
    return bytes;
}

QString XmlElement::findUnwritableText() const
{
    return findUnwritable(*this, QString());
}

} // namespace velmora
