#pragma once

#include <QLatin1String>
#include <QStringView>

#include <cstddef>
#include <memory>
#include <span>

class TFormField;

namespace velmora {

// The kinds of field a form is made of, in the order of the "New" menu.
enum class FieldKind {
    SingleLine,
    Password,
    MultiLine,
    DropDown,
    CheckBox,
    TextRow,
    RadioButtons,
    FileUpload,
    CheckBoxList,
    Calendar,
    // Not a kind: it stands last and so counts the kinds above it. A new kind goes above it.
    // No table holds a row for it; a switch over the kinds names it with nothing to do, so that
    // the compiler still names a kind the switch leaves out.
    Count,
};

// Every table of the kinds holds one row a kind and fails to compile when one is missing.
inline constexpr std::size_t fieldKindCount = std::size_t(FieldKind::Count);

// Whether a table of the kinds holds one row a kind, in the order of FieldKind: each table
// states it in a static_assert.
template<class Row, std::size_t count>
constexpr bool oneRowPerKindInOrder(const Row (&rows)[count])
{
    if (count != fieldKindCount)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (rows[i].kind != FieldKind(i))
            return false;
    }
    return true;
}

// Whether a table of the kinds holds one row a kind, in an order of its own.
template<class Row, std::size_t count>
constexpr bool oneRowPerKind(const Row (&rows)[count])
{
    bool seen[fieldKindCount]{};
    for (const Row &row : rows) {
        const auto kind = std::size_t(row.kind);
        if (kind >= fieldKindCount || seen[kind])
            return false;
        seen[kind] = true;
    }
    return count == fieldKindCount;
}

// What the core knows of a field kind. The windows' part (its dialog and picture) is the field
// editor's table, keyed by the same kind.
struct FieldKindRow
{
    FieldKind kind;
    // The class name a project file stores in the field's "typ" element.
    QLatin1String typ;
    // The language key that names the kind: the Tag of its item in the "New" menu and the text of
    // the grid's type column.
    int key;
    // Whether the field's value can stand in the mail text as a placeholder.
    bool placeholder;
    // An empty field of the kind, as the project reader makes it.
    std::unique_ptr<TFormField> (*make)();
};

// Every kind, one row each, in the order of FieldKind.
std::span<const FieldKindRow> fieldKinds();
const FieldKindRow &fieldKind(FieldKind kind);

// The kind a stored "typ" names; null for a text that names none.
const FieldKindRow *fieldKindOfTyp(QStringView typ);
// The kind a language key names (the Tag of a "New" item); null for any other number.
const FieldKindRow *fieldKindOfKey(int key);
// The kind of a field, by its class: a calendar field (a kind of single-line field) is a
// calendar field only.
const FieldKindRow *fieldKindOf(const TFormField &field);

// The language key of the field's kind; 0 for a field of no kind.
int fieldTypeKey(const TFormField &field);
// Whether the field's value can stand in the mail text as a placeholder: every kind but text
// rows, file uploads and check-box lists.
bool isPlaceholderField(const TFormField &field);

} // namespace velmora
