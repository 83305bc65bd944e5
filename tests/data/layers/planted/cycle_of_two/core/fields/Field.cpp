#include "fields/Field.h"

#include "fields/Planted.h"
