#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

class TFieldList;
class TFormField;

namespace velmora {

// How the scripts of the page being made reach the controls of its fields. A control is reached
// through its name (form.name, or form.elements["name"]) while that name is its own: not empty,
// carried by no other control or element of the form, and, for a name that is no plain name, no
// control named "elements" stands in front of the form's list. Any other control carries an id of
// its own and is reached by it, and a group of radio buttons is found by its name attribute; the
// name the control posts stays the one the user gave.
// One object lives for the making of one page; fields made outside it are reached by name.
class PageControls
{
public:
    // pageNames: the names and ids the page itself gives to controls and elements of the form.
    PageControls(const TFieldList &fields, const QStringList &pageNames);
    ~PageControls();
    PageControls(const PageControls &) = delete;
    PageControls &operator=(const PageControls &) = delete;

    // The page being made, or null.
    static const PageControls *current();

    // The id of the field's control, or of a text area's counter box, when its name does not reach
    // it; otherwise an empty text. A radio group with an id is found by its name attribute.
    QString id(const TFormField &field, bool counter = false) const;

private:
    QString nextId();

    QHash<const TFormField *, QString> m_ids;
    QHash<const TFormField *, QString> m_counterIds;
    QSet<QString> m_names;
    int m_lastId = 0;
    const PageControls *m_outer = nullptr;
};

// The script expression of the element with that id.
QString elementById(const QString &id);

} // namespace velmora
