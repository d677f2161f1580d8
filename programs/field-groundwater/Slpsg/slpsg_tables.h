#pragma once
// Slpsg's settings of the family view (monitoring_view), in slpsg_tables.cpp.
#include "programs/field-groundwater/shared/monitoring_view.h"

namespace vemtra::slpsg {

const groundwater::MonitoringSpec& Spec();

}  // namespace vemtra::slpsg
