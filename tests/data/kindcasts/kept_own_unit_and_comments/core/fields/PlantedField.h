/*
 * Declares TPlantedField, a TFormField subclass that can test another field's kind.
 */
#pragma once

#include "fields/FormField.h"

class TPlantedField : public TFormField
{
public:
    bool sameKind(const TFormField &other) const;
};
