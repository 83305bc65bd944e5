// A comment between the "#" and the name is one space.
# /* c */ include "page/Page.h"
