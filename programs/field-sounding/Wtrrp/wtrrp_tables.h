#pragma once
// Wtrrp's settings of the family view (density_form_view), in wtrrp_tables.cpp.
#include "platform/ui/resource.h"
#include "programs/field-sounding/shared/density_form_view.h"

namespace vemtra::wtrrp {

DensityFormSpec Spec();
const plat::StringTable& Strings();

}  // namespace vemtra::wtrrp
