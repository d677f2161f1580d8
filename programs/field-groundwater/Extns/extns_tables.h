#pragma once
// Extns's settings of the family view (monitoring_view), in extns_tables.cpp.
#include "programs/field-groundwater/shared/monitoring_view.h"

namespace vemtra::extns {

const groundwater::MonitoringSpec& Spec();

}  // namespace vemtra::extns
