#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

namespace velmora {

// A parse error of an XML text; the message says where.
class XmlError : public std::runtime_error
{
public:
    explicit XmlError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// One element of a small XML tree: a name, its text, its element children in order. This is
// all the program's files need (project, templates, form-mailer list, history). Text made only
// of blanks and CR LF pairs survive a write and a read unchanged.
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
    void setText(const QString &text) { m_text = text; }

    // Appends a child element and returns it.
    XmlElement &addChild(const QString &name);
    XmlElement &addChild(const QString &name, const QString &text);

    // The first direct child of that name, or null.
    const XmlElement *child(const QString &name) const;
    XmlElement *child(const QString &name);

    // Element children only, in document order.
    int childCount() const { return int(m_children.size()); }
    const XmlElement &childAt(int index) const { return *m_children[size_t(index)]; }
    XmlElement &childAt(int index) { return *m_children[size_t(index)]; }
    void removeChildAt(int index);

    // Parses a whole document and returns its root element. The encoding follows the
    // declaration or byte-order mark (UTF-8 or UTF-16). Throws XmlError.
    static XmlElement parse(const QByteArray &bytes);

    // The document with this element as root: UTF-8, with a declaration, indented by two blanks.
    // CR is written as a character reference so it comes back as it was.
    QByteArray toDocument() const;

    // The path ("xml/FileContent/edtTitel") of the first element whose name or text holds a
    // character that XML cannot carry (control characters other than tab, CR and LF, lone
    // surrogates), or an empty text when there is none.
    QString findUnwritableText() const;

private:
    QString m_name;
    QString m_text;
    std::vector<std::unique_ptr<XmlElement>> m_children;
};

} // namespace velmora
