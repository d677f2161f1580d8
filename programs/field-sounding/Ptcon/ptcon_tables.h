#pragma once
// Ptcon's settings of the family view (cone_view), in ptcon_tables.cpp.
#include "platform/ui/resource.h"
#include "programs/field-sounding/shared/cone_view.h"

namespace vemtra::ptcon {

const ConeProgram& Program();
const plat::StringTable& Strings();

}  // namespace vemtra::ptcon
