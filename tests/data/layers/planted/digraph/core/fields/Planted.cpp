// "%:" is the other spelling of "#".
%:include "page/Page.h"
