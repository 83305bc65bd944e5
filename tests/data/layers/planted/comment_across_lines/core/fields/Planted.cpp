// A comment over two lines joins them.
#/*
*/include "page/Page.h"
