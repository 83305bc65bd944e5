/*
 * Tells whether a field's dynamic type is exactly TMehrzField; typeid ignores the const and counts
 * no subclass.
 */
#include "fields/MultiLineField.h"

#include <typeinfo>

bool isTextArea(const TFormField &field)
{
    return typeid(field) == typeid( const TMehrzField );
}
