#pragma once
// Shrnk's form view (CShrnkView, in shrnk_view.cpp) and its string table.
#include <memory>

#include "framework/view/data_sheet_view.h"
#include "platform/ui/resource.h"

namespace vemtra::shrnk {

std::unique_ptr<CDataSheetView> NewView();
const plat::StringTable& Strings();

}  // namespace vemtra::shrnk
