#include "fields/FieldTypes.h"

#include "fields/FormField.h"

#include <QHash>

namespace velmora {

int fieldTypeKey(const QString &typ)
{
    // By class name, so a calendar field (a kind of single-line field) is a calendar field only.
    static const QHash<QString, int> keys{
        {QStringLiteral("TEinzField"), 39},     {QStringLiteral("TPassField"), 40},
        {QStringLiteral("TMehrzField"), 41},    {QStringLiteral("TDropDownField"), 42},
        {QStringLiteral("TCheckBoxField"), 43}, {QStringLiteral("TZwField"), 44},
        {QStringLiteral("TRadioField"), 45},    {QStringLiteral("TFileField"), 46},
        {QStringLiteral("TCheckBoxList"), 47},  {QStringLiteral("TCalField"), 48},
    };
    return keys.value(typ, 0);
}

int fieldTypeKey(const TFormField &field)
{
    return fieldTypeKey(field.typ());
}

bool isPlaceholderField(const TFormField &field)
{
    const int key = fieldTypeKey(field);
    return key != 0 && key != 44 && key != 46 && key != 47;
}

} // namespace velmora
