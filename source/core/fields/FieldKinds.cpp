/*
 * Holds the one table of field kinds and looks its rows up in four ways. A kind is found by its
 * position in the table, a stored typ text or a language key by a linear search, and a field
 * through its typ(). The static_assert ties the table's order to FieldKind, which is what lets
 * fieldKind() index the array directly. fieldTypeKey and isPlaceholderField build on fieldKindOf
 * and fall back to 0 and false for a typ the table lacks.
 */
#include "fields/FieldKinds.h"

#include "fields/CalendarField.h"
#include "fields/CheckBoxField.h"
#include "fields/CheckBoxListField.h"
#include "fields/DropDownField.h"
#include "fields/FileUploadField.h"
#include "fields/MultiLineField.h"
#include "fields/PasswordField.h"
#include "fields/RadioField.h"
#include "fields/SingleLineField.h"
#include "fields/TextRowField.h"

#include <algorithm>
#include <iterator>

namespace velmora {

namespace {

// Each instantiation is a plain function, so a row can hold its address as make.
template<class Field>
std::unique_ptr<TFormField> made()
{
    return std::make_unique<Field>();
}

using L1 = QLatin1String;

// The typ texts and keys are what project files and the language file hold: they never change.
constexpr FieldKindRow kRows[] = {
    {FieldKind::SingleLine, L1("TEinzField"), 39, true, &made<TEinzField>},
    {FieldKind::Password, L1("TPassField"), 40, true, &made<TPassField>},
    {FieldKind::MultiLine, L1("TMehrzField"), 41, true, &made<TMehrzField>},
    {FieldKind::DropDown, L1("TDropDownField"), 42, true, &made<TDropDownField>},
    {FieldKind::CheckBox, L1("TCheckBoxField"), 43, true, &made<TCheckBoxField>},
    {FieldKind::TextRow, L1("TZwField"), 44, false, &made<TZwField>},
    {FieldKind::RadioButtons, L1("TRadioField"), 45, true, &made<TRadioField>},
    {FieldKind::FileUpload, L1("TFileField"), 46, false, &made<TFileField>},
    {FieldKind::CheckBoxList, L1("TCheckBoxList"), 47, false, &made<TCheckBoxList>},
    {FieldKind::Calendar, L1("TCalField"), 48, true, &made<TCalField>},
};

// Breaks the build when a row is missing, extra or out of order; fieldKind() relies on this to
// index by the enum value.
static_assert(oneRowPerKindInOrder(kRows), "one row for every field kind, in the order of FieldKind");

template<class Match>
const FieldKindRow *findRow(Match match)
{
    const auto *row = std::find_if(std::begin(kRows), std::end(kRows), match);
    // Gives null rather than the end iterator, so callers test a single pointer.
    return row == std::end(kRows) ? nullptr : row;
}

} // namespace

std::span<const FieldKindRow> fieldKinds()
{
    return kRows;
}

const FieldKindRow &fieldKind(FieldKind kind)
{
    // kind must be one of the real kinds: Count has no row.
    return kRows[std::size_t(kind)];
}

const FieldKindRow *fieldKindOfTyp(QStringView typ)
{
    // Exact, case-sensitive comparison of the row's Latin-1 typ with the text; the first matching
    // row is returned.
    return findRow([typ](const FieldKindRow &row) { return row.typ == typ; });
}

const FieldKindRow *fieldKindOfKey(int key)
{
    return findRow([key](const FieldKindRow &row) { return row.key == key; });
}

const FieldKindRow *fieldKindOf(const TFormField &field)
{
    // Goes by typ() alone, so a subclass whose typ() returns its own class name is found as its
    // own kind, not as its base's.
    return fieldKindOfTyp(field.typ());
}

int fieldTypeKey(const TFormField &field)
{
    const FieldKindRow *row = fieldKindOf(field);
    // A field whose typ has no row gives 0.
    return row ? row->key : 0;
}

bool isPlaceholderField(const TFormField &field)
{
    const FieldKindRow *row = fieldKindOf(field);
    return row && row->placeholder;
}

} // namespace velmora
