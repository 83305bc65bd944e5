// A field reaching up into the page.
#include "page/Page.h"
