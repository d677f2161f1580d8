#pragma once
// Xarms's settings of the family view (monitoring_view), in xarms_tables.cpp.
#include "programs/field-groundwater/shared/monitoring_view.h"

namespace vemtra::xarms {

const groundwater::MonitoringSpec& Spec();

}  // namespace vemtra::xarms
