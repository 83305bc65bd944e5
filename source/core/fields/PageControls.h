#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class TFormField;

namespace velmora {

// What the fields of a page put into it, as each kind states it (TFormField::addToPage()): the
// controls of the form, the caption cells and the values kept in cookies, each in the order of the
// fields.
class PageParts
{
public:
    // A control of the form reached through name: the field's own, a text area's counter box
    // (counter), or an element the scripts find by its id, which no field reaches (field null).
    void addControl(const TFormField *field, const QString &name, bool counter = false);
    // The cell that holds the field's caption, or (counter) the text after a text area's counter box.
    void addCaption(const TFormField *field, bool counter = false);
    // A field that keeps its value in a cookie named after name.
    void addCookie(const TFormField *field, const QString &name);

private:
    friend class PageControls;
    struct Control
    {
        const TFormField *field;
        QString name;
        bool counter;
    };
    struct Caption
    {
        const TFormField *field;
        bool counter;
    };
    struct Cookie
    {
        const TFormField *field;
        QString name;
    };
    std::vector<Control> m_controls;
    std::vector<Caption> m_captions;
    std::vector<Cookie> m_cookies;
};

// How the scripts of the page being made reach the controls of its fields. A control is reached
// through its name (form.name, or form.elements["name"]) while that name is its own: not empty,
// carried by no other control or element of the form, and, for a name that is no plain name, no
// control named "elements" stands in front of the form's list. Any other control carries an id of
// its own and is reached by it, and a group of radio buttons is found by its name attribute; the
// name the control posts stays the one the user gave.
// The generator makes one for the page and hands it to the fields' code; an empty one stands for
// no page, where every control is reached by its name and no cell has an id.
class PageControls
{
public:
    PageControls() = default;
    // pageNames: the names and ids the page itself gives to controls and elements of the form.
    PageControls(const PageParts &parts, const QStringList &pageNames);

    // The id of the field's control, or of a text area's counter box, when its name does not reach
    // it; otherwise an empty text. A radio group with an id is found by its name attribute.
    QString id(const TFormField &field, bool counter = false) const;
    // The name of the cookie of a further field that keeps its value under a name already taken:
    // the scriptName() of that name, "$$" and the field's count among them, which no scriptName()
    // holds; an empty text for the first field of a name, which keeps the cookie of its name.
    QString cookieName(const TFormField &field) const;
    // The id of the cell that holds the field's caption, by which its control or group is named,
    // or, with counter, of the text after a text area's counter box; an empty text for a text row.
    QString captionId(const TFormField &field, bool counter = false) const;

private:
    QString nextId(QStringView prefix = u"qxfield");

    QHash<const TFormField *, QString> m_ids;
    QHash<const TFormField *, QString> m_counterIds;
    QHash<const TFormField *, QString> m_cookieNames;
    QHash<const TFormField *, QString> m_captionIds;
    QHash<const TFormField *, QString> m_counterTextIds;
    QSet<QString> m_names;
    int m_lastId = 0;
};

// The script expression of the element with that id.
QString elementById(const QString &id);

} // namespace velmora
