#pragma once

#include <QString>

class TFormField;

namespace velmora {

// The language key that names a field's type: the Tag of its item in the "New" menu and the
// text of the grid's type column. 39 single-line, 40 password, 41 multi-line, 42 drop-down,
// 43 check box, 44 text row, 45 radio buttons, 46 file upload, 47 check-box list, 48 calendar.
int fieldTypeKey(const TFormField &field);
int fieldTypeKey(const QString &typ);

// Whether the field's value can stand in the mail text as a placeholder: every type but text
// rows, file uploads and check-box lists.
bool isPlaceholderField(const TFormField &field);

} // namespace velmora
