#pragma once

#include "fields/FormField.h"

#include <QList>

#include <memory>
#include <utility>
#include <vector>

// The project's fields in order: the grid's rows, the page's rows and the file's nodes. An
// entry's index is its field number. The list owns its fields.
class TFieldList
{
public:
    int count() const { return int(m_fields.size()); }
    bool isEmpty() const { return m_fields.empty(); }
    TFormField &at(int index) { return *m_fields[size_t(index)]; }
    const TFormField &at(int index) const { return *m_fields[size_t(index)]; }

    void append(std::unique_ptr<TFormField> field);
    void removeAt(int index);
    void clear() { m_fields.clear(); }
    // Swaps two entries, as moving a field up or down does.
    void swapEntries(int first, int second);

    // The highest index whose field, or one of whose check-box-list items, bears name
    // (compared exactly); -1 when none does.
    int GetFieldNr(const QString &name) const;
    // Gives field, which is to join the list, a free name for each of its names (its own, and
    // those of a check-box list's items) that a field of the list bears already, or that it bears
    // twice itself: the name followed by 2, 3, ..., the first that is free. Empty names stay.
    // Returns the names changed, each as the old and the new name.
    QList<std::pair<QString, QString>> giveFreeNames(TFormField &field) const;
    bool ContainsCalendarField() const;

    auto begin() const { return m_fields.cbegin(); }
    auto end() const { return m_fields.cend(); }

private:
    std::vector<std::unique_ptr<TFormField>> m_fields;
};
