/*
 * Keeps the project's fields as owned pointers in a vector and finds, renames and tests them by
 * name and typ. giveFreeNames relies on GetFieldNr, so the names of check-box-list items count as
 * taken just as field names do.
 */
#include "fields/FieldList.h"

#include <QSet>

#include <utility>

void TFieldList::append(std::unique_ptr<TFormField> field)
{
    m_fields.push_back(std::move(field));
}

void TFieldList::removeAt(int index)
{
    // index must lie in 0..count()-1; the removed field is destroyed with its unique_ptr.
    m_fields.erase(m_fields.begin() + index);
}

void TFieldList::swapEntries(int first, int second)
{
    std::swap(m_fields[size_t(first)], m_fields[size_t(second)]);
}

int TFieldList::GetFieldNr(const QString &name) const
{
    // The loop goes on after a match, so the last matching index is the one returned.
    int result = -1;
    for (int i = 0; i < count(); ++i) {
        const TFormField &field = at(i);
        if (field.Name == name)
            result = i;
        for (const TFormField *item : field.items()) {
            if (item->Name == name)
                result = i;
        }
    }
    return result;
}

QList<std::pair<QString, QString>> TFieldList::giveFreeNames(TFormField &field) const
{
    QList<std::pair<QString, QString>> renamed;
    QSet<QString> given;
    // A name is taken when the list holds it or when an earlier name of this same field was given
    // it.
    const auto taken = [&](const QString &name) { return given.contains(name) || GetFieldNr(name) >= 0; };
    const auto makeFree = [&](QString &name) {
        if (!name.isEmpty() && taken(name)) {
            QString free;
            int number = 2;
            do
                free = name + QString::number(number++);
            while (taken(free));
            renamed.append({name, free});
            name = free;
        }
        // Inserted after any renaming, so a later item bearing the new name gets a number of its
        // own.
        given.insert(name);
    };
    makeFree(field.Name);
    for (TFormField *item : field.itemsToRename())
        makeFree(item->Name);
    return renamed;
}

bool TFieldList::ContainsCalendarField() const
{
    for (const auto &field : m_fields) {
        // Compares typ() texts, so only a field that reports "TCalField" counts.
        if (field->typ() == u"TCalField")
            return true;
    }
    return false;
}
