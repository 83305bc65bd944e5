#pragma once

// Two units of one folder that include each other (with Field.cpp of this case).
#include "fields/Field.h"
