/*
 * Tells whether a shared field pointer holds a TPlantedField; an empty pointer gives false.
 */
#include "fields/PlantedField.h"

#include <memory>

bool isPlanted(const std::shared_ptr<TFormField> &field)
{
    return std::dynamic_pointer_cast<TPlantedField>(field) != nullptr;
}
