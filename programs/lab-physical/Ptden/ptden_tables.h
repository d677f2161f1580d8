#pragma once
// Ptden's settings of the family view (sample_column_view), in ptden_tables.cpp.
#include "platform/ui/resource.h"
#include "programs/lab-physical/shared/sample_column_view.h"

namespace vemtra::ptden {

const SampleColumnSpec& Spec();
const plat::StringTable& Strings();

}  // namespace vemtra::ptden
