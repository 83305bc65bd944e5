#include "fields/PlantedField.h"

// A field class may know its own kind.
bool TPlantedField::sameKind(const TFormField &other) const
{
    return dynamic_cast<const TPlantedField *>(&other) != nullptr;
}
