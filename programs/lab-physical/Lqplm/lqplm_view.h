#pragma once
// Lqplm's form view (CLqplmView, in lqplm_view.cpp) and its string table.
#include <memory>

#include "framework/view/data_sheet_view.h"
#include "platform/ui/resource.h"

namespace vemtra::lqplm {

std::unique_ptr<CDataSheetView> NewView();
const plat::StringTable& Strings();

}  // namespace vemtra::lqplm
