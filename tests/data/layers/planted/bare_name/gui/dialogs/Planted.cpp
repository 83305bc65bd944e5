// A project header without its folder.
#include "Helper.h"
