#include "fields/Field.h"

// Lines that only look like includes: the check must read past them. #include "page/Page.h"
/* #include "page/Page.h"
#include "fields/Choice.h" (read, it would close a cycle with Choice.h)
#include "page/Page.h" */
static const char *const kNotAComment = "/* not a comment"; // "*/
static const char kQuote = '"';
#include "platform/Text.h" // "page/Page.h"
