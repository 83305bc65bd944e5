/*
 * Declares show, which takes a Field by const reference, from the fields folder's header.
 */
#pragma once

#include "fields/Field.h"

void show(const Field &field);
