#pragma once
// Hcspc's settings of the family view (specimen_prep_view), in hcspc_tables.cpp.
#include "platform/ui/resource.h"
#include "programs/lab-mechanical/shared/specimen_prep_view.h"

namespace vemtra::hcspc {

const SpecimenPrepSpec& Spec();
const plat::StringTable& Strings();

}  // namespace vemtra::hcspc
