// A comment between the "#" and the name is one space.
#/**/include "page/Page.h"
