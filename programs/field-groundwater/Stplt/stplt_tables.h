#pragma once
// Stplt's settings of the family view (monitoring_view), in stplt_tables.cpp.
#include "programs/field-groundwater/shared/monitoring_view.h"

namespace vemtra::stplt {

const groundwater::MonitoringSpec& Spec();

}  // namespace vemtra::stplt
