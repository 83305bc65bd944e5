#pragma once

// Three units of one folder in a round (with Field.cpp of this case), through a directive that
// holds a comment.
#/**/include "fields/Choice.h"
