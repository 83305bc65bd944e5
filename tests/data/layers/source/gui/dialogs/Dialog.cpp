#include "page/Page.h"
#include "widgets/Helper.h"

#include "ui_Dialog.h"
