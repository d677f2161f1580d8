#pragma once
// Mccpt's settings of the family view (cone_view), in mccpt_tables.cpp.
#include "platform/ui/resource.h"
#include "programs/field-sounding/shared/cone_view.h"

namespace vemtra::mccpt {

const ConeProgram& Program();
const plat::StringTable& Strings();

}  // namespace vemtra::mccpt
