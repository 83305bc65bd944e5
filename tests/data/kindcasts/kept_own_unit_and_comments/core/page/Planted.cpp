#include "fields/FormField.h"

#include <exception>

// Not like this: dynamic_cast<const TCheckBoxList *>(field), nor typeid(TMehrzField).
/* dynamic_cast<TRadioField *>(field) */
bool isReadError(const std::exception &error)
{
    return dynamic_cast<const velmora::FieldReadError *>(&error) != nullptr;
}
