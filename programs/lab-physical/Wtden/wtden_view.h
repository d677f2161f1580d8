#pragma once
// Wtden's form view (CWtdenView, in wtden_view.cpp) and its string table.
#include <memory>

#include "framework/view/data_sheet_view.h"
#include "platform/ui/resource.h"

namespace vemtra::wtden {

std::unique_ptr<CDataSheetView> NewView();
const plat::StringTable& Strings();

}  // namespace vemtra::wtden
