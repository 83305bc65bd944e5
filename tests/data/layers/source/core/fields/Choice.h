#pragma once

// One way inside a folder: a unit may include another of its folder that does not include it back.
#include "fields/Field.h"

struct Choice : Field
{
};
