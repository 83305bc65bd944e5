#include "fields/Field.h"

// The planted fault: a field reaches up into the page.
#include "page/Page.h"
