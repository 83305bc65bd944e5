// The core reaching into the windows, through a path that starts in the own folder.
#include "platform/../../gui/widgets/Helper.h"
