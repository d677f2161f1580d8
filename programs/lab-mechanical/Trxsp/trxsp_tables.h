#pragma once
// Trxsp's settings of the family view (specimen_prep_view), in trxsp_tables.cpp.
#include "platform/ui/resource.h"
#include "programs/lab-mechanical/shared/specimen_prep_view.h"

namespace vemtra::trxsp {

const SpecimenPrepSpec& Spec();
const plat::StringTable& Strings();

}  // namespace vemtra::trxsp
