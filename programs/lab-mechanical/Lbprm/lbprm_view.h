#pragma once
// Lbprm's form view (CLbprmView, in lbprm_view.cpp) and its string table.
#include <memory>

#include "framework/view/data_sheet_view.h"
#include "platform/ui/resource.h"

namespace vemtra::lbprm {

std::unique_ptr<CDataSheetView> NewView();
const plat::StringTable& Strings();

}  // namespace vemtra::lbprm
