#pragma once

#include "fields/SingleLineField.h"

// A kind the check has never heard of: found as a field class by its base.
class TPlantedField final : public TEinzField
{
};
