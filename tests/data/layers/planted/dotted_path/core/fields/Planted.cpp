// The page, through a path that starts in the own folder.
#include "fields/../page/Page.h"
