#pragma once

#include "fields/FieldList.h"
#include "project/Project.h"

#include <memory>

// Forms of any size for measuring how the program's cost grows with the number of fields;
// shared by the growth tests and the benchmarks.
namespace velmora::sample {

// Field i of a form of mixed kinds, all mandatory: the ten kinds in turn, with cookies, a
// limited text area with its counter, choices and a calendar.
std::unique_ptr<TFormField> mixedField(int i);
TFieldList mixedFields(int count);

// A project of count fields of four kinds (single line, text area, drop-down, check-box list)
// whose texts hold markup, "<&>", "ä", "€" and blank lines.
TProject projectWith(int count);

} // namespace velmora::sample
