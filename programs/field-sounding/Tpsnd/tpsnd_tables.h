#pragma once
// Tpsnd's settings of the family view (density_form_view), in tpsnd_tables.cpp.
#include "platform/ui/resource.h"
#include "programs/field-sounding/shared/density_form_view.h"

namespace vemtra::tpsnd {

DensityFormSpec Spec();
const plat::StringTable& Strings();

}  // namespace vemtra::tpsnd
