#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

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
    // The name of the cookie in which the field keeps its value: the scriptName() of its Name, or,
    // for a further field that keeps its value under a name already taken, that name, "$$" and
    // the field's count among them, which no scriptName() holds.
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
    const PageControls *m_outer = nullptr;
};

// The script expression of the element with that id.
QString elementById(const QString &id);

// The names under which every page sends a value of its own to the form-mailer: its hidden
// values and the captcha's answer (the settings decide which of them a page holds).
const QStringList &postedPageNames();
// The names and ids the page itself gives to controls and elements of the form: the posted ones,
// the captcha's image and reload button, the reset and print buttons.
const QStringList &pageNames();

// A field, or an item of a check-box list, whose name is one the page posts itself.
struct PageNameClash
{
    const TFormField *field;
    // The text area whose counter box posts that name; null for a name of postedPageNames().
    const TFormField *counterOf;
};
// Whether a page of fields posts a value of its own under name: a name of postedPageNames(), or
// that of the counter box of a text area that shows one (except that of the field except, a
// field being renamed). Returns the text area in counterOf when its counter box does.
bool isPostedPageName(const QString &name, const TFieldList &fields, const TFormField *except = nullptr,
                      const TFormField **counterOf = nullptr);
// Every field and check-box-list item of fields whose name the page posts itself, in list order.
std::vector<PageNameClash> pageNameClashes(const TFieldList &fields);
// What the user is told of those: each name, and for a counter box's name the text area; empty
// when there are none.
QString pageNameClashList(const std::vector<PageNameClash> &clashes);

} // namespace velmora
