#pragma once
// A mean of fields that follows them (computed_values.h): once a person
// changed one of its inputs and left it, the mean of the inputs that start
// like a number ("%g") replaces the output, an empty text when none does.
// A focus pass, the start-up and a program's own texts rewrite nothing, so
// a mean read from the sheet or typed over stays until an input is changed.
//
//   computed_.Declare(MeanOfFields({1033, 1039, 1044}, 1045));
#include <vector>

#include "framework/grid/computed_values.h"

namespace vemtra {

ComputedValue MeanOfFields(const std::vector<int>& inputs, int output);

}  // namespace vemtra
