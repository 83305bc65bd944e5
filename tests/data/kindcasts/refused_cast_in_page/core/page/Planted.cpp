/*
 * Tells whether a form field is a TCheckBoxList, by dynamic cast; a null field gives false.
 */
#include "fields/CheckBoxListField.h"

bool holdsBoxes(const TFormField *field)
{
    return dynamic_cast<const TCheckBoxList *>(field) != nullptr;
}
