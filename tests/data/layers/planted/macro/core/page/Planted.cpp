// An include through a macro, even of a layer below, cannot be judged.
#define FIELD_HEADER "fields/Field.h"
#include FIELD_HEADER
