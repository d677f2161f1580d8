#pragma once
// Rigau's settings of the family view (density_column_view), in rigau_tables.cpp.
#include "platform/ui/resource.h"
#include "programs/field-sounding/shared/density_column_view.h"

namespace vemtra::rigau {

const DensityColumnSpec& Spec();
const plat::StringTable& Strings();

}  // namespace vemtra::rigau
