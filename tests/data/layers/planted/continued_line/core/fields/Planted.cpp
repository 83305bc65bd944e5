// A backslash at the end of a line continues it.
#inc\
lude "page/Page.h"
