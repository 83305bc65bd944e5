#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TFieldList;
class TFormField;

// The names the page sends values of its own under: the form-mailer's side of the page, which
// no field of the form may take.
namespace velmora {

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
    // The field whose counter box posts that name; null for a name of postedPageNames().
    const TFormField *counterOf;
};
// Whether a page of fields posts a value of its own under name: a name of postedPageNames(), or
// that of the counter box of a field that shows one (except that of the field except, a field
// being renamed). Returns that field in counterOf when its counter box does.
bool isPostedPageName(const QString &name, const TFieldList &fields, const TFormField *except = nullptr,
                      const TFormField **counterOf = nullptr);
// Every field and check-box-list item of fields whose name the page posts itself, in list order.
std::vector<PageNameClash> pageNameClashes(const TFieldList &fields);
// What the user is told of those: each name, and for a counter box's name the text area; empty
// when there are none.
QString pageNameClashList(const std::vector<PageNameClash> &clashes);

} // namespace velmora
