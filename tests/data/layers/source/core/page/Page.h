/*
 * Declares page, a function from a Field to a QString, with the headers it needs.
 */
#pragma once

#include "fields/Field.h"
#include "platform/Text.h"

QString page(const Field &field);
