#pragma once

#include "platform/Errors.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

// A parse error of an XML text; the message says where.
class XmlError : public Error
{
public:
    using Error::Error;
};

// One element of a small XML tree: a name, its attributes, its text, its element children in
// order. This is all the program's files need (project, templates, form-mailer list, history).
// Every text that can be written comes back unchanged: blanks only, CR LF, blank lines.
class XmlElement
{
public:
    explicit XmlElement(QString name = QString());
    XmlElement(const XmlElement &other);
    XmlElement &operator=(const XmlElement &other);
    XmlElement(XmlElement &&) noexcept = default;
    XmlElement &operator=(XmlElement &&) noexcept = default;

    const QString &name() const { return m_name; }
    // The element's own text: its text and CDATA content, children's text not included.
    const QString &text() const { return m_text; }
    void setText(const QString &text);

    // The text with every pair of line feeds that the file held literally turned into CR LF,
    // pairs taken from the left without overlap. Older project files hold a memo's line breaks
    // that way; this program writes line breaks as character references, which stay as they
    // are. An element built in memory gives its text.
    QString textWithLineFeedPairsAsCrLf() const;

    // Attributes in document order; setting one that exists replaces its value.
    using Attributes = std::vector<std::pair<QString, QString>>;
    const Attributes &attributes() const;
    QString attribute(const QString &name) const;
    bool hasAttribute(const QString &name) const;
    void setAttribute(const QString &name, const QString &value);

    // Appends a child element and returns it. The reference holds until the next child is added
    // to this element (children are kept side by side, which a large project reads noticeably
    // faster). Text made only of blanks is dropped, as parse() drops it beside child elements.
    XmlElement &addChild(const QString &name);
    XmlElement &addChild(const QString &name, const QString &text);

    // The first direct child of that name, or null.
    const XmlElement *child(const QString &name) const;
    XmlElement *child(const QString &name);

    // Element children only, in document order.
    int childCount() const { return int(m_children.size()); }
    const XmlElement &childAt(int index) const { return m_children[size_t(index)]; }
    XmlElement &childAt(int index) { return m_children[size_t(index)]; }
    void removeChildAt(int index);

    // Parses a whole document and returns its root element. The encoding follows the
    // byte-order mark (UTF-8, UTF-16 or UTF-32), else the declaration, else UTF-8. Throws
    // XmlError, whose message says where in the document the fault lies.
    static XmlElement parse(const QByteArray &bytes);

    // Bounds far beyond what any of the program's files needs: a document that passes them is
    // refused before it is read, since deeper nesting or more attributes on one element only
    // cost time and stack (the reader spends time that grows with the square of an element's
    // attributes).
    static constexpr int kMaxDepth = 256;
    static constexpr int kMaxAttributes = 64;

    // The document with this element as root: UTF-8, with a declaration, indented by two blanks.
    // CR and LF in a text are written as character references so they come back as they were.
    QByteArray toDocument() const;


    // The path ("xml/FileContent/edtTitel") of the first element whose name or text holds a
    // character that XML cannot carry (control characters other than tab, CR and LF, lone
    // surrogates, U+FFFE and U+FFFF), or an empty text when there is none; *character then
    // names that character ("U+0007").
    QString findUnwritableText(QString *character = nullptr) const;

private:
    friend class XmlParser;

    // What few elements carry, kept apart: a project of thousands of fields has a hundred
    // thousand elements and more, and their size shows in the time to read it.
    struct Rare
    {
        std::optional<QString> lineFeedPairText; // set by parse() only where it differs from the text
        Attributes attributes;
    };
    Rare &rare();

    QString m_name;
    QString m_text;
    std::unique_ptr<Rare> m_rare;
    std::vector<XmlElement> m_children;
};

// Writes a document piece by piece, byte for byte as XmlElement::toDocument() writes the whole
// tree, so that a large document need not stand in memory as one tree first.
class XmlWriter
{
public:
    XmlWriter();
    // Opens an element whose content is child elements, up to the matching endElement().
    void startElement(const QString &name);
    // A whole element with its attributes, text and children, inside the open one.
    void element(const XmlElement &element);
    void endElement();
    // The elements open now, the outermost first.
    const std::vector<QString> &openElements() const { return m_open; }
    // The document in UTF-8, once every element is closed.
    QByteArray finish();

private:
    void beforeChild();

    QString m_out;
    std::vector<QString> m_open;
    bool m_startTagOpen = false; // the innermost start tag still lacks its ">"
};

} // namespace velmora
