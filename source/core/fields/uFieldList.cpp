/*
 * Holds the form's fields as owned pointers in page order and answers lookups over them.
 */
#include "uFieldList.h"

#include "uCheckBoxListClass.h"

#include <utility>

void TFieldList::append(std::unique_ptr<TFormField> field)
{
    m_fields.push_back(std::move(field));
}

void TFieldList::removeAt(int index)
{
    // index must lie in 0 to count() - 1 and is not checked, as in swapEntries.
    m_fields.erase(m_fields.begin() + index);
}

void TFieldList::swapEntries(int first, int second)
{
    std::swap(m_fields[size_t(first)], m_fields[size_t(second)]);
}

int TFieldList::GetFieldNr(const QString &name) const
{
    int result = -1;
    // There is no break, so the last match wins, and a box name inside a TCheckBoxList yields the
    // list's index. Gives -1 when nothing matches.
    for (int i = 0; i < count(); ++i) {
        const TFormField &field = at(i);
        if (field.Name == name)
            result = i;
        if (const auto *list = dynamic_cast<const TCheckBoxList *>(&field)) {
            for (const auto &item : list->ListCheckboxes) {
                if (item->Name == name)
                    result = i;
            }
        }
    }
    return result;
}

bool TFieldList::ContainsCalendarField() const
{
    for (const auto &field : m_fields) {
        if (field->typ() == u"TCalField")
            return true;
    }
    return false;
}
